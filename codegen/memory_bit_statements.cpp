/*
 * Emits the Z80 code of the memory, port, bit and math built-ins. Each one describes its operands,
 * refuses unsuitable types, loads what it needs into fixed registers, emits the operation and,
 * where there is a result, stores it. An operand of type_none is a constant: addresses, ports and
 * bit numbers of that kind go straight into the instruction instead of a register. A false return
 * means the statement was refused, and instructions emitted before that are not taken back here.
 */
#include "memory_bit_statements.h"

#include <array>

#include "compile_context.h"
#include "compiler_core/argument_checks.h"
#include "compiler_core/compile_errors.h"
#include "compiler_core/constant_checks.h"
#include "compiler_core/routine_group_flags.h"
#include "compiler_core/type_codes.h"
#include "foundation/number_texts.h"
#include "operand_access.h"

namespace corvanta {

namespace {

void emit(CompileContext& c, const std::string& text) { c.out.emit_instruction(text); }
void emit_all(CompileContext& c, std::initializer_list<const char*> lines) {
  for (const char* line : lines) emit(c, line);
}

std::string hex2_operand(int32_t v) { return hex2_asm(v) + "H"; }

// Neither a Bit nor a Single: the operands of memory, port and bit built-ins.
bool refuses_bit_or_single(CompileContext& c, const Operand& x) {
  // True means refused, the reverse of the helpers below, which return false on failure.
  return check_not_bit(c, x.type, x.text) || check_not_single(c, x.type, x.text);
}

// A constant address or port as its unsigned value; false after the constant check's report.
bool uinteger_value(CompileContext& c, const std::string& text, int32_t& value) {
  std::string checked = text;
  if (!check_uinteger_const(c, checked)) return false;
  value = static_cast<int32_t>(checked_const_value(checked));
  return true;
}

// The bit number of the bit built-ins. A variable number becomes a mask in C (only that bit
// set, or for ResetBit only that bit clear); a constant one must be 0..7.
struct BitNumber {
  bool variable = false;
  int32_t n = 0;
  // Only meaningful for a constant number: with variable set, n stays 0 and the mask is in C at
  // run time. For n = 5 this is 32.
  int32_t mask() const { return 1 << n; }
};

bool take_bit_number(CompileContext& c, const std::string& text, bool reset_mask, BitNumber& bit) {
  const Operand n = describe_operand(c, text);
  if (refuses_bit_or_single(c, n)) return false;
  if (n.type != type_none) {
    if (!emit_load(c, type_ushort, reg_b, n)) return false;
    // Both starts prepare A and the carry for the loop: A = 0FFH with carry clear, or A = 0 with
    // carry set. RLA runs B + 1 times, since JP P repeats until DEC B goes below zero, and DEC B
    // leaves the carry alone. For B = 3 the result is 08H, or 0F7H for the reset mask. The jump
    // goes back over two one-byte instructions to RLA. The range isn't checked at run time; 8
    // leaves the single set bit in the carry and gives mask 0.
    if (reset_mask) emit(c, "OR 0FFH");
    else emit_all(c, {"XOR A", "SCF"});
    emit_all(c, {"RLA", "DEC B", "JP P,$-1-1", "LD C,A"});
    bit.variable = true;
    return true;
  }
  std::string checked = text;
  if (!check_short_const(c, checked)) return false;
  bit.n = static_cast<int32_t>(checked_const_value(checked));
  if (bit.n > 7) return report_error(c, "Incorrect bit number.");
  return true;
}

// The bit number, then the variable whose bit is used: a Short or UShort (a String's first
// byte counts), loaded into reg. `use` names the built-in in the message ("SetBit statement").
bool take_bit_operands(CompileContext& c, const std::string& bit_text, const std::string& variable,
                       const std::string& use, bool reset_mask, int32_t reg, BitNumber& bit, Operand& v) {
  // The number has to come first: building its mask uses A, B and C, which would destroy a
  // variable already loaded into A or B.
  if (!take_bit_number(c, bit_text, reset_mask, bit)) return false;
  v = describe_operand(c, variable);
  if (signed_type(v.type) != type_short)
    return report_error(c, "The second argument of " + use + " must be Short or UShort data type variable.");
  return emit_load(c, type_short, reg, v);
}

bool change_bit(CompileContext& c, const std::string& statement, const std::string& bit_text,
                const std::string& variable, const char* op) {
  BitNumber bit;
  Operand v;
  // The statement name also picks the mask's form, so it must match this spelling. For a constant
  // bit 3, SetBit and InvertBit use 8 and ResetBit uses 255 - 8 = 247; a variable number has its
  // mask in C already in the right form.
  const bool reset = statement == "ResetBit";
  if (!take_bit_operands(c, bit_text, variable, statement + " statement", reset, reg_a, bit, v)) return false;
  const int32_t mask = reset ? 255 - bit.mask() : bit.mask();
  emit(c, std::string(op) + " " + (bit.variable ? "C" : hex2_operand(mask)));
  emit_store(c, type_short, v.address, type_short, reg_a);
  return true;
}

}  // namespace

bool compile_peek(CompileContext& c, const std::string& result, const std::string& address) {
  const Operand r = describe_operand(c, result);
  const Operand x = describe_operand(c, address);
  if (check_variable(c, r.type, r.text) || refuses_bit_or_single(c, r) || refuses_bit_or_single(c, x)) return false;
  if (x.type != type_none) {
    if (!emit_load(c, type_uinteger, reg_de, x)) return false;
    emit(c, "LD A,(DE)");
  } else {
    int32_t value = 0;
    if (!uinteger_value(c, address, value)) return false;
    emit(c, "LD A,(" + hex4_asm(value) + "H)");
  }
  emit_store(c, r.type, r.address, type_ushort, reg_a);
  return true;
}

bool compile_poke(CompileContext& c, const std::string& address, const std::string& value) {
  const Operand x = describe_operand(c, address);
  const Operand v = describe_operand(c, value);
  if (refuses_bit_or_single(c, x) || refuses_bit_or_single(c, v)) return false;
  int32_t fixed = 0;
  if (x.type != type_none) {
    if (!emit_load(c, type_uinteger, reg_de, x)) return false;
    // From here until LD (DE),A the address exists only in DE.
    c.preserve_de = 1;  // an element address computed for the value keeps DE
  } else if (!uinteger_value(c, address, fixed)) {
    return false;
  }
  if (!emit_load(c, type_ushort, reg_a, v)) return false;
  emit(c, x.type != type_none ? "LD (DE),A" : "LD (" + hex4_asm(fixed) + "H),A");
  return true;
}

bool compile_get(CompileContext& c, const std::string& result, const std::string& port) {
  const Operand r = describe_operand(c, result);
  if (check_variable(c, r.type, r.text) || refuses_bit_or_single(c, r)) return false;
  const Operand p = describe_operand(c, port);
  int32_t n = 0;
  // The port number is part of the IN instruction as one byte, so it must be a constant, and the
  // 16-bit check alone is not enough: values above 255 are refused below.
  if (check_constant(c, p.type, p.text) || !uinteger_value(c, port, n)) return false;
  if (n > 255) return report_error(c, "Incorrect input port number.");
  emit(c, "IN A,(" + hex2_operand(n) + ")");
  emit_store(c, r.type, r.address, type_ushort, reg_a);
  return true;
}

bool compile_put(CompileContext& c, const std::string& port, const std::string& value) {
  const Operand p = describe_operand(c, port);
  const Operand v = describe_operand(c, value);
  int32_t n = 0;
  if (check_constant(c, p.type, p.text) || refuses_bit_or_single(c, v) || !uinteger_value(c, port, n)) return false;
  if (n > 255) return report_error(c, "Incorrect output port number.");
  if (!emit_load(c, type_ushort, reg_a, v)) return false;
  emit(c, "OUT (" + hex2_operand(n) + "),A");
  return true;
}

bool compile_setbit(CompileContext& c, const std::string& bit, const std::string& variable) {
  return change_bit(c, "SetBit", bit, variable, "OR");
}

bool compile_resetbit(CompileContext& c, const std::string& bit, const std::string& variable) {
  return change_bit(c, "ResetBit", bit, variable, "AND");
}

bool compile_invertbit(CompileContext& c, const std::string& bit, const std::string& variable) {
  return change_bit(c, "InvertBit", bit, variable, "XOR");
}

bool compile_testbit(CompileContext& c, const std::string& result, const std::string& bit_text,
                     const std::string& variable) {
  BitNumber bit;
  Operand v;
  if (!take_bit_operands(c, bit_text, variable, "TestBit function", false, reg_a, bit, v)) return false;
  emit(c, "AND " + (bit.variable ? std::string("C") : hex2_operand(bit.mask())));
  // Turns the AND result into 0 or 0FFH. A set bit jumps three bytes ahead to LD A,0FFH; otherwise
  // XOR A clears A and sets the zero flag, so JR Z is taken and skips that load. The jump
  // distances are byte counts and must follow a change of the instructions between.
  emit_all(c, {"JR NZ,$+2+3", "XOR A", "JR Z,$+2+2", "LD A,0FFH"});
  const Operand r = describe_operand(c, result);
  if (r.type != type_bit) return report_error(c, "The result of TestBit function must be Bit data type variable.");
  emit_store(c, type_bit, r.address, type_bit, reg_a);
  return true;
}

bool compile_makebit(CompileContext& c, const std::string& bit_text, const std::string& variable,
                     const std::string& value) {
  BitNumber bit;
  Operand v;
  if (!take_bit_operands(c, bit_text, variable, "MakeBit statement", false, reg_b, bit, v)) return false;
  const Operand b = describe_operand(c, value);
  if (b.type != type_bit && b.type != type_none)
    return report_error(c, "The third argument of MakeBit statement must be Bit data type variable or constant.");
  if (!emit_load(c, type_bit, reg_a, b)) return false;
  if (bit.variable) {
    // A holds the new bit value, B the variable and C the mask with only the chosen bit set. Zero
    // falls through to AND with the inverted mask; nonzero skips six bytes to the OR. Both paths
    // leave the new byte in A for the store below.
    emit_all(c, {"OR A", "JR NZ,$+2+6", "LD A,C", "XOR 0FFH", "AND B", "JR $+2+2", "LD A,C", "OR B"});
  } else {
    const std::string n = std::to_string(bit.n);
    // Same choice for a fixed bit: nonzero skips the two-byte RES and the two-byte JR to reach
    // SET, and both paths meet at LD A,B.
    emit_all(c, {"OR A", "JR NZ,$+2+4"});
    emit(c, "RES " + n + ",B");
    emit(c, "JR $+2+2");
    emit(c, "SET " + n + ",B");
    emit(c, "LD A,B");
  }
  emit_store(c, type_short, v.address, type_short, reg_a);
  return true;
}

bool compile_math_function(CompileContext& c, const std::string& result, const std::string& name,
                           const std::string& operand) {
  // The position gives the routine label, Sqr calling F001 and Log F007, so the order must match
  // the routines.
  static constexpr std::array<const char*, 7> kNames = {"Sqr", "Sin", "Cos", "Tan", "Exp", "Ln", "Log"};
  const Operand r = describe_operand(c, result);
  const Operand x = describe_operand(c, operand);
  if (check_variable(c, r.type, r.text) || check_not_bit(c, r.type, r.text) || check_not_bit(c, x.type, x.text))
    return false;
  if (!emit_load(c, type_single, reg_bcde, x)) return false;
  // The four bytes of the Single are passed on the stack. The caller drops them after the call
  // with two POP HL, which leave BC and DE untouched because the result is stored from there.
  emit_all(c, {"PUSH BC", "PUSH DE"});
  c.routine_used_flags[routine_group::math_functions] = true;
  for (size_t k = 0; k < kNames.size(); ++k)
    if (name == kNames[k]) emit(c, "CALL F00" + std::to_string(k + 1));
  emit_all(c, {"POP HL", "POP HL"});
  emit_store(c, r.type, r.address, type_single, reg_bcde);
  return true;
}

bool compile_pointer(CompileContext& c) { return report_error(c, "Pointer function not yet implemented."); }

}  // namespace corvanta
