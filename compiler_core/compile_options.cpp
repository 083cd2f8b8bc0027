// Reading the compiler options of compile_state.h from the host's settings at the start of
// every run.
#include "compile_state.h"

namespace corvanta {

CompilerOptions CompilerOptions::read(CompilerHost& host) {
  CompilerOptions o;
  o.show_warnings = host.get_setting_num("Show Warnings", 1);
  o.do_not_compile_unused = host.get_setting_num("Do Not Compile Unused", 0);
  o.initialize_variables = host.get_setting_num("Initialize Variables", 0);
  o.optimize_variables = host.get_setting_num("Optimize Variables", 1);
  o.dynamic_temp_vars = host.get_setting_num("Dynamic Temporary Variables Management", 0);
  o.tasm_compatible_listing = host.get_setting_num("TASM Compatible Listing", 0);
  o.opt_multiple_assignment = host.get_setting_num("Complex Expressions - Allow Multiple Assignment Operators", 0);
  o.opt_postinc_temp = host.get_setting_num("Complex Expressions - Post-increment Returns Temp Var", 1);
  o.opt_ascii_print_temp = host.get_setting_num("Complex Expressions - Ascii Print # Returns String Temp Var", 1);
  o.opt_result_as_temp = host.get_setting_num("Complex Expressions - Use Result As Temp Var", 0);
  o.opt_byte_math_temps = host.get_setting_num("Complex Expressions - Allow 1-Byte Math Temp Results", 1);
  o.opt_optimize_string_temps = host.get_setting_num("Complex Expressions - Optimize String Temp Vars", 1);
  o.opt_arbitrary_function_name =
      host.get_setting_num("Complex Expressions - Allow Arbitrary Use of User Function Name", 0);
  o.opt_arbitrary_bit_names = host.get_setting_num("Allow Arbitrary Use of Official Bit Names", 0);
  o.opt_relative_jumps = host.get_setting_num("Absolute to Relative Jump/Call Optimization", 1);
  o.opt_wide_bit_fields = host.get_setting_num("Basic Compiler - Use Wide Bit Fields", 0);
  o.opt_i2c_stack = host.get_setting_num("Stack Usage Optimization in I2C Routines", 1);
  return o;
}

}  // namespace corvanta
