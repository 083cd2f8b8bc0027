// Code generation pass: the compiler's system variables, the prologue, every source line
// behind its numbered comment (the simulator maps addresses back to BASIC lines through these
// comments), the structure check, the run-time library and the join into the final text, with
// the library lines between the markers protected. The library routines held as BASIC source
// are compiled after the user code.
#include <algorithm>

#include "appended_routines.h"
#include "block_stack.h"
#include "codegen/print_value.h"
#include "codegen/runtime_library.h"
#include "codegen/single_constant.h"
#include "compile_passes.h"
#include "compiler_core/compile_errors.h"
#include "compiler_core/name_rules.h"
#include "compiler_core/routine_group_flags.h"
#include "debug_logs.h"
#include "foundation/number_texts.h"
#include "routine_statements.h"
#include "statements.h"

namespace corvanta {

namespace {

// A Single's longest text and its terminator take more than the 12 bytes of the other print
// routines from 5 decimals on.
int32_t print_buffer_size(const CompileContext& c) {
  return std::max(12, single_text_width(c.single_print_decimals) + 1);
}

bool reserve_system_variables(CompileContext& c) {
  if (c.routine_used_flags[routine_group::print_routines]) {
    if (!reserve_system_var(c, "PRINT_STR", print_buffer_size(c)) || !reserve_system_var(c, "PRINT_IND", 1))
      return false;
  }
  for (const char* name : {"REG_R3", "REG_R2", "REG_R1", "REG_R0"})
    if (!reserve_system_var(c, name, 1)) return false;
  c.reg_r0_offset = c.last_system_offset;
  // The block the library routines held as BASIC source keep their inputs and outputs in.
  const int32_t work_bytes = appended_work_bytes(c);
  if (work_bytes > 0) {
    if (!reserve_system_var(c, "", work_bytes)) return false;
    c.append_work_offset = c.last_system_offset;
  }
  return true;
}

std::string stack_line(const CompileContext& c) { return "LD SP," + hex4_asm(c.ix_base - c.ram_reserved) + "H"; }

void emit_prologue(CompileContext& c) {
  c.out.emit_instruction(".ORG " + hex4_asm(0) + "H");
  c.out.emit_instruction("LD IX," + hex4_asm(c.ix_base) + "H");
  c.out.emit_instruction(stack_line(c));
  c.sp_line_index = c.out.asm_line_count() - 1;
  c.out.emit_line("; User code start");
}

// The statement text handed on ends with the first "Then", so a single-line If sees only its
// condition; the words still cover the whole line.
std::string statement_up_to_then(const std::string& text) {
  const size_t then = text.find("Then");
  return then == std::string::npos ? text : text.substr(0, then + 4);
}

bool compile_statement_text(CompileContext& c, const std::string& text) {
  std::vector<std::string> words = split_words(text);
  if (words.empty()) return report_error(c, "Line too long.");
  return compile_statement(c, words, statement_up_to_then(text));
}

// The code generator's calls back into the statement compilers while this pass runs.
class PassCallbacks : public StatementCallbacks {
 public:
  explicit PassCallbacks(CompileContext& c) : c_(c) { c_.statements = this; }
  ~PassCallbacks() override { c_.statements = nullptr; }
  PassCallbacks(const PassCallbacks&) = delete;
  PassCallbacks& operator=(const PassCallbacks&) = delete;

  bool compile_routine_call(const std::string& text) override { return corvanta::compile_routine_call(c_, text); }
  bool compile_line(const std::string& line) override { return compile_statement_text(c_, line); }

 private:
  CompileContext& c_;
};

bool compile_line(CompileContext& c) {
  const int32_t n = c.current_line;
  SourceLine& line = c.line(n);
  if (c.current_scope == "global" && c.main_ended && !line.xlinelabel2.empty()) {
    if (!close_blocks_before_subroutine(c)) return false;
    push_block(c, "Subroutine");
    c.current_scope = line.xlinelabel2;
    c.in_subroutine = true;
  }
  c.line_scope = c.current_scope;
  c.out.emit_line("; " + std::to_string(n) + ": " + line.xlinijafull);
  if (!line.xlinelabel2.empty()) c.out.emit_label_line(line.xlinelabel1, "");
  std::string text = line.xlinija;
  if (!replace_varaddr(c, text)) return false;
  return compile_statement_text(c, text);
}

// Lines between ";crypt_start" and ";crypt_stop" are written protected; an empty marker pair
// is dropped.
void join_output(CompileContext& c) {
  std::string& text = c.out.asm_text;
  text.clear();
  bool protect = false;
  const bool clear_text = c.diagnostics.disable_crypt == 1;
  const auto& lines = c.out.asm_lines;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == ";crypt_stop") protect = false;
    text += protect ? c.line_protection.protect_line(lines[i], clear_text) : lines[i];
    if (i + 1 < lines.size()) text += "\r\n";
    if (lines[i] == ";crypt_start") protect = true;
  }
  static const std::string kEmptyPair = ";crypt_start\r\n;crypt_stop\r\n";
  for (size_t at = text.find(kEmptyPair); at != std::string::npos; at = text.find(kEmptyPair, at))
    text.erase(at, kEmptyPair.size());
}

}  // namespace

bool generate_code(CompileContext& c) {
  if (!c.second_run) c.string_part_flags.fill(0);
  if (!reserve_system_variables(c)) return false;
  PassCallbacks callbacks(c);
  emit_prologue(c);
  if (c.second_run) assign_inline_labels(c);
  push_block(c, "Main Routine");
  c.current_scope = "global";
  for (c.current_line = 1; c.current_line <= c.source_line_count(); ++c.current_line)
    if (!compile_line(c)) return false;
  if (!check_final_structure(c)) {
    c.current_line = c.include_line_ends[0];
    return false;
  }
  c.out.emit_line("; End of user code");
  c.out.emit_instruction("HALT");
  c.compiling_appended_code = true;
  if (!append_requested_routines(c)) {
    c.current_line = c.include_line_ends[0];
    return false;
  }
  c.compiling_appended_code = false;
  RuntimeSettings library;
  library.ix_base = c.ix_base;
  library.single_print_decimals = c.single_print_decimals;
  library.single_print_scale_hex = single_constant_hex(c, "1" + std::string(c.single_print_decimals, '0'));
  emit_runtime_routines(c.routine_used_flags, c.string_part_flags, c.out, library);
  c.out.emit_line("; End of listing");
  c.out.emit_instruction(".END");
  c.out.asm_lines[c.sp_line_index] = "\t" + stack_line(c);
  join_output(c);
  write_debug_logs(c);
  return true;
}

}  // namespace corvanta
