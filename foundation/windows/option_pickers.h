// What the callers of the two option pickers set before showing them and read afterwards.
// Select Option (SelectOptionWindow) picks one of up to 21 texts; Select Options (SelectOptionsWindow) shows up to 21
// settings, on/off or numbers within a range, and writes every change to the settings store.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace corvanta {

inline constexpr int option_rows = 21;

struct OptionPickerContext {
  // Select Option.
  QString select_option_prompt;
  QString select_option_prompt2;  // empty hides the second line
  std::array<QString, option_rows> select_option_items;
  int32_t select_option_last = 0;
  int32_t select_option_index = -1;      // in: shown as chosen; out: chosen, -1 after Cancel
  QString select_option_text;            // out: the chosen text
  bool select_option_no_cancel = false;  // for one showing only

  // Select Options.
  QString select_options_title;
  QString select_options_subtitle;  // empty hides the second line
  int32_t select_options_last = 0;
  std::array<QString, option_rows> select_options_captions;
  std::array<int32_t, option_rows> select_options_numeric{};  // 0 on/off, 1 number
  std::array<QString, option_rows> select_options_keys;       // setting names
  std::array<int32_t, option_rows> select_options_defaults{};
  std::array<int32_t, option_rows> select_options_min{};
  std::array<int32_t, option_rows> select_options_max{};
};

OptionPickerContext& option_pickers();

}  // namespace corvanta
