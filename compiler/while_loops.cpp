// While ... Wend and the loop label stack that For and CFor build on: the start label, the
// test jumping to the end label when the condition is false, the body, the jump back and the
// end label.
#include "block_stack.h"
#include "compiler_core/name_rules.h"
#include "condition_code.h"
#include "control_flow.h"

namespace corvanta {

namespace {

// Opens the loop and places its start label; the end label, which the test jumps to.
std::string open_loop(CompileContext& c) {
  push_block(c, "While");
  const std::string start = new_label_name(c);
  c.control.loops.push_back({start, new_label_name(c)});
  c.out.emit_label_line(start, "");
  return c.control.loops.back().end_label;
}

}  // namespace

bool compile_while(CompileContext& c, const std::string& condition, int32_t mode) {
  return compile_comparisons(c, condition, mode, open_loop(c));
}

bool compile_while_bit(CompileContext& c, const std::string& condition) {
  return compile_bit_condition(c, condition, open_loop(c));
}

bool compile_wend(CompileContext& c) {
  if (!close_block(c, "While")) return false;
  const LoopEntry& loop = c.control.loops.back();
  c.out.emit_instruction("JP " + loop.start_label);
  c.out.emit_label_line(loop.end_label, "");
  c.control.loops.pop_back();
  return true;
}

}  // namespace corvanta
