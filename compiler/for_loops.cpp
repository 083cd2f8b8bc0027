// For var = start To end [Step step] ... Next var, built on the While loop: the init, the test
// of var against end at the top of every pass (end is evaluated each time), the body, and at
// Next the step, an exit jump when the variable would wrap past its type's range, the jump back
// and the end label. Also the literal bounds recorded for the array index warnings.
#include "block_stack.h"
#include "codegen/expression_compiler.h"
#include "codegen/operand_access.h"
#include "codegen/string_emitters.h"
#include "codegen/temporaries.h"
#include "codegen/typed_operations.h"
#include "compiler_core/compile_errors.h"
#include "compiler_core/symbol_lookup.h"
#include "compiler_core/type_codes.h"
#include "condition_code.h"
#include "control_flow.h"
#include "foundation/number_literals.h"

namespace corvanta {

namespace {

// The jump that leaves the loop on the overflow (signed) or carry (unsigned) of the step.
std::string exit_jump(int32_t type) {
  if (type == type_short || type == type_integer || type == type_long) return "JP PE,";
  if (type == type_ushort || type == type_uinteger || type == type_ulong) return "JR C,";
  return "";
}

}  // namespace

bool compile_for(CompileContext& c, const std::string& text) {
  std::string init, end;
  if (!split_at(text, " To ", init, end)) return report_error(c, "To is missing.");
  if (end.empty()) return report_error(c, "To expression is missing.");
  std::string step = "1";
  if (std::string before, after; split_at(end, " Step ", before, after)) {
    if (after.empty()) return report_error(c, "Step expression is missing.");
    end = before;
    step = after;
  }
  const std::string direction = step.starts_with("-") ? "-" : "+";
  std::string start;
  const std::string variable = assigned_variable(init, &start);
  if (variable.empty()) return report_error(c, "Bad For expression: Assignment operator is missing.\r\n" + init);
  if (!is_loop_variable(c, variable)) return report_error(c, "Bad For loop variable.\r\n" + variable);
  push_block(c, "For");
  c.control.fors.push_back({"", variable, step});
  set_for_index_range(c, variable, start, end);
  emit_debug_comment(c, "for_init_expression:");
  std::string result;
  if (!compile_expression(c, init, result, "", 1, 1)) return false;
  // A String is no limit; refused here, so that the message quotes the line as written rather
  // than the comparison the loop is made of.
  if (variable_type(c, end, 1) == type_string || is_string_operand(c, end, 0) == 1)
    return report_error(c, "Bad expression: Incorrect argument types in the expression.\r\nFor " + text);
  emit_debug_comment(c, "for_cond_expression:");
  if (!compile_while(c, variable + (direction == "+" ? " <= " : " >= ") + end, 1)) return false;
  c.control.fors.back().exit_label = c.control.loops.back().end_label;
  return close_block(c, "While");
}

bool compile_next(CompileContext& c, const std::string& variable) {
  if (!close_block(c, "For")) return false;
  const ForEntry loop = c.control.fors.back();
  if (variable != loop.variable)
    return report_error(c, "Incorrect For loop variable: '" + variable + "'.\r\n'" + loop.variable + "' expected.");
  const bool down = loop.step.starts_with("-");
  const std::string direction = down ? "-" : "+";
  emit_debug_comment(c, "for_step_expression:");
  std::string step;
  if (!compile_expression(c, down ? loop.step.substr(1) : loop.step, step, "", 0, 1)) return false;
  emit_debug_comment(c, "for_loop_expression:");
  emit_debug_comment(c, variable + " = " + variable + " " + direction + " " + step);
  if (!emit_for_step(c, variable, direction, step)) return false;
  c.control.fors.pop_back();
  clear_for_index_range(c);
  return true;
}

bool compile_exit_for(CompileContext& c) {
  if (c.control.fors.empty()) return report_error(c, "For structure is missing.");
  c.out.emit_instruction("JP " + c.control.fors.back().exit_label);
  return true;
}

// The step is worked out in the loop variable's own type, so that the carry or overflow the
// exit jump tests is that of the variable (in a wider type, 255 + 1 of a Byte never carries).
bool emit_for_step(CompileContext& c, const std::string& variable, const std::string& direction,
                   const std::string& step) {
  const int32_t type = lookup_variable(c, variable, 1, 0);
  std::string operand = step;
  // The loads of a whole-number type would take a Single's bits, not its value.
  if (type != type_single && lookup_variable(c, step, 1, 0) == type_single) {
    operand = get_temp(c, type);
    if (operand.empty() || !assign_variable(c, operand, step)) return false;
  }
  if (!emit_arith_op(c, variable, variable, direction, operand, type)) return false;
  const LoopEntry loop = c.control.loops.back();
  if (const std::string jump = exit_jump(type); !jump.empty()) c.out.emit_instruction(jump + loop.end_label);
  c.out.emit_instruction("JP " + loop.start_label);
  c.out.emit_label_line(loop.end_label, "");
  c.control.loops.pop_back();
  return true;
}

void set_for_index_range(CompileState& state, const std::string& variable, const std::string& start,
                         const std::string& end) {
  const int32_t first = parse_number(start);
  const int32_t last = parse_number(end);
  if (first >= invalid_literal_16 || last >= invalid_literal_16) return;
  state.for_index_range = {variable, first, last};
}

void clear_for_index_range(CompileState& state) { state.for_index_range = {}; }

}  // namespace corvanta
