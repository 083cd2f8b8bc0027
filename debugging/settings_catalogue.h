// The settings of the debugging windows (see foundation/setting.h).
#pragma once

#include <array>

#include "foundation/setting.h"

namespace corvanta::debugging_settings {

inline constexpr Setting last_path = text_setting("Last Path", "");

// Every entry above, for the tests that read them all.
inline constexpr std::array catalogue{&last_path};

}  // namespace corvanta::debugging_settings
