// If ... Then in its multi-line form (Else and Endif on their own lines) and its single-line
// form (If ... Then statement [Else statement]), which compiles to the same code as the
// multi-line form written out. The dialect has no ElseIf.
#include "block_stack.h"
#include "compiler_core/compile_errors.h"
#include "compiler_core/name_rules.h"
#include "condition_code.h"
#include "control_flow.h"
#include "statements.h"

namespace corvanta {

namespace {

// Opens the If: the condition before "Then" and the tail after it.
bool open_if(CompileContext& c, const std::string& text, std::string& condition, std::string& tail) {
  if (!split_at(text, "Then", condition, tail)) return report_error(c, "Then is missing.");
  push_block(c, "If");
  c.control.ifs.push_back({new_label_name(c), "", false});
  return true;
}

bool compile_single_statement(CompileContext& c, const std::string& statement) {
  std::vector<std::string> words = split_words(statement);
  if (words.empty()) return report_error(c, "Line too long.");
  return compile_then_statement(c, words, statement);
}

// An empty tail leaves the If open up to its Endif; otherwise the rest of the line is the
// Then statement, and after " Else " the Else statement.
bool compile_then_tail(CompileContext& c, const std::string& tail) {
  if (tail.empty()) return true;
  const size_t else_at = tail.find(" Else ");
  if (!compile_single_statement(c, tail.substr(0, else_at))) return false;
  if (else_at != std::string::npos &&
      (!compile_else(c) || !compile_single_statement(c, tail.substr(else_at + std::string(" Else ").size()))))
    return false;
  return compile_endif(c);
}

}  // namespace

bool compile_if_comparisons(CompileContext& c, const std::string& text, int32_t kind) {
  std::string condition, tail;
  return open_if(c, text, condition, tail) &&
         compile_comparisons(c, condition, kind, c.control.ifs.back().false_label) && compile_then_tail(c, tail);
}

bool compile_if_expression(CompileContext& c, const std::string& text) {
  std::string condition, tail;
  if (!open_if(c, text, condition, tail)) return false;
  return compile_bit_condition(c, condition, c.control.ifs.back().false_label) && compile_then_tail(c, tail);
}

bool compile_else(CompileContext& c) {
  if (!close_block(c, "If")) return false;
  push_block(c, "If");
  IfEntry& entry = c.control.ifs.back();
  if (entry.has_else) return report_error(c, "Duplicate Else.");
  entry.end_label = new_label_name(c);
  entry.has_else = true;
  c.out.emit_instruction("JP " + entry.end_label);
  c.out.emit_label_line(entry.false_label, "");
  return true;
}

bool compile_endif(CompileContext& c) {
  if (!close_block(c, "If")) return false;
  const IfEntry& entry = c.control.ifs.back();
  c.out.emit_label_line(entry.has_else ? entry.end_label : entry.false_label, "");
  c.control.ifs.pop_back();
  return true;
}

}  // namespace corvanta
