/*
 * Gives a compiler-made variable its cells and its entries in the compiler's tables.
 * declare_system_var takes RAM for it and passes the offset on to declare_system_var_at, which
 * also serves callers that already hold cells. Both work the size out with system_var_size, so the
 * cells taken and the size entered agree.
 */
#include "system_variables.h"

#include "compile_context.h"
#include "compiler_core/compile_errors.h"
#include "compiler_core/name_rules.h"
#include "compiler_core/ram_map.h"
#include "compiler_core/type_codes.h"
#include "compiler_core/variables.h"

namespace corvanta {

// A String asked for with 16 characters takes 17 bytes, one more than its length; for other types
// the length is ignored.
int32_t system_var_size(const CompileContext& c, int32_t type, int32_t length) {
  return type == type_string && length > 0 ? length + 1 : type_size(type, c.string_max_length);
}

bool declare_system_var(CompileContext& c, const std::string& name, int32_t type, int32_t length) {
  const int32_t size = system_var_size(c, type, length);
  const int32_t offset = alloc_ram(c, size);
  // Offset 0 stands for a failed allocation, so nothing has been registered or entered when the
  // error is reported.
  if (offset == 0)
    return report_plain_error(c,
                              "Too many variables used.\r\nThe compiler could not allocate an appropriate memory "
                              "location for a system variable declaration.\r\n" +
                                  name + " (" + std::to_string(size) + " bytes)");
  return declare_system_var_at(c, name, type, length, offset);
}

bool declare_system_var_at(CompileContext& c, const std::string& name, int32_t type, int32_t length, int32_t offset) {
  const int32_t size = system_var_size(c, type, length);
  const std::string scope = c.current_scope;
  // The name is checked under the global scope whichever routine is being compiled. The caller's
  // scope is put back before the result is tested, so the error path restores it too.
  c.current_scope = "global";
  const bool registered = check_unique_name(c, name);
  c.current_scope = scope;
  if (!registered)
    return report_plain_error(c, "Internal compiler error!\r\nInternal system keyword '" + name +
                                     "' could not be registered.\r\nPlease send the basic program you tried to compile "
                                     "to Quillmoor.\r\nPlease use Help\\Bug Report Interface menu command for that "
                                     "purpose... ");
  if (c.second_run) {
    // The label shows the character count: a size of 17 gives "[16]".
    const std::string label = type == type_string ? name + "[" + std::to_string(size - 1) + "]" : name;
    const std::string address = absolute_address_text(c, offset) + "H";
    // Dynamic temporaries share their cells from statement to statement: no symbol for them.
    if (c.options.dynamic_temp_vars == 1) c.out.emit_line(";       " + label + " address: " + address);
    else c.out.emit_label_line(label, ".EQU " + address);
  }
  add_variable_entry(c, {name, offset, type == type_string ? size : 0, type, "global"});
  c.last_system_offset = offset;
  return true;
}

}  // namespace corvanta
