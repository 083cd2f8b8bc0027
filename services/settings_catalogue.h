// The settings the services read: the sources and program the system report copies (see foundation/setting.h).
#pragma once

#include <array>

#include "foundation/setting.h"

namespace corvanta::services_settings {

inline constexpr Setting auto_start_asm_file = text_setting("Auto Start Asm File", "");
inline constexpr Setting auto_start_bas_file = text_setting("Auto Start Bas File", "");

// Every entry above, for the tests that read them all.
inline constexpr std::array catalogue{&auto_start_asm_file, &auto_start_bas_file};

}  // namespace corvanta::services_settings
