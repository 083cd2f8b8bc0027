// The settings the assembler reads through its host (see foundation/setting.h).
#pragma once

#include <array>

#include "foundation/setting.h"

namespace corvanta::assembler_settings {

inline constexpr Setting last_path_2 = text_setting("Last Path 2", "");
inline constexpr Setting unofficial_instructions = on_off_setting("Enable Unofficial Instructions", 0);
inline constexpr Setting generate_hex = text_setting("Generate HEX File Also", "ON");
inline constexpr Setting obj_copy = on_off_setting("Generate OBJ File Copy", 0);
inline constexpr Setting obj_copy_extension = text_setting("Generate OBJ File Copy Extension", "bin");

// Every entry above, for the tests that read them all.
inline constexpr std::array catalogue{&last_path_2, &unofficial_instructions, &generate_hex, &obj_copy,
                                      &obj_copy_extension};

}  // namespace corvanta::assembler_settings
