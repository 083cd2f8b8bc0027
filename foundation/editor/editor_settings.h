// The two editor settings records: "EC ..." values for the BASIC editors and "EA ..." values
// for the assembler editors. They are read from the settings store with their defaults,
// written back only by an explicit save, recoloured by the eight predefined schemes, and put
// onto an editor by the two apply steps.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace corvanta {

class EditorControl;
class SettingsStore;

// Colours are stored as R + 256 G + 65536 B; switches as -1 (on) and 0, any non-zero reads on.
struct BasicEditorSettings {
  QString font_name;
  int32_t font_size = 10;
  int32_t color_back = 0, color_text = 0, color_lin_back = 0, color_lin_text = 0;
  int32_t color_margin = 0, color_caret_line = 0, color_keyword = 0, color_keyword2 = 0;
  int32_t color_comment = 0, color_string = 0, color_asm = 0, color_bookmark = 0;
  int32_t color_breakpoint = 0, color_error = 0, color_track = 0, color_annotation = 0;
  bool auto_case = true, auto_format = false, line_wrapping = true;
  bool operator==(const BasicEditorSettings&) const = default;
};

struct AsmEditorSettings {
  QString font_name;
  int32_t font_size = 10;
  int32_t color_back = 0, color_text = 0, color_lin_back = 0, color_lin_text = 0;
  int32_t color_margin = 0, color_caret_line = 0, color_keyword = 0, color_keyword2 = 0;
  int32_t color_keyword3 = 0, color_comment = 0, color_string = 0, color_bookmark = 0;
  int32_t color_breakpoint = 0, color_error = 0, color_mark = 0, color_mark2 = 0;
  bool line_wrapping = false;
  bool operator==(const AsmEditorSettings&) const = default;
};

struct EditorSettings {
  BasicEditorSettings ec_settings;
  AsmEditorSettings ea_settings;
  bool operator==(const EditorSettings&) const = default;
};

// The 0x00BBGGRR colour of the stored form, from a colour written as RRGGBB.
constexpr int32_t rgb_setting(uint32_t rrggbb) {
  return static_cast<int32_t>(((rrggbb & 0xFF) << 16) | (rrggbb & 0xFF00) | (rrggbb >> 16));
}

// Reads the 21 "EC" values, then the 19 "EA" values; a missing value is written with its
// default. The font sizes default to 8 (EC) and 9 (EA) on screens scaled above 100 %.
EditorSettings load_editor_settings(SettingsStore& store, double dpi_factor);
// Writes all 40 values in the same order; a switch is written as -1 or 0.
void save_editor_settings(SettingsStore& store, const EditorSettings& settings);
// Every field at its default, with font size 10 for both records whatever the screen.
EditorSettings editor_settings_defaults();

// The predefined colour schemes, by index 0..7. Scheme 0 restores all 16 default colours;
// the others set twelve and keep the marker colours. Any other index changes nothing.
inline constexpr int editor_scheme_count = 8;
const std::array<QString, editor_scheme_count>& editor_scheme_names();
void basic_editor_scheme(BasicEditorSettings& record, int32_t index);
void asm_editor_scheme(AsmEditorSettings& record, int32_t index);

// Each loads the records afresh, so stored values win over unsaved edits, and puts the
// matching record onto the editor without touching its text.
void apply_basic_editor_settings(EditorControl& editor, SettingsStore& store, double dpi_factor);
void apply_asm_editor_settings(EditorControl& editor, SettingsStore& store, double dpi_factor);

}  // namespace corvanta
