// The settings only the main window reads: its File and Options commands, the tips and what the
// next start reopens (see foundation/setting.h).
#pragma once

#include <array>

#include "foundation/setting.h"

namespace corvanta::main_window_settings {

// Text, so the default is the string "0"; RegisterPanel::arrange_registers takes a number, where 0
// is one register per row and 1 the side-by-side pairs. Being inline, each setting here is one
// object for the whole program, so the pointers in catalogue mean the same entries in every source
// file.
inline constexpr Setting arrange_mode = text_setting("Arrange Mode", "0");
// The default 1 has to stay inside the range 1 to 16: absurd_settings_test fails for a number the
// windows write whose default lies outside its low and high.
inline constexpr Setting another_filter_index = fallback_number("File Load Another Filter Index", 1, 1, 16);
// Takes no bounds of its own here, unlike the filter index above.
inline constexpr Setting obj_offset = number_as_stored("Offset Address For OBJ Files Loading", 0);
inline constexpr Setting next_basic_rate_info_shown =
    on_off_setting("Run To Next BASIC Statement Simulation Rate Info", 0);
// Holds the word "ON" or "OFF", not 1 or 0 like the on/off settings around it. With "ON" the
// request to stop the simulation first comes as a message box, with "OFF" as the info popup.
inline constexpr Setting show_confirmations = text_setting("Show Confirmations", "OFF");
inline constexpr Setting show_recent_programs = on_off_setting("Show Recent Files - Simulator", 1);
// The ten recent programs of the File menu, "Recent Files - Simulator - " and 1 to 10.
inline constexpr Setting recent_programs = text_setting("Recent Files - Simulator - *", "");
inline constexpr Setting tips_shown = on_off_setting("Tips", 0);

// Auto Start Options: "1" reopens, "0" does not. "Auto Start Bas" and "Auto Start Asm" belong to
// the windows that read them too.
inline constexpr Setting auto_start_memory_editor = text_setting("Auto Start Program", "0");
inline constexpr Setting auto_start_devices = text_setting("Auto Start Devices", "0");
inline constexpr Setting auto_start_ports = text_setting("Auto Start Ports", "0");
// Editors 2 and 3 have keys of their own, so each of the three memory editors is remembered
// separately.
inline constexpr Setting auto_start_memory_editor_2 = text_setting("Auto Start Program 2", "0");
inline constexpr Setting auto_start_memory_editor_3 = text_setting("Auto Start Program 3", "0");
inline constexpr Setting auto_start_zx_spectrum = text_setting("Auto Start ZX Spectrum", "0");
// The key ending in 2 is the port terminal and the plain "Auto Start Terminal" is the memory
// mapped one; swapping them would make existing settings files reopen the wrong terminal.
inline constexpr Setting auto_start_port_terminal = text_setting("Auto Start Terminal2", "0");
inline constexpr Setting auto_start_memory_mapped_terminal = text_setting("Auto Start Terminal", "0");
inline constexpr Setting auto_start_video = text_setting("Auto Start Video", "0");
inline constexpr Setting auto_start_assembler = text_setting("Auto Start Assembler", "0");
inline constexpr Setting auto_start_compiler = text_setting("Auto Start Compiler", "0");
inline constexpr Setting auto_start_interactive_assembler = text_setting("Auto Start Inter", "0");
inline constexpr Setting auto_start_watch = text_setting("Auto Start Watch", "0");
// This entry and the next default to "1" while the other auto start entries default to "0", so
// with no stored values these two alone are on.
inline constexpr Setting auto_start_hex = text_setting("Auto Start Hex", "1");
// An entry added to this header must be added to catalogue by hand as well: the array takes its
// size from its list, so a forgotten one still compiles and the tests that read the catalogue pass
// over it.
inline constexpr Setting auto_start_remember = text_setting("Auto Start Remember", "1");

// Every entry above, for the tests that read them all.
inline constexpr std::array catalogue{&arrange_mode,
                                      &another_filter_index,
                                      &obj_offset,
                                      &next_basic_rate_info_shown,
                                      &show_confirmations,
                                      &show_recent_programs,
                                      &recent_programs,
                                      &tips_shown,
                                      &auto_start_memory_editor,
                                      &auto_start_devices,
                                      &auto_start_ports,
                                      &auto_start_memory_editor_2,
                                      &auto_start_memory_editor_3,
                                      &auto_start_zx_spectrum,
                                      &auto_start_port_terminal,
                                      &auto_start_memory_mapped_terminal,
                                      &auto_start_video,
                                      &auto_start_assembler,
                                      &auto_start_compiler,
                                      &auto_start_interactive_assembler,
                                      &auto_start_watch,
                                      &auto_start_hex,
                                      &auto_start_remember};

}  // namespace corvanta::main_window_settings
