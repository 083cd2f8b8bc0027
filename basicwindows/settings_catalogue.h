// The settings of the BASIC Compiler window and the Quick Basic Editor (see foundation/setting.h).
#pragma once

#include <array>

#include "foundation/setting.h"

namespace corvanta::basic_window_settings {

inline constexpr Setting auto_start_bas = text_setting("Auto Start Bas", "1");
inline constexpr Setting assistant = on_off_setting("Assistant", 1);
inline constexpr Setting show_compile_progress = on_off_setting("Show Compile Progress", 1);
inline constexpr Setting auto_select_compiled_asm = on_off_setting("Automatically Select Compiled ASM File", 1);
inline constexpr Setting compile_buttons_visible = on_off_setting("Compile Buttons Visible", 1);
inline constexpr Setting help_to_improve_shown = on_off_setting("Help To Improve Message", 0);
inline constexpr Setting enable_bookmarks = on_off_setting("Compiler Enable Bookmarks", 1);
inline constexpr Setting enable_breakpoints = on_off_setting("Compiler Enable Breakpoints", 1);
inline constexpr Setting save_marks = on_off_setting("Compiler Save Bookmarks And Breakpoints", 1);
inline constexpr Setting show_recent_files = on_off_setting("Show Recent Files - Compiler", 1);
// The ten recent files of its File menu, "Recent Files - Compiler - " and 1 to 10.
inline constexpr Setting recent_files = text_setting("Recent Files - Compiler - *", "");
inline constexpr Setting focus_with_mouse_move = on_off_setting("Focus With MouseMove New - Compiler", 0);
inline constexpr Setting help_panel_mode = number_as_stored("Show Help Panel Mode", 1);
inline constexpr Setting help_panel_dim = on_off_setting("Help Panel - Autocomplete Dim statement", 1);
inline constexpr Setting help_panel_define = on_off_setting("Help Panel - Autocomplete #define directive", 1);
inline constexpr Setting help_panel_gosub = on_off_setting("Help Panel - Autocomplete Gosub statement", 1);
inline constexpr Setting help_panel_call = on_off_setting("Help Panel - Autocomplete Call statement", 1);
inline constexpr Setting help_panel_fast_disappearing = on_off_setting("Help Panel - Fast disappearing", 1);
inline constexpr Setting explorer_visible = on_off_setting("Source Explorer Visible", 1);
// The explorer's width in pixels and its point size, read within the ranges its Options commands
// keep: the window grows to hold a wider explorer, past any screen, and the captions step a
// larger size down one point at a time until they fit.
inline constexpr Setting explorer_width = bounded_number("Source Explorer Width Pixels", 150, 100, 500);
inline constexpr Setting explorer_font_size = bounded_number("Source Explorer Font Size", 7, 7, 10);
inline constexpr Setting explorer_selection = number_as_stored("Source Explorer Sel", 1);
inline constexpr Setting explorer_sort = on_off_setting("Source Explorer Sort", 0);
// The Quick Basic Editor's folder; a missing one reads as the folder the editor starts in.
inline constexpr Setting quick_editor_last_path = text_setting("Last Path 3", "");
// The ten recent files of its File menu, "Recent Files - Compiler 2 - " and 1 to 10.
inline constexpr Setting quick_editor_recent_files = text_setting("Recent Files - Compiler 2 - *", "");
// An interval of 0 never comes, so nothing is saved until the menu sets one; the copies rotate
// 1..n whatever n is.
inline constexpr Setting auto_save = on_off_setting("Basic Compiler Auto Save", 1);
inline constexpr Setting auto_save_interval = number_as_stored("Basic Compiler Auto Save Interval", 10);
inline constexpr Setting auto_save_copies = number_as_stored("Basic Compiler Auto Save Copies", 3);

// Every entry above, for the tests that read them all.
inline constexpr std::array catalogue{&auto_start_bas,
                                      &assistant,
                                      &show_compile_progress,
                                      &auto_select_compiled_asm,
                                      &compile_buttons_visible,
                                      &help_to_improve_shown,
                                      &enable_bookmarks,
                                      &enable_breakpoints,
                                      &save_marks,
                                      &show_recent_files,
                                      &recent_files,
                                      &focus_with_mouse_move,
                                      &help_panel_mode,
                                      &help_panel_dim,
                                      &help_panel_define,
                                      &help_panel_gosub,
                                      &help_panel_call,
                                      &help_panel_fast_disappearing,
                                      &explorer_visible,
                                      &explorer_width,
                                      &explorer_font_size,
                                      &explorer_selection,
                                      &explorer_sort,
                                      &quick_editor_last_path,
                                      &quick_editor_recent_files,
                                      &auto_save,
                                      &auto_save_interval,
                                      &auto_save_copies};

}  // namespace corvanta::basic_window_settings
