// The headers and ends of subroutines, procedures and functions. A routine's code is its entry
// label, its body and a RET at each Exit and at its end: there is no entry code. A header needs
// an empty block stack, so routines follow the main program's End and never nest.
#include "routine_statements.h"

#include "block_stack.h"
#include "codegen/expression_compiler.h"
#include "compiler_core/compile_errors.h"
#include "compiler_core/name_rules.h"

namespace corvanta {

namespace {

const RoutineEntry* first_named(const std::vector<RoutineEntry>& table, const std::string& name) {
  for (const RoutineEntry& routine : table)
    if (routine.name == name) return &routine;
  return nullptr;
}

// Opens the routine's block, places its entry label and enters its scope.
bool open_routine(CompileContext& c, const std::string& kind, const std::vector<RoutineEntry>& table,
                  const std::string& name) {
  if (!close_blocks_before_subroutine(c)) return false;
  push_block(c, kind);
  if (const RoutineEntry* routine = first_named(table, name)) {
    c.out.emit_label_line(routine->label, "");
    c.current_scope = name;
  }
  return true;
}

bool close_routine(CompileContext& c, const std::string& kind, bool& flag) {
  if (!close_block(c, kind)) return false;
  c.out.emit_instruction("RET");
  flag = false;
  c.current_scope = "global";
  return true;
}

// The routine's name is the header's second word up to its "(".
std::string header_name(const std::string& word) { return word.substr(0, word.find('(')); }

}  // namespace

bool compile_sub(CompileContext& c, const std::string& name) {
  if (!open_routine(c, "Subroutine", c.subroutines, name)) return false;
  c.in_subroutine = true;
  return true;
}

bool compile_exit_sub(CompileContext& c) {
  if (!c.in_subroutine) return report_error(c, "Exit Sub without subroutine declaration.");
  c.out.emit_instruction("RET");
  return true;
}

bool compile_return(CompileContext& c) { return close_routine(c, "Subroutine", c.in_subroutine); }

bool compile_end_sub(CompileContext& c) { return compile_return(c); }

bool compile_proc(CompileContext& c, const std::string& word) {
  if (!open_routine(c, "Proc", c.procedures, header_name(word))) return false;
  c.in_procedure = true;
  return true;
}

bool compile_function(CompileContext& c, const std::string& word) {
  std::string name = header_name(word);
  strip_length_suffix(name);
  if (!open_routine(c, "Function", c.functions, name)) return false;
  c.in_function = true;
  return true;
}

bool compile_exit(CompileContext& c) {
  if (!c.in_procedure && !c.in_function) return report_error(c, "Exit without Proc or Function declaration.");
  c.out.emit_instruction("RET");
  return true;
}

bool compile_end_proc(CompileContext& c) { return close_routine(c, "Proc", c.in_procedure); }

bool compile_end_function(CompileContext& c) { return close_routine(c, "Function", c.in_function); }

// The function's result is the variable that bears its name, found from inside its scope.
bool compile_return_value(CompileContext& c, const std::string& expression) {
  if (!c.in_function) return report_error(c, "ReturnValue without Function declaration.");
  std::string result;
  return compile_expression(c, c.current_scope + " = " + expression, result, "", 1, 1);
}

}  // namespace corvanta
