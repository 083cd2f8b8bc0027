// Calls of procedures and functions: name(arguments). The values of the ByVal and ByRef
// arguments are copied into the routine's argument variables, the routine is called at its
// entry label, and the ByRef and ByRefOut arguments are copied back into the caller's
// variables. Fewer items than arguments leave the remaining argument variables as they are.
#include <algorithm>
#include <string>
#include <vector>

#include "codegen/expression_compiler.h"
#include "codegen/operand_access.h"
#include "codegen/string_emitters.h"
#include "compiler_core/compile_errors.h"
#include "compiler_core/name_rules.h"
#include "compiler_core/symbol_lookup.h"
#include "compiler_core/type_codes.h"
#include "foundation/plain_text.h"
#include "routine_statements.h"

namespace corvanta {

namespace {

constexpr int32_t kByVal = 0;
constexpr int32_t kByRef = 1;
constexpr int32_t kByRefOut = 2;

// The value is evaluated in the caller's scope and stored into the routine's argument.
bool pass_argument_in(CompileContext& c, int32_t type, const std::string& variable, const std::string& value,
                      const std::string& routine) {
  if (type == type_strptr) return compile_setstrptr(c, variable, value, routine);
  std::string result;
  return compile_expression(c, variable + " = " + value, result, routine, 1, 1);
}

// The routine's argument is copied into the caller's variable, which must be one.
bool pass_argument_out(CompileContext& c, int32_t type, const std::string& caller, const std::string& variable,
                       const std::string& routine) {
  if (type == type_string) return assign_string(c, caller, variable, "", routine);
  return assign_variable(c, caller, variable, "", routine);
}

// The flags are sized in the first run, when the table entries are made.
void mark_used(std::vector<bool>& used, int32_t index) {
  if (index < static_cast<int32_t>(used.size())) used[index] = true;
}

}  // namespace

bool compile_routine_call(CompileContext& c, const std::string& text) {
  const size_t open = text.find('(');
  if (!text.ends_with(")") || open == std::string::npos)
    return report_error(c, "Incorrect procedure or function call.\r\nParentheses '()' missing.");
  const std::string name = text.substr(0, open);
  const int32_t procedure = last_procedure(c, name);
  const int32_t function = procedure < 0 ? last_function(c, name) : -1;
  if (procedure < 0 && function < 0) return report_error(c, "Incorrect procedure or function name.");
  const RoutineEntry& routine = procedure >= 0 ? c.procedures[procedure] : c.functions[function];

  std::vector<std::string> items;
  for (std::string list = text.substr(open + 1, text.size() - open - 2); !list.empty();)
    items.push_back(trim(next_list_item(list)));
  if (items.size() > routine.arguments.size())
    return report_error(c, "Too many arguments (" + std::to_string(routine.arguments.size()) + " max).");
  for (size_t k = 0; k < items.size(); ++k) {
    const RoutineArgument& argument = routine.arguments[k];
    if (argument.mode == kByVal || argument.mode == kByRef)
      if (!pass_argument_in(c, argument.type, argument.name, items[k], routine.name)) return false;
  }
  c.out.emit_instruction("CALL " + routine.label);
  for (size_t k = 0; k < items.size(); ++k) {
    const RoutineArgument& argument = routine.arguments[k];
    if (argument.mode == kByRef || argument.mode == kByRefOut)
      if (!pass_argument_out(c, argument.type, items[k], argument.name, routine.name)) return false;
  }
  if (!c.second_run) mark_used(procedure >= 0 ? c.procedure_used : c.function_used, std::max(procedure, function));
  return true;
}

}  // namespace corvanta
