// The settings of the code tools' windows (see foundation/setting.h).
#pragma once

#include <array>

#include "foundation/setting.h"

namespace corvanta::codetools_settings {

inline constexpr Setting file_load_filter_index = fallback_number("File Load Filter Index", 1, 1, 16);

// Every entry above, for the tests that read them all.
inline constexpr std::array catalogue{&file_load_filter_index};

}  // namespace corvanta::codetools_settings
