// Select Case: every Case list becomes the condition of an If on the selector whose false
// label is placed only at EndSelect; the next Case first closes the previous one with an Else
// jumping to the end. The Case If entries stay open on the If stack until EndSelect, while the
// block stack shows the Select Case again after each Case line.
#include "block_stack.h"
#include "codegen/operator_words.h"
#include "compiler_core/compile_errors.h"
#include "compiler_core/name_rules.h"
#include "control_flow.h"
#include "foundation/number_literals.h"

namespace corvanta {

namespace {

// The innermost Select Case, which must be the innermost structure.
SelectEntry* reopen_select(CompileContext& c) {
  if (!close_block(c, "Select Case")) return nullptr;
  push_block(c, "Select Case");
  return &c.control.selects.back();
}

// The previous case's If gets its Else: a jump to its end and its false label.
bool end_previous_case(CompileContext& c) {
  push_block(c, "If");
  return compile_else(c) && close_block(c, "If");
}

// A range lo To hi (written high to low when both are numbers and lo > hi), or an optional
// comparison operator and a value.
std::string case_condition(const std::string& selector, const std::string& item, bool several) {
  if (const size_t to = item.find(" To "); to != std::string::npos) {
    const std::string lo = item.substr(0, to);
    const std::string hi = item.substr(to + 4);
    const int32_t lo_value = parse_number(lo);
    const int32_t hi_value = parse_number(hi);
    const bool downward = lo_value < invalid_literal_16 && hi_value < invalid_literal_16 && lo_value > hi_value;
    const std::string range = downward ? selector + " <= " + lo + " && " + selector + " >= " + hi
                                       : selector + " >= " + lo + " && " + selector + " <= " + hi;
    return several ? "(" + range + ")" : range;
  }
  const size_t blank = item.find(' ');
  if (blank != std::string::npos && is_comparison_op(item.substr(0, blank)))
    return selector + " " + item.substr(0, blank) + " " + item.substr(blank + 1);
  return selector + " == " + item;
}

}  // namespace

bool compile_select_case(CompileContext& c, const std::string& selector) {
  push_block(c, "Select Case");
  c.control.selects.push_back({selector, 0, false});
  return true;
}

bool compile_case(CompileContext& c, const std::string& list) {
  SelectEntry* select = reopen_select(c);
  if (!select) return false;
  if (select->leading_else) return report_error(c, "Duplicate Else.");
  if (select->case_count > 0 && !end_previous_case(c)) return false;
  const std::vector<std::string> items = split_outside_nesting(list, ", ");
  std::string condition;
  for (const std::string& item : items)
    condition += (condition.empty() ? "" : " || ") + case_condition(select->selector, item, items.size() > 1);
  condition += " Then";
  const int32_t kind = classify_condition(c, condition);
  if (!(kind == 0 ? compile_if_expression(c, condition) : compile_if_comparisons(c, condition, kind))) return false;
  ++c.control.selects.back().case_count;
  return close_block(c, "If");
}

// A Case Else before any Case has no If to give an Else to: it is the branch that always runs.
bool compile_case_else(CompileContext& c) {
  SelectEntry* select = reopen_select(c);
  if (!select) return false;
  if (select->leading_else) return report_error(c, "Duplicate Else.");
  if (select->case_count == 0) {
    select->leading_else = true;
    return true;
  }
  return end_previous_case(c);
}

bool compile_end_select(CompileContext& c) {
  if (!close_block(c, "Select Case")) return false;
  for (int32_t k = c.control.selects.back().case_count; k > 0; --k) {
    push_block(c, "If");
    if (!compile_endif(c)) return false;
  }
  c.control.selects.pop_back();
  return true;
}

}  // namespace corvanta
