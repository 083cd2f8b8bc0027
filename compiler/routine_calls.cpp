// Calls of procedures and functions: name(arguments). The values of the ByVal and ByRef
// arguments are copied into the routine's argument variables, the routine is called at its
// entry label, and the ByRef and ByRefOut arguments are copied back into the caller's
// variables. Fewer items than arguments leave the remaining argument variables as they are.
#include <algorithm>
#include <string>
#include <vector>

#include "codegen/builtin_names.h"
#include "codegen/expression_compiler.h"
#include "codegen/operand_access.h"
#include "codegen/string_emitters.h"
#include "codegen/temporaries.h"
#include "compiler_core/compile_errors.h"
#include "compiler_core/name_rules.h"
#include "compiler_core/symbol_lookup.h"
#include "compiler_core/type_codes.h"
#include "foundation/plain_text.h"
#include "routine_call_graph.h"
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

// A user Function is called in the text: its name stands right before a "(".
bool calls_function(const CompileContext& c, const std::string& text) {
  for (size_t open = text.find('('); open != std::string::npos; open = text.find('(', open + 1)) {
    size_t start = open;
    while (start > 0 && is_name_character(text[start - 1])) --start;
    if (start < open && is_function_name(c, text.substr(start, open - start))) return true;
  }
  return false;
}

// A value passed in before a later item calls a Function waits in a temporary of the
// argument's type (a StrPtr's string where it is): that Function might call this routine and
// fill its argument variables.
bool hold_argument(CompileContext& c, const RoutineArgument& argument, std::string& item) {
  std::string result;
  if (argument.type == type_strptr) {
    if (!compile_expression(c, item, result, "", 0, 1)) return false;
    lock_temp(c, result);
    item = result;
    return true;
  }
  const std::string temp = get_temp(c, argument.type, argument.type == type_string ? c.string_max_length : 0);
  if (temp.empty() || !compile_expression(c, temp + " = " + item, result, "", 1, 1)) return false;
  lock_temp(c, temp);
  item = temp;
  return true;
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
  size_t last_call = 0;
  for (size_t k = 0; k < items.size(); ++k)
    if (calls_function(c, items[k])) last_call = k;
  std::vector<std::string> values = items;
  for (size_t k = 0; k < last_call; ++k) {
    const RoutineArgument& argument = routine.arguments[k];
    if (argument.mode == kByVal || argument.mode == kByRef)
      if (!hold_argument(c, argument, values[k])) return false;
  }
  // The held values go in after the last call has run.
  for (size_t n = 0; n < items.size(); ++n) {
    const size_t k = (last_call + n) % items.size();
    const RoutineArgument& argument = routine.arguments[k];
    if (argument.mode == kByVal || argument.mode == kByRef)
      if (!pass_argument_in(c, argument.type, argument.name, values[k], routine.name)) return false;
  }
  c.out.emit_instruction("CALL " + routine.label);
  for (size_t k = 0; k < items.size(); ++k) {
    const RoutineArgument& argument = routine.arguments[k];
    if (argument.mode == kByRef || argument.mode == kByRefOut)
      if (!pass_argument_out(c, argument.type, items[k], argument.name, routine.name)) return false;
  }
  if (!c.second_run) mark_used(procedure >= 0 ? c.procedure_used : c.function_used, std::max(procedure, function));
  record_routine_call(c, procedure >= 0 ? kProcKind : kFunctionKind, routine.name);
  return true;
}

}  // namespace corvanta
