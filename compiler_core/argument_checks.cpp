/*
 * Operand checks that share one convention: each tests a type code, in one case with an address,
 * and returns true when the operand is refused. The checks funnel through refuse_if, which words
 * the message and reports it; check_variable alone reports by its own route, because its wording
 * depends on the name. Nothing is kept here between calls; the only state touched is the
 * CompileState passed in.
 */
#include "argument_checks.h"

#include <initializer_list>

#include "compile_errors.h"
#include "name_rules.h"
#include "symbol_lookup.h"
#include "type_codes.h"

namespace corvanta {

namespace {

bool one_of(int32_t type, std::initializer_list<int32_t> types) {
  for (int32_t t : types)
    if (t == type) return true;
  return false;
}

// Reports when refused; returns whether it refused.
bool refuse_if(CompileState& state, bool refused, const char* message, const std::string& name) {
  // The message must end with an opening quote, since the name, a closing quote and a full stop
  // are appended: "Constant argument expected here: '" and x give "Constant argument expected
  // here: 'x'."
  if (refused) report_error(state, message + name + "'.");
  return refused;
}

}  // namespace

bool is_indexed_element(int32_t type, int64_t address) {
  // An address equal to kElementAddressScale does not count; the first that does is one above it.
  // Strings and constants give false at any address, so check_not_indexed lets a String element
  // through.
  return address >= kElementAddressScale + 1 && one_of(type, {type_bit, type_short, type_integer, type_long,
                                                              type_single, type_ushort, type_uinteger, type_ulong});
}

bool check_not_indexed(CompileState& state, int32_t type, const std::string& name, int64_t address) {
  return refuse_if(state, is_indexed_element(type, address), "Arrays can not be used here: '", name);
}

bool check_not_single(CompileState& state, int32_t type, const std::string& name) {
  return refuse_if(state, type == type_single, "Single data type variable can not be used here: '", name);
}

bool check_string(CompileState& state, int32_t type, const std::string& name) {
  return refuse_if(state, type != type_string, "String data type variable/argument expected here: '", name);
}

bool check_integer(CompileState& state, int32_t type, const std::string& name) {
  // Bit, Single and String are refused, and so is a constant, whose code is type_none.
  return refuse_if(state, !one_of(type, {type_short, type_integer, type_long, type_ushort, type_uinteger, type_ulong}),
                   "Any integer data type variable expected here: '", name);
}

bool check_integer_or_const(CompileState& state, int32_t type, const std::string& name) {
  // Only the type is tested: a constant passes whatever its value, so its range has to be checked
  // elsewhere.
  return refuse_if(
      state, !one_of(type, {type_none, type_short, type_integer, type_long, type_ushort, type_uinteger, type_ulong}),
      "Any integer data type variable or UShort constant expected here: '", name);
}

bool check_single(CompileState& state, int32_t type, const std::string& name) {
  return refuse_if(state, type != type_single, "Single data type variable expected here: '", name);
}

bool check_ulong(CompileState& state, int32_t type, const std::string& name) {
  // Signed and unsigned codes of one width are accepted alike, so a caller can't conclude from a
  // pass that the operand is unsigned.
  return refuse_if(state, !one_of(type, {type_long, type_ulong}), "ULong (Long) data type variable expected here: '",
                   name);
}

bool check_uinteger(CompileState& state, int32_t type, const std::string& name) {
  return refuse_if(state, !one_of(type, {type_integer, type_uinteger}),
                   "UInteger (Integer) data type variable expected here: '", name);
}

bool check_ushort(CompileState& state, int32_t type, const std::string& name) {
  return refuse_if(state, !one_of(type, {type_short, type_ushort}),
                   "UShort (Short) data type variable expected here: '", name);
}

bool check_not_bit(CompileState& state, int32_t type, const std::string& name) {
  return refuse_if(state, type == type_bit, "Bit data type variable can not be used here: '", name);
}

bool check_bit(CompileState& state, int32_t type, const std::string& name) {
  return refuse_if(state, type != type_bit, "Bit data type variable expected here: '", name);
}

bool check_variable(CompileState& state, int32_t type, const std::string& name) {
  if (type != type_none) return false;
  // Taken before check_name, which gets the state and may report by itself; report_error_once is
  // handed this earlier count.
  const int32_t shown = state.errors_shown;
  const bool valid_name = check_name(state, name, 1);
  // A well-formed name is taken for a variable that was never declared; anything else, such as a
  // literal, for the wrong kind of argument.
  report_error_once(
      state, shown,
      std::string(valid_name ? "Variable not declared: '" : "Variable argument expected here: '") + name + "'.");
  // Refused whichever message was chosen, and whether or not this call added one.
  return true;
}

bool check_constant(CompileState& state, int32_t type, const std::string& name) {
  return refuse_if(state, type != type_none, "Constant argument expected here: '", name);
}

}  // namespace corvanta
