// The compiler options the compile reads through its host at every run; the BASIC Compiler
// window's menu and Advanced Compiler Options show them (see foundation/setting.h).
#pragma once

#include <array>

#include "foundation/setting.h"

namespace corvanta::compiler_core_settings {

// Each entry pairs the text it is stored under with its default. The host writes a default back
// when the value is missing, so a changed default reaches only stores that do not hold the entry
// yet, and a changed text leaves the old stored value unread. A new entry must also be added to
// the catalogue array by hand; nothing here checks that, and the tests would not read it.
inline constexpr Setting show_warnings = on_off_setting("Show Warnings", 1);
inline constexpr Setting do_not_compile_unused = on_off_setting("Do Not Compile Unused", 0);
inline constexpr Setting initialize_variables = on_off_setting("Initialize Variables", 0);
inline constexpr Setting optimize_variables = on_off_setting("Optimize Variables", 1);
inline constexpr Setting dynamic_temp_vars = on_off_setting("Dynamic Temporary Variables Management", 0);
inline constexpr Setting tasm_compatible_listing = on_off_setting("TASM Compatible Listing", 0);
// The group prefix in this text and several below is part of the stored name, not just a caption,
// so it has to stay the same even if the options are grouped differently.
inline constexpr Setting multiple_assignment =
    on_off_setting("Complex Expressions - Allow Multiple Assignment Operators", 0);
inline constexpr Setting postinc_temp = on_off_setting("Complex Expressions - Post-increment Returns Temp Var", 1);
inline constexpr Setting ascii_print_temp =
    on_off_setting("Complex Expressions - Ascii Print # Returns String Temp Var", 1);
inline constexpr Setting result_as_temp = on_off_setting("Complex Expressions - Use Result As Temp Var", 0);
inline constexpr Setting byte_math_temps = on_off_setting("Complex Expressions - Allow 1-Byte Math Temp Results", 1);
inline constexpr Setting optimize_string_temps = on_off_setting("Complex Expressions - Optimize String Temp Vars", 1);
inline constexpr Setting arbitrary_function_name =
    on_off_setting("Complex Expressions - Allow Arbitrary Use of User Function Name", 0);
inline constexpr Setting arbitrary_bit_names = on_off_setting("Allow Arbitrary Use of Official Bit Names", 0);
inline constexpr Setting relative_jumps = on_off_setting("Absolute to Relative Jump/Call Optimization", 1);
// The stored text has a prefix of its own that the neighbouring entries lack; making it match them
// would cut the link to values already saved.
inline constexpr Setting wide_bit_fields = on_off_setting("Basic Compiler - Use Wide Bit Fields", 0);
inline constexpr Setting i2c_stack = on_off_setting("Stack Usage Optimization in I2C Routines", 1);

// Every entry above, for the tests that read them all.
inline constexpr std::array catalogue{&show_warnings,
                                      &do_not_compile_unused,
                                      &initialize_variables,
                                      &optimize_variables,
                                      &dynamic_temp_vars,
                                      &tasm_compatible_listing,
                                      &multiple_assignment,
                                      &postinc_temp,
                                      &ascii_print_temp,
                                      &result_as_temp,
                                      &byte_math_temps,
                                      &optimize_string_temps,
                                      &arbitrary_function_name,
                                      &arbitrary_bit_names,
                                      &relative_jumps,
                                      &wide_bit_fields,
                                      &i2c_stack};

}  // namespace corvanta::compiler_core_settings
