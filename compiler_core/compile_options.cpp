// Reading the compiler options of compile_state.h from the host's settings at the start of
// every run.
#include "compile_state.h"
#include "settings_catalogue.h"

namespace corvanta {

// Starts from the member initialisers and then overwrites each of them with the host's setting, so
// a default from the struct never survives a read. A new option needs its own line here, or it
// keeps its initialiser whatever the user sets. The result is a copy: a setting changed later has
// no effect until the next read.
CompilerOptions CompilerOptions::read(CompilerHost& host) {
  CompilerOptions o;
  o.show_warnings = host.get_setting_num(compiler_core_settings::show_warnings);
  // Values are stored as the host returns them, not reduced to 0 or 1. The test in warn_unused is
  // for exactly 1, so a 2 here would still compile unused items.
  o.do_not_compile_unused = host.get_setting_num(compiler_core_settings::do_not_compile_unused);
  o.initialize_variables = host.get_setting_num(compiler_core_settings::initialize_variables);
  o.optimize_variables = host.get_setting_num(compiler_core_settings::optimize_variables);
  o.dynamic_temp_vars = host.get_setting_num(compiler_core_settings::dynamic_temp_vars);
  o.tasm_compatible_listing = host.get_setting_num(compiler_core_settings::tasm_compatible_listing);
  o.opt_multiple_assignment = host.get_setting_num(compiler_core_settings::multiple_assignment);
  o.opt_postinc_temp = host.get_setting_num(compiler_core_settings::postinc_temp);
  o.opt_ascii_print_temp = host.get_setting_num(compiler_core_settings::ascii_print_temp);
  o.opt_result_as_temp = host.get_setting_num(compiler_core_settings::result_as_temp);
  o.opt_byte_math_temps = host.get_setting_num(compiler_core_settings::byte_math_temps);
  o.opt_optimize_string_temps = host.get_setting_num(compiler_core_settings::optimize_string_temps);
  o.opt_arbitrary_function_name = host.get_setting_num(compiler_core_settings::arbitrary_function_name);
  o.opt_arbitrary_bit_names = host.get_setting_num(compiler_core_settings::arbitrary_bit_names);
  o.opt_relative_jumps = host.get_setting_num(compiler_core_settings::relative_jumps);
  o.opt_wide_bit_fields = host.get_setting_num(compiler_core_settings::wide_bit_fields);
  o.opt_i2c_stack = host.get_setting_num(compiler_core_settings::i2c_stack);
  return o;
}

}  // namespace corvanta
