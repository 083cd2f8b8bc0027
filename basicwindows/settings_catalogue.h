// The settings of the BASIC Compiler window (see foundation/setting.h).
#pragma once

#include <array>

#include "foundation/setting.h"

namespace corvanta::basic_window_settings {

inline constexpr Setting auto_start_bas = text_setting("Auto Start Bas", "1");

// Every entry above, for the tests that read them all.
inline constexpr std::array catalogue{&auto_start_bas};

}  // namespace corvanta::basic_window_settings
