/*
 * Turns conditions into compare-and-jump code and takes loop headers apart. A chain of comparisons
 * is cut into its parts, both sides of a part are compiled as expressions, and one typed operation
 * then emits the compare with its jump. Other conditions are reduced to one Bit variable that is
 * compared with 1. Each compile step returns false on failure and its callers stop there, so lines
 * already emitted stay in the output. The helpers at the end only inspect text and variables and
 * emit nothing.
 */
#include "condition_code.h"

#include "codegen/expression_compiler.h"
#include "codegen/operand_access.h"
#include "codegen/operator_words.h"
#include "codegen/temporaries.h"
#include "codegen/typed_operations.h"
#include "compiler_core/argument_checks.h"
#include "compiler_core/compile_errors.h"
#include "compiler_core/name_rules.h"
#include "compiler_core/symbol_lookup.h"
#include "compiler_core/type_codes.h"
#include "control_flow.h"
#include "foundation/plain_text.h"

namespace corvanta {

namespace {

// The comparisons as the user wrote them, when the chain holds their opposites.
std::string written_part(const std::string& part) {
  std::string written;
  // Negation is its own inverse, so turning each word again restores the user's operator: "a != 1"
  // is quoted as "a == 1".
  for (const std::string& word : split_text(part, " "))
    written += (written.empty() ? "" : " ") + std::string(negated_condition_word(word));
  return written;
}

// Jumps to the label when a comparison does not hold. A negated chain holds the opposites of
// the comparisons written (an Or condition); its messages quote those written.
bool compile_comparison_chain(CompileContext& c, const std::string& condition, const std::string& label, bool negated) {
  // When parentheses cut across a comparison there is no clean chain, and the text is cut at each
  // " && " with its parentheses left in.
  for (const std::string& part : chain_comparisons(condition).value_or(split_text(condition, " && "))) {
    const std::string padded = " " + part + " ";
    // The position counts from 1, with 0 for no operator. For "a == 1" the padded text has its
    // operator at index 3, so p is 4, left is "a" and rest is "== 1".
    const size_t p = comparison_op_position(padded);
    const std::string left = p == 0 ? "" : trim(padded.substr(0, p - 1));
    const std::string rest = p == 0 ? "" : trim(padded.substr(p - 1));
    const size_t blank = rest.find(' ');
    const std::string op = rest.substr(0, blank);
    const std::string right = blank == std::string::npos ? "" : trim(rest.substr(blank));
    if (left.empty() || right.empty())
      return report_error(c, "Bad If test expression:\r\n" + (negated ? written_part(part) : part));
    std::string left_value, right_value;
    if (!compile_expression(c, left, left_value, "", 0, 1)) return false;
    lock_temp(c, left_value);
    if (!compile_expression(c, right, right_value, "", 0, 1)) return false;
    lock_temp(c, right_value);
    const std::string written_op = negated ? std::string(negated_condition_word(op)) : "";
    if (!emit_binary_op(c, left_value, op, right_value, label, written_op)) return false;
  }
  return true;
}

}  // namespace

bool compile_comparisons(CompileContext& c, const std::string& condition, int32_t kind,
                         const std::string& false_label) {
  emit_debug_comment(c, "test expression: " + condition);
  if (kind != 2) return compile_comparison_chain(c, condition, false_label, false);
  // Taken before the chain because the comparisons jump forward to it. "a == 1 Or b == 2" arrives
  // as "a != 1 && b != 2": a equal to 1 fails the first test and jumps to the body, while two
  // tests that hold fall through to the JP.
  const std::string body = new_label_name(c);
  if (!compile_comparison_chain(c, condition, body, true)) return false;
  c.out.emit_instruction("JP " + false_label);
  c.out.emit_label_line(body, "");
  return true;
}

bool compile_bit_condition(CompileContext& c, const std::string& condition, const std::string& label) {
  std::string result;
  if (!compile_expression(c, condition, result, "", 0, 1)) return false;
  int32_t type = lookup_variable(c, result, 1, 1);
  // A result that names no variable is first stored in a Bit temporary, so the final comparison
  // has a variable to test.
  if (type == type_none) {
    const std::string temp = get_temp(c, type_bit);
    if (temp.empty()) return false;
    emit_debug_comment(c, temp + " = " + result);
    if (!assign_variable(c, temp, result)) return false;
    result = temp;
    type = type_bit;
  } else if (is_numeric_type(type)) {
    add_warning(c, warning_prefix(c) + numeric_type_name(type) + " data type variable '" + result +
                       "' is the result of condition expression evaluation: " + condition +
                       ". Any non-zero value will be interpreted as True...\r\n");
    std::string tested;
    if (!compile_expression(c, result + " != 0", tested, "", 0, 1)) return false;
    emit_debug_comment(c, tested + " = " + result + " != 0");
    result = tested;
    // The type is read again because the result is now that of the "!= 0" comparison, and the
    // check below must judge that one.
    type = lookup_variable(c, result, 1, 1);
  }
  if (type != type_bit)
    return report_error(c, "Bad expression: The expression must be evaluated to Bit data type.\r\n" + condition);
  release_temp(c, result);
  return emit_binary_op(c, result, "==", "1", label);
}

std::string assigned_variable(const std::string& init, std::string* value) {
  const size_t p = assignment_op_position(init);
  if (p == 0) return "";
  if (value) {
    // For "i = 1" p is 3, so the value starts after the blank at index 3 and the name is the one
    // character before the operator's leading blank.
    const size_t after_op = init.find(' ', p - 1);
    *value = after_op == std::string::npos ? "" : trim(init.substr(after_op + 1));
  }
  return init.substr(0, p - 2);
}

bool is_loop_variable(CompileContext& c, const std::string& name) {
  const int32_t type = variable_type(c, name, 1);
  return is_numeric_type(type) && !is_indexed_element(type, variable_address(c, name));
}

bool split_at(const std::string& text, const std::string& separator, std::string& before, std::string& after) {
  // The added blank lets a separator that ends in a blank match at the very end: "1 To" split at "
  // To " gives "1" and an empty second part, still with true.
  const std::string padded = text + " ";
  const size_t at = padded.find(separator);
  if (at == std::string::npos) return false;
  before = trim(padded.substr(0, at));
  after = trim(padded.substr(at + separator.size()));
  return true;
}

}  // namespace corvanta
