// What the system reopens at start: tool windows, the last program, the last BASIC and
// assembly sources, as 17 on/off settings, and what "Remember Last Session" records at exit.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/setting.h"
#include "foundation/windows/window_table.h"

namespace corvanta {

class SettingsStore;

struct AutostartOption {
  const Setting* setting;  // "1" reopens, "0" does not
  const char* check_box;   // control name in Auto Start Options
  const char* caption;
  std::optional<ToolWindow> window;  // the tool window it opens; none: a file to reload, or the session option
};

inline constexpr int32_t autostart_count = 17;
inline constexpr int32_t autostart_hex = 13;       // "Last OBJ/HEX file loaded in the simulator"
inline constexpr int32_t autostart_remember = 16;  // "Remember Last Session"
extern const std::array<AutostartOption, autostart_count> autostart_options;

using AutostartFlags = std::array<int32_t, autostart_count>;

// Reads the 17 settings (missing ones written with their defaults).
AutostartFlags load_autostart_options(SettingsStore& store);
void save_autostart_options(SettingsStore& store, const AutostartFlags& flags);

// The start's order: the BASIC window and the assembler, the program, then the other windows.
struct AutostartPlan {
  std::vector<ToolWindow> windows_before_program;
  bool load_program = false;
  std::vector<ToolWindow> windows_after_program;
};
AutostartPlan autostart_plan(const AutostartFlags& flags);

// With "Remember Last Session" on, the window choices become the windows open now; returns
// whether anything is to be saved at exit.
bool remember_session(AutostartFlags& flags, const std::function<bool(ToolWindow window)>& is_open);

}  // namespace corvanta
