// The settings of the assembler window and the editing windows it shares (see foundation/setting.h).
#pragma once

#include <array>

#include "foundation/setting.h"

namespace corvanta::asm_window_settings {

inline constexpr Setting assemble_and_load_stops = on_off_setting("Assemble and Load Stops Simulation", 1);
inline constexpr Setting auto_start_asm = text_setting("Auto Start Asm", "1");
inline constexpr Setting show_help_panel = on_off_setting("Show Help Panel", 1);
inline constexpr Setting shorten_long_paths = on_off_setting("Show Recent Files - Shorten Long Paths", 1);

// Every entry above, for the tests that read them all.
inline constexpr std::array catalogue{&assemble_and_load_stops, &auto_start_asm, &show_help_panel, &shorten_long_paths};

}  // namespace corvanta::asm_window_settings
