// The settings of the BASIC Compiler window (see foundation/setting.h).
#pragma once

#include <array>

#include "foundation/setting.h"

namespace corvanta::basic_window_settings {

inline constexpr Setting auto_start_bas = text_setting("Auto Start Bas", "1");
inline constexpr Setting enable_breakpoints = on_off_setting("Compiler Enable Breakpoints", 1);
inline constexpr Setting show_recent_files = on_off_setting("Show Recent Files - Compiler", 1);
inline constexpr Setting focus_with_mouse_move = on_off_setting("Focus With MouseMove New - Compiler", 0);
inline constexpr Setting help_panel_mode = number_as_stored("Show Help Panel Mode", 1);
// The Quick Basic Editor's folder; a missing one reads as the folder the editor starts in.
inline constexpr Setting quick_editor_last_path = text_setting("Last Path 3", "");
// An interval of 0 never comes, so nothing is saved until the menu sets one; the copies rotate
// 1..n whatever n is.
inline constexpr Setting auto_save = on_off_setting("Basic Compiler Auto Save", 1);
inline constexpr Setting auto_save_interval = number_as_stored("Basic Compiler Auto Save Interval", 10);
inline constexpr Setting auto_save_copies = number_as_stored("Basic Compiler Auto Save Copies", 3);

// Every entry above, for the tests that read them all.
inline constexpr std::array catalogue{
    &auto_start_bas,         &enable_breakpoints, &show_recent_files,  &focus_with_mouse_move, &help_panel_mode,
    &quick_editor_last_path, &auto_save,          &auto_save_interval, &auto_save_copies};

}  // namespace corvanta::basic_window_settings
