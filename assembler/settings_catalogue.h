// The settings the assembler reads through its host (see foundation/setting.h).
#pragma once

#include <array>
#include <limits>

#include "foundation/setting.h"

namespace corvanta::assembler_settings {

inline constexpr Setting last_path_2 = text_setting("Last Path 2", "");
inline constexpr Setting unofficial_instructions = on_off_setting("Enable Unofficial Instructions", 0);
inline constexpr Setting generate_hex = text_setting("Generate HEX File Also", "ON");
inline constexpr Setting obj_copy = on_off_setting("Generate OBJ File Copy", 0);
inline constexpr Setting obj_copy_extension = text_setting("Generate OBJ File Copy Extension", "bin");
// The byte and the address are checked by the assembler itself.
inline constexpr Setting obj_fill_value = number_as_stored("OBJ File Fill Value", 0);
inline constexpr Setting obj_start_address = number_as_stored("Starting Address For OBJ Files Creation", 0);
inline constexpr Setting code_tracking = on_off_setting("Assembler Code Tracking", 1);
inline constexpr Setting no_operator_precedence = on_off_setting("Assembler No Operator Precedence", 0);
// Keeps a file that includes itself from filling memory.
inline constexpr Setting include_nesting_limit =
    bounded_number("Assembler Include Nesting Level Limit", 10, std::numeric_limits<int32_t>::min(), 100);

// Every entry above, for the tests that read them all.
inline constexpr std::array catalogue{&last_path_2,
                                      &unofficial_instructions,
                                      &generate_hex,
                                      &obj_copy,
                                      &obj_copy_extension,
                                      &obj_fill_value,
                                      &obj_start_address,
                                      &code_tracking,
                                      &no_operator_precedence,
                                      &include_nesting_limit};

}  // namespace corvanta::assembler_settings
