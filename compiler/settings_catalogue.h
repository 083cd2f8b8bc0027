// The settings the BASIC compiler reads through its host (see foundation/setting.h).
#pragma once

#include <array>

#include "foundation/setting.h"

namespace corvanta::compiler_settings {

inline constexpr Setting print_debug_comments = on_off_setting("Print Debug Comment Lines in Compiler Listing", 0);
inline constexpr Setting execution_time_popup = on_off_setting("Execution Time Popup - Compiler", 0);

// Every entry above, for the tests that read them all.
inline constexpr std::array catalogue{&print_debug_comments, &execution_time_popup};

}  // namespace corvanta::compiler_settings
