/*
 * Emits the load and the call that print one value, choosing register and routine by its type. An
 * operand that the lookup does not know as a variable is first copied into a temporary, which
 * gives it a type and an address. Each call also sets the flags of the routine groups it depends
 * on, so that the library code gets requested.
 */
#include "print_value.h"

#include <initializer_list>

#include "compile_context.h"
#include "compiler_core/argument_checks.h"
#include "compiler_core/routine_group_flags.h"
#include "compiler_core/symbol_lookup.h"
#include "compiler_core/type_codes.h"
#include "operand_access.h"
#include "temporaries.h"
#include "typed_operations.h"

namespace corvanta {

namespace {

// One row per printable type: the register the routine expects its value in, the call, and the
// groups to request.
struct PrintCall {
  int32_t type;
  int32_t reg;
  const char* call;
  std::initializer_list<int32_t> flags;
};

using namespace routine_group;

// The Single print routine works through the Long print routine and the Single arithmetic.
constexpr int32_t kSingleFlags[] = {long_division,  single_subtraction, single_multiplication, single_to_long,
                                    long_to_single, long_print,         single_print};

// Returns a pointer into the table, which therefore has to be static. Single has no row and gives
// nullptr; emit_print_value handles it before asking.
const PrintCall* print_call(int32_t type) {
  static const PrintCall kCalls[] = {
      {type_bit, reg_e, "CALL P301", {bit_print}},
      {type_short, reg_e, "CALL P201", {short_division, short_print}},
      {type_ushort, reg_e, "CALL P211", {short_division, short_print}},
      {type_integer, reg_de, "CALL P101", {integer_division, integer_print}},
      {type_uinteger, reg_de, "CALL P111", {integer_division, integer_print}},
      {type_long, reg_bcde, "CALL P401", {long_division, long_print}},
      {type_ulong, reg_bcde, "CALL P411", {long_division, long_print}},
  };
  for (const PrintCall& call : kCalls)
    if (call.type == type) return &call;
  return nullptr;
}

}  // namespace

bool emit_print_value(CompileContext& c, const std::string& text) {
  // Drops the leading "#"; an empty text would make substr throw.
  std::string x = text.substr(1);
  if (lookup_variable(c, x, 1, 0) == type_none) {
    const int32_t t = operands_result_type(c, x);
    if (t == type_none) {
      // Called only for its report, since no type could be found for the operand.
      check_variable(c, type_none, x);
      return false;
    }
    const std::string temp = get_temp(c, t);
    if (temp.empty() || !assign_variable(c, temp, x)) return false;
    emit_debug_comment(c, temp + " = " + x);
    // Released before it is read, which works because no other temporary is taken before the load
    // below.
    release_temp(c, temp);
    x = temp;
  }
  c.routine_used_flags[routine_group::print_routines] = true;
  const Operand value = describe_operand(c, x);
  if (value.type == type_single) {
    if (!emit_load(c, type_single, reg_bcde, value)) return false;
    c.out.emit_instruction("CALL P501");
    for (int32_t flag : kSingleFlags) c.routine_used_flags[flag] = true;
    return true;
  }
  const PrintCall* call = print_call(value.type);
  if (!call) return true;
  if (!emit_load(c, value.type, call->reg, value)) return false;
  c.out.emit_instruction(call->call);
  for (int32_t flag : call->flags) c.routine_used_flags[flag] = true;
  return true;
}

}  // namespace corvanta
