// Goto, Gosub and End. Goto and Gosub find their label in the source line table through an
// index that gives, like a scan from the first line, the first line carrying a label.
#include "block_stack.h"
#include "compiler_core/compile_errors.h"
#include "control_flow.h"
#include "routine_call_graph.h"

namespace corvanta {

namespace {

LineLabelIndex& label_index(CompileContext& c) {
  LineLabelIndex& index = c.control.labels;
  if (index.indexed_lines == c.source_line_count()) return index;
  index.any_scope.clear();
  index.in_scope.clear();
  for (int32_t n = 1; n <= c.source_line_count(); ++n) {
    const SourceLine& line = c.line(n);
    if (line.xlinelabel2.empty()) continue;
    index.any_scope.try_emplace(line.xlinelabel2, n);
    index.in_scope.try_emplace(line.xlinelabelscope + "\n" + line.xlinelabel2, n);
  }
  index.indexed_lines = c.source_line_count();
  return index;
}

// The first line carrying the label, 0 when none does.
int32_t line_of_label(const std::unordered_map<std::string, int32_t>& labels, const std::string& key) {
  const auto it = labels.find(key);
  return it == labels.end() ? 0 : it->second;
}

}  // namespace

bool compile_goto(CompileContext& c, const std::string& label) {
  const LineLabelIndex& index = label_index(c);
  int32_t n = line_of_label(index.in_scope, c.current_scope + "\n" + label);
  // The label that opens the label subroutine being compiled.
  if (n == 0 && label == c.current_scope) n = line_of_label(index.any_scope, label);
  if (n == 0) {
    n = line_of_label(index.any_scope, label);
    if (n == 0) return report_error(c, "Incorrect line label name.");
    add_warning(c, warning_prefix(c) + "Goto branch to a label with an incorrect scope: " + label + "\r\n");
  }
  c.out.emit_instruction("JP " + c.line(n).xlinelabel1);
  return true;
}

bool compile_gosub(CompileContext& c, const std::string& name) {
  for (size_t i = 0; i < c.subroutines.size(); ++i) {
    if (c.subroutines[i].name != name) continue;
    c.out.emit_instruction("CALL " + c.subroutines[i].label);
    if (!c.second_run && i < c.subroutine_used.size()) c.subroutine_used[i] = true;
    record_routine_call(c, kSubKind, name);
    return true;
  }
  const int32_t n = line_of_label(label_index(c).any_scope, name);
  if (n == 0) return report_error(c, "Incorrect subroutine name.");
  c.out.emit_instruction("CALL " + c.line(n).xlinelabel1);
  add_warning(c, warning_prefix(c) + "Gosub call to a label with an incorrect scope: " + name + "\r\n");
  return true;
}

bool compile_end(CompileContext& c) {
  if (!close_block(c, "Main Routine")) return false;
  c.main_ended = true;
  c.out.emit_instruction("HALT");
  return true;
}

}  // namespace corvanta
