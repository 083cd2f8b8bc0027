// The settings of the disassembly listings (see foundation/setting.h).
#pragma once

#include <array>

#include "foundation/setting.h"

namespace corvanta::disassembler_settings {

inline constexpr Setting skip_empty_ranges = on_off_setting("Disassembler Skip Empty Ranges", 1);

// Every entry above, for the tests that read them all.
inline constexpr std::array catalogue{&skip_empty_ranges};

}  // namespace corvanta::disassembler_settings
