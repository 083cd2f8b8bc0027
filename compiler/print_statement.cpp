// Print port, item, item ...: literal text goes out character by character, a String through
// P002 and every other value as decimal text through P001.
#include "codegen/expression_compiler.h"
#include "codegen/operand_access.h"
#include "codegen/print_value.h"
#include "codegen/string_emitters.h"
#include "compiler_core/argument_checks.h"
#include "compiler_core/compile_errors.h"
#include "compiler_core/constant_checks.h"
#include "compiler_core/name_rules.h"
#include "compiler_core/routine_group_flags.h"
#include "compiler_core/symbol_lookup.h"
#include "compiler_core/type_codes.h"
#include "foundation/number_literals.h"
#include "foundation/number_texts.h"
#include "statements.h"

namespace corvanta {

bool compile_print_port(CompileContext& c, const std::string& port_word, std::string items) {
  std::string port = port_word.substr(0, port_word.size() - 1);
  if (check_constant(c, lookup_variable(c, port, 0, 0), port) || !check_uinteger_const(c, port)) return false;
  const int32_t n = parse_number(port);
  if (n > 255) return report_error(c, "Incorrect output port number.");
  const std::string port_operand = hex2_asm(n) + "H";
  while (!items.empty()) {
    std::string result;
    if (!compile_expression(c, next_list_item(items), result, "", 0, 1)) return false;
    std::string literal = result;
    if (resolve_string_argument(c, literal) > 0) {
      for (const unsigned char ch : literal) {
        c.out.emit_instruction("LD A," + hex2_asm(ch) + "H");
        c.out.emit_instruction("OUT (" + port_operand + "),A");
      }
      continue;
    }
    // variable_type reads a StrPtr as a String; the string goes out from the address it holds.
    if (variable_type(c, result, 1) == type_string) {
      c.routine_used_flags[routine_group::print_routines] = true;
      c.out.emit_instruction("LD C," + port_operand);
      load_string_address(c, reg_hl, result, false);
      c.out.emit_instruction("CALL P002");
      continue;
    }
    if (!emit_print_value(c, result.starts_with("#") ? result : "#" + result)) return false;
    c.out.emit_instruction("LD C," + port_operand);
    c.out.emit_instruction("CALL P001");
  }
  return true;
}

}  // namespace corvanta
