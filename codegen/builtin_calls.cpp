#include "builtin_calls.h"

#include <algorithm>
#include <array>

#include "builtin_names.h"
#include "compile_context.h"
#include "compiler_core/compile_errors.h"
#include "compiler_core/symbol_lookup.h"
#include "compiler_core/type_codes.h"
#include "memory_bit_statements.h"
#include "operand_access.h"
#include "operator_words.h"
#include "statement_callbacks.h"
#include "string_emitters.h"
#include "temporaries.h"

namespace corvanta {

namespace {

struct Conversion {
  const char* name;
  int32_t type;
};
constexpr std::array<Conversion, 7> kConversions = {{{"CShort", type_short},
                                                     {"CInteger", type_integer},
                                                     {"CLong", type_long},
                                                     {"CSingle", type_single},
                                                     {"CUShort", type_ushort},
                                                     {"CUInteger", type_uinteger},
                                                     {"CULong", type_ulong}}};

bool is_math_function(const std::string& name) {
  return name == "Sqr" || name == "Sin" || name == "Cos" || name == "Tan" || name == "Exp" || name == "Ln" ||
         name == "Log";
}

// The Function's own result variable may hold the value only until the next operation or call
// that takes it, and only when no user Function is called before then: that one might call
// this Function again. An array element keeps its index as a name and reads it only when the
// element itself is taken, so an index waits as long as its element does. A value left over as
// the expression's result goes into a temporary, as the statement may go on to evaluate more
// (the other side of a comparison) while it waits.
bool keeps_own_result(const CompileContext& c, const BuiltinCall& call) {
  int32_t above = 0;  // the values pushed on top of this one (or of the element holding it)
  for (const std::string& t : call.rest) {
    const bool user_call = is_function_call(c, t);
    int32_t takes = -1;
    if (user_call || (is_builtin_function(c, t) && !is_function_name(c, t))) takes = builtin_argument_count(c, t);
    else if (t == "array_definition") return false;
    else if (is_array_name(c, t) && t.ends_with("()")) continue;  // the element takes its index's place
    else if (is_basic_operator(t)) takes = basic_operator_precedence(t) == 60 ? 1 : 2;
    if (takes < 0) {
      ++above;
      continue;
    }
    if (above < takes) return true;
    if (user_call) return false;
    above += 1 - takes;
  }
  return false;
}

bool call_function(CompileContext& c, const BuiltinCall& call, std::string& result) {
  const std::string function = without_call_mark(call.name);
  const int32_t index = last_function(c, function);
  const int32_t result_type = index < 0 ? 0 : c.functions[index].result_type;
  const bool string_result = result_type == type_string;
  result = keeps_own_result(c, call) ? function
                                     : get_temp(c, result_type, string_result ? string_length_of(c, function) : 0);
  if (result.empty()) return false;
  std::string text = function + "(";
  for (size_t k = 0; k < call.arguments.size(); ++k) text += (k == 0 ? "" : ", ") + call.arguments[k];
  text += ")";
  // Routine calls compile only while the code generation pass runs.
  if (c.statements == nullptr || !c.statements->compile_routine_call(text)) return false;
  if (result == function) return true;
  return string_result ? assign_string(c, result, function) : assign_variable(c, result, function);
}

// A Bit variable or an element of a Bit array (no selector reads a Bit). The declared type is
// asked, as a lookup would count a use.
bool is_bit_variable(CompileContext& c, const std::string& operand) {
  return operand.find('.') == std::string::npos && declared_type(c, operand.substr(0, operand.find('('))) == type_bit;
}

// The destination when the call is last, else a new temporary of the type.
std::string result_of(CompileContext& c, const BuiltinCall& call, int32_t type) {
  return call.destination.empty() ? get_temp(c, type) : call.destination;
}

}  // namespace

bool compile_builtin_call(CompileContext& c, const BuiltinCall& call, std::string& result, std::string& failure) {
  const std::string& name = call.name;
  const std::vector<std::string>& a = call.arguments;
  failure.clear();
  if (name.ends_with("()")) return call_function(c, call, result);
  if (is_statement_builtin(name)) {
    if (!call.rest.empty()) {
      failure = "Bad expression: Improper use of " + name + "...";
      return false;
    }
    result = "True";
    if (name == "Poke") return compile_poke(c, a[0], a[1]);
    if (name == "Put") return compile_put(c, a[0], a[1]);
    if (name == "SetBit") return compile_setbit(c, a[0], a[1]);
    if (name == "ResetBit") return compile_resetbit(c, a[0], a[1]);
    if (name == "InvertBit") return compile_invertbit(c, a[0], a[1]);
    return compile_makebit(c, a[0], a[1], a[2]);
  }
  for (const Conversion& conversion : kConversions)
    if (name == conversion.name) {
      // A conversion is an assignment into a temporary of its type, whose refusal of a Bit
      // would name the temporary.
      if (is_bit_variable(c, a[0]))
        return report_error(c, "Bit variable can not be converted to a number: '" + call.text + "'.");
      result = get_temp(c, conversion.type);
      return !result.empty() && assign_variable(c, result, a[0]);
    }
  if (name == "Peek" || name == "Get") {
    result = result_of(c, call, type_ushort);
    return !result.empty() && (name == "Peek" ? compile_peek(c, result, a[0]) : compile_get(c, result, a[0]));
  }
  if (name == "TestBit") {
    result = result_of(c, call, type_bit);
    return !result.empty() && compile_testbit(c, result, a[0], a[1]);
  }
  if (is_math_function(name)) {
    result = result_of(c, call, type_single);
    return !result.empty() && compile_math_function(c, result, name, a[0]);
  }
  if (name == "Pointer") return compile_pointer(c);
  failure = "Bad expression: Incorrect argument(s) in the expression.";
  return false;
}

}  // namespace corvanta
