// The settings of the assembler window and the editing windows it shares (see foundation/setting.h).
#pragma once

#include <array>
#include <limits>

#include "foundation/setting.h"

namespace corvanta::asm_window_settings {

inline constexpr Setting assemble_and_load_stops = on_off_setting("Assemble and Load Stops Simulation", 1);
inline constexpr Setting auto_start_asm = text_setting("Auto Start Asm", "1");
inline constexpr Setting show_help_panel = on_off_setting("Show Help Panel", 1);
inline constexpr Setting shorten_long_paths = on_off_setting("Show Recent Files - Shorten Long Paths", 1);

// The assembler window and the Quick Assembler Editor.
inline constexpr Setting show_recent_files = on_off_setting("Show Recent Files - Assembler", 1);
// The ten recent files of its File menu, "Recent Files - Assembler - " and 1 to 10.
inline constexpr Setting recent_files = text_setting("Recent Files - Assembler - *", "");
inline constexpr Setting focus_with_mouse_move = on_off_setting("Focus With MouseMove New - Assembler", 0);
inline constexpr Setting enable_bookmarks = on_off_setting("Assembler Enable Bookmarks", 1);
inline constexpr Setting enable_breakpoints = on_off_setting("Assembler Enable Breakpoints", 1);
inline constexpr Setting save_bookmarks = on_off_setting("Assembler Save Bookmarks And Breakpoints", 1);
// An interval of 0 never comes, so nothing is saved until the menu sets one; the copies rotate
// 1..n whatever n is.
inline constexpr Setting auto_save = on_off_setting("Assembler Auto Save", 1);
inline constexpr Setting auto_save_interval = number_as_stored("Assembler Auto Save Interval", 10);
inline constexpr Setting auto_save_copies = number_as_stored("Assembler Auto Save Copies", 3);
inline constexpr Setting help_panel = on_off_setting("Assembler Show Help Panel", 1);
inline constexpr Setting help_panel_mode = number_as_stored("Assembler Show Help Panel Mode", 1);
// The splitter between source and listing: the layout brings it into range and writes it back.
inline constexpr Setting line_position = number_as_stored("Assembler Line Position", 7000);
// The Quick Assembler Editor's folder; its default is the program's folder of the time.
inline constexpr Setting quick_editor_last_path = text_setting("Last Path 4", "");
// The ten recent files of its File menu, "Recent Files - Assembler 2 - " and 1 to 10.
inline constexpr Setting quick_editor_recent_files = text_setting("Recent Files - Assembler 2 - *", "");

// Code tracking of a run (the switch itself is the assembler's).
inline constexpr Setting tracking_mark_next = on_off_setting("Assembler Code Tracking Mark Next", 1);
inline constexpr Setting tracking_keep_in_focus = on_off_setting("Assembler Code Tracking Keep In Focus", 1);
inline constexpr Setting auto_load_listing = on_off_setting("Assembler Auto Load LST File", 1);
inline constexpr Setting tracking_display_mode = number_as_stored("Assembler Code Tracking Display Mode New", 1);

// The outside assembler. A time-out of 0 or less ends the wait at once; one beyond an hour
// holds a window that takes no input.
inline constexpr Setting tasm_path = text_setting("TASM Path", "");
inline constexpr Setting tasm_options = text_setting("TASM Command Line Options", "-80 -b");
inline constexpr Setting tasm_timeout =
    bounded_number("TASM time-out (unit 100ms)", 100, std::numeric_limits<int32_t>::min(), 36000);

// Format Code's options, "Assembler Format Code - " and the option's caption; each option has
// its own default. The dialog takes at most 80, but the formatter uses what the store holds: the
// bound only keeps a hand-written padding from filling memory.
inline constexpr Setting format_code_option = bounded_number("Assembler Format Code - *", 0, 0, 1000);

// The find panel of each source editor: "Find Replace " and the value, then the editor's suffix
// (" - Assembler", " - Compiler 2" ...). Its place in pixels defaults to the middle of its
// editor; a place this far out is already far beyond any screen.
inline constexpr int32_t find_panel_extent = 1 << 18;
inline constexpr Setting find_x = bounded_number("Find Replace X*", 0, -find_panel_extent, find_panel_extent);
inline constexpr Setting find_y = bounded_number("Find Replace Y*", 0, -find_panel_extent, find_panel_extent);
inline constexpr Setting find_match_case = on_off_setting("Find Replace Match Case*", 0);
inline constexpr Setting find_whole_words = on_off_setting("Find Replace Whole Words Only*", 0);
inline constexpr Setting find_focus_mode = number_as_stored("Find Replace Focus Mode*", 2);
inline constexpr Setting find_focus_on_find = on_off_setting("Find Replace Focus On Find*", 0);

// Every entry above, for the tests that read them all.
inline constexpr std::array catalogue{&assemble_and_load_stops,
                                      &auto_start_asm,
                                      &show_help_panel,
                                      &shorten_long_paths,
                                      &show_recent_files,
                                      &recent_files,
                                      &focus_with_mouse_move,
                                      &enable_bookmarks,
                                      &enable_breakpoints,
                                      &save_bookmarks,
                                      &auto_save,
                                      &auto_save_interval,
                                      &auto_save_copies,
                                      &help_panel,
                                      &help_panel_mode,
                                      &line_position,
                                      &quick_editor_last_path,
                                      &quick_editor_recent_files,
                                      &tracking_mark_next,
                                      &tracking_keep_in_focus,
                                      &auto_load_listing,
                                      &tracking_display_mode,
                                      &tasm_path,
                                      &tasm_options,
                                      &tasm_timeout,
                                      &format_code_option,
                                      &find_x,
                                      &find_y,
                                      &find_match_case,
                                      &find_whole_words,
                                      &find_focus_mode,
                                      &find_focus_on_find};

}  // namespace corvanta::asm_window_settings
