/*
 * Emits the Z80 instructions that carry typed values between constants, variables, array elements
 * and registers. A byte travels in one register, a word in a pair, and a four-byte value in BCDE
 * with the high word in BC. An address below kElementAddressScale is an IX offset; a larger one
 * packs an array base with its index variable, which emit_element_address turns into a pointer in
 * HL. assign_variable resolves both names and applies the Bit rules, then emit_copy_value pairs
 * emit_load with emit_store. Conversions to and from Single are library calls, whose request flags
 * are set beside each call.
 */
#include "operand_access.h"

#include "compile_context.h"
#include "compiler_core/argument_checks.h"
#include "compiler_core/compile_errors.h"
#include "compiler_core/constant_checks.h"
#include "compiler_core/routine_group_flags.h"
#include "compiler_core/symbol_lookup.h"
#include "compiler_core/type_codes.h"
#include "foundation/number_texts.h"

namespace corvanta {

namespace {

bool is_byte_type(int32_t t) { return t == type_bit || t == type_short || t == type_ushort; }
bool is_word_type(int32_t t) { return t == type_integer || t == type_uinteger; }
bool is_quad_type(int32_t t) { return t == type_long || t == type_single || t == type_ulong; }

std::string reg_name(int32_t reg) {
  switch (reg) {
    case reg_a: return "A";
    case reg_b: return "B";
    case reg_c: return "C";
    case reg_e: return "E";
    case reg_l: return "L";
    case reg_bc: return "BC";
    case reg_de: return "DE";
    case reg_hl: return "HL";
    default: return "";
  }
}
// Pair names put the high register first, so "DE" splits into D and E. Use these with pair codes
// only: reg_bcde has an empty name, on which low_of throws std::out_of_range.
std::string high_of(int32_t pair) { return reg_name(pair).substr(0, 1); }
std::string low_of(int32_t pair) { return reg_name(pair).substr(1, 1); }

std::string displacement(int64_t m) { return hex2_asm(static_cast<int32_t>(m)) + "H"; }
std::string hex2_operand(uint32_t v) { return hex2_asm(static_cast<int32_t>(v)) + "H"; }
// The mask keeps the low 16 bits, so -2 becomes the word FFFE.
std::string hex4_operand(uint32_t v) { return hex4_asm(static_cast<int32_t>(v & 0xFFFF)) + "H"; }

void emit(CompileContext& c, const std::string& text) { c.out.emit_instruction(text); }

// The constant check of a type, leaving the unsigned value; false after its report.
bool constant_value(CompileContext& c, int32_t type, const std::string& text, uint32_t& value) {
  std::string checked = text;
  bool ok = false;
  switch (type) {
    case type_bit: ok = check_bit_const(c, checked); break;
    case type_short: ok = check_short_const(c, checked); break;
    case type_ushort: ok = check_ushort_const(c, checked); break;
    case type_integer: ok = check_integer_const(c, checked); break;
    case type_uinteger: ok = check_uinteger_const(c, checked); break;
    case type_long: ok = check_long_const(c, checked); break;
    case type_ulong: ok = check_ulong_const(c, checked); break;
    case type_single: ok = check_single_const(c, checked); break;
    default: return false;
  }
  if (!ok) return false;
  value = static_cast<uint32_t>(checked_const_value(checked));
  return true;
}

// Reads the byte at the source address into r. Elements are scaled by the source type s, since
// that sets their spacing; when s is wider than t, the low byte is read because it is stored
// first. HL is overwritten for elements and for far variables.
bool load_byte(CompileContext& c, int32_t t, int32_t r, int32_t s, const std::string& x, int64_t a) {
  const std::string rn = reg_name(r);
  if (s == type_none) {
    uint32_t v = 0;
    if (!constant_value(c, t, x, v)) return false;
    emit(c, v == 0 && r == reg_a ? "XOR A" : "LD " + rn + "," + hex2_operand(v));
  } else if (a >= kElementAddressScale) {
    emit_element_address(c, s, a);
    emit(c, "LD " + rn + ",(HL)");
  } else if (r == reg_a) {
    // A is the one byte register the Z80 loads from an absolute address, so distance from IX does
    // not matter here.
    emit(c, "LD A,(" + absolute_operand(c, a) + ")");
  } else if (a >= -126) {
    // An IX displacement is a signed byte, so it cannot reach far variables; offsets below -126 go
    // through HL.
    emit(c, "LD " + rn + ",(IX-" + displacement(-a) + ")");
  } else {
    emit(c, "LD HL," + absolute_operand(c, a));
    emit(c, "LD " + rn + ",(HL)");
  }
  return true;
}

bool load_word(CompileContext& c, int32_t t, int32_t r, int32_t s, const std::string& x, int64_t a) {
  const std::string h = high_of(r), l = low_of(r);
  if (s == type_none) {
    uint32_t v = 0;
    if (!constant_value(c, t, x, v)) return false;
    emit(c, "LD " + reg_name(r) + "," + hex4_operand(v));
  } else if (s == type_ushort) {
    // Adding 3 turns a pair code into the code of its low register, as reg_hl (-7) becomes reg_l
    // (-4). This depends on the numbering of RegisterCode.
    load_byte(c, type_ushort, r + 3, s, x, a);
    emit(c, "LD " + h + ",00H");
  } else if (s == type_short) {
    load_byte(c, type_short, reg_a, s, x, a);
    // RLCA moves the sign bit into carry and SBC A,A spreads it over the byte: FBH (-5) gets the
    // high byte FFH, 05H gets 00H.
    for (const std::string& line : {"LD " + l + ",A", std::string("RLCA"), std::string("SBC A,A"), "LD " + h + ",A"})
      emit(c, line);
  } else if (a < kElementAddressScale) {
    emit(c, "LD " + reg_name(r) + ",(" + absolute_operand(c, a) + ")");
  } else {
    emit_element_address(c, s, a);
    if (r == reg_hl) {
      // HL is both pointer and destination here, so the low byte waits in A until the high byte
      // has been read.
      for (const char* line : {"LD A,(HL)", "INC HL", "LD H,(HL)", "LD L,A"}) emit(c, line);
    } else {
      emit(c, "LD " + l + ",(HL)");
      emit(c, "INC HL");
      emit(c, "LD " + h + ",(HL)");
    }
  }
  return true;
}

bool load_quad(CompileContext& c, int32_t t, int32_t s, const std::string& x, int64_t a) {
  if (s == type_none) {
    uint32_t v = 0;
    if (!constant_value(c, t, x, v)) return false;
    emit(c, "LD BC," + hex4_operand(v >> 16));
    emit(c, "LD DE," + hex4_operand(v & 0xFFFF));
    // The constant was already checked as type t, so the Single conversions below must not run on
    // it.
    return true;
  }
  if (s == type_ushort) {
    load_byte(c, type_ushort, reg_e, s, x, a);
    emit(c, "LD BC,0000H");
    emit(c, "LD D,C");
  } else if (s == type_short) {
    load_byte(c, type_short, reg_a, s, x, a);
    // E takes the value and the spread sign bit fills D, C and B.
    for (const char* line : {"LD E,A", "RLCA", "SBC A,A", "LD D,A", "LD C,A", "LD B,A"}) emit(c, line);
  } else if (s == type_uinteger) {
    load_word(c, type_uinteger, reg_de, s, x, a);
    emit(c, "LD BC,0000H");
  } else if (s == type_integer) {
    load_word(c, type_integer, reg_de, s, x, a);
    for (const char* line : {"LD A,D", "RLCA", "SBC A,A", "LD C,A", "LD B,A"}) emit(c, line);
  } else if (a < kElementAddressScale) {
    emit(c, "LD DE,(" + absolute_operand(c, a) + ")");
    emit(c, "LD BC,(" + absolute_operand(c, a + 2) + ")");
  } else {
    emit_element_address(c, s, a);
    for (const char* line : {"LD E,(HL)", "INC HL", "LD D,(HL)", "INC HL", "LD C,(HL)", "INC HL", "LD B,(HL)"})
      emit(c, line);
  }
  // Conversion comes last because the routines need the widened value in BCDE. Narrower unsigned
  // sources were zero-extended and cannot look negative, so only ULong needs X111.
  if (s == type_single && t != type_single) {
    c.routine_used_flags[routine_group::single_to_long] = true;
    emit(c, "CALL X001");
  } else if (t == type_single && s != type_single) {
    c.routine_used_flags[routine_group::long_to_single] = true;
    emit(c, s == type_ulong ? "CALL X111" : "CALL X101");
  }
  return true;
}

void store_byte(CompileContext& c, int32_t t, int64_t a, int32_t r) {
  const std::string rn = reg_name(r);
  if (a >= kElementAddressScale) {
    // The address calculation overwrites DE and HL, so a value in E or L moves to A first. A, B
    // and C come through it unchanged.
    if (r == reg_e || r == reg_l) {
      emit(c, "LD A," + rn);
      emit_element_address(c, t, a);
      emit(c, "LD (HL),A");
    } else {
      emit_element_address(c, t, a);
      emit(c, "LD (HL)," + rn);
    }
  } else if (r == reg_a) {
    emit(c, "LD (" + absolute_operand(c, a) + "),A");
  } else if (a >= -126) {
    emit(c, "LD (IX-" + displacement(-a) + ")," + rn);
  } else if (r != reg_l) {
    emit(c, "LD HL," + absolute_operand(c, a));
    emit(c, "LD (HL)," + rn);
  } else {
    // Loading HL with the address would destroy the value in L, so it is stored through A.
    emit(c, "LD A,L");
    emit(c, "LD (" + absolute_operand(c, a) + "),A");
  }
}

void store_word(CompileContext& c, int32_t t, int64_t a, int32_t r) {
  if (a < kElementAddressScale) {
    emit(c, "LD (" + absolute_operand(c, a) + ")," + reg_name(r));
    return;
  }
  // BC is the pair that the address calculation leaves alone, so an element store brings the word
  // there first and loses the old BC.
  if (r != reg_bc) {
    emit(c, "LD C," + low_of(r));
    emit(c, "LD B," + high_of(r));
  }
  emit_element_address(c, t, a);
  for (const char* line : {"LD (HL),C", "INC HL", "LD (HL),B"}) emit(c, line);
}

void store_quad(CompileContext& c, int32_t t, int64_t a) {
  if (a < kElementAddressScale) {
    emit(c, "LD (" + absolute_operand(c, a) + "),DE");
    emit(c, "LD (" + absolute_operand(c, a + 2) + "),BC");
    return;
  }
  // DE holds the low word, so the address calculation must save and restore it. The flag is
  // cleared at once, or later address calculations would push DE as well.
  c.preserve_de = 1;
  emit_element_address(c, t, a);
  c.preserve_de = 0;
  for (const char* line : {"LD (HL),E", "INC HL", "LD (HL),D", "INC HL", "LD (HL),C", "INC HL", "LD (HL),B"})
    emit(c, line);
}

// The register a value of the type travels in for a plain copy.
int32_t copy_register(int32_t type) {
  // A and BC both load and store at absolute addresses, and both survive the address calculation
  // of an element destination.
  if (is_byte_type(type)) return reg_a;
  if (is_word_type(type)) return reg_bc;
  return reg_bcde;
}

}  // namespace

Operand describe_operand(CompileContext& c, const std::string& text) {
  Operand operand{text, lookup_variable(c, text, 1, 0), 0};
  // lookup_variable leaves the address in the context, so it is read before another lookup can
  // replace it.
  operand.address = c.lookup_address;
  return operand;
}

bool is_numeric_type(int32_t type) {
  // A range test, so it depends on the numbering of the type codes within the signed and the
  // unsigned block.
  return (type >= type_short && type <= type_single) || (type >= type_ushort && type <= type_ulong);
}

// Refuses constants, Bit, Single and array elements.
bool is_plain_integer_operand(int32_t type, int64_t address) {
  return (type == type_short || type == type_integer || type == type_long || type == type_ushort ||
          type == type_uinteger || type == type_ulong) &&
         address < kElementAddressScale;
}

std::string absolute_operand(const CompileContext& c, int64_t offset) {
  // The sum wraps to 16 bits. With ix_base at FF00H, offset -2 gives FEFEH.
  return hex4_asm(static_cast<int32_t>((c.ix_base + offset) & 0xFFFF)) + "H";
}

// Leaves base + index * element size in HL. The remainder of encoded is the index variable's
// distance below IX and the quotient is the array base's distance, both held as positive numbers.
// DE is overwritten unless preserve_de is 1; A and BC are untouched. A type without a size emits
// nothing.
void emit_element_address(CompileContext& c, int32_t type, int64_t encoded) {
  const int32_t element_size = is_byte_type(type) ? 1 : is_word_type(type) ? 2 : is_quad_type(type) ? 4 : 0;
  if (element_size == 0) return;
  const int64_t i = encoded % kElementAddressScale;
  const int64_t b = encoded / kElementAddressScale;
  const int32_t index_type = signed_type(type_at_address(c, -i));
  // A byte index gets a zero high byte, so it counts from 0 to 255.
  const bool byte_index = index_type == type_short;
  if (c.preserve_de == 1) emit(c, "PUSH DE");
  if (i > 126) {
    emit(c, "LD HL," + absolute_operand(c, -i));
    emit(c, "LD E,(HL)");
    if (byte_index) {
      emit(c, "LD D,00H");
    } else {
      emit(c, "INC HL");
      emit(c, "LD D,(HL)");
    }
    // Scaling uses ADD HL,HL, so the index moves to HL; single-byte elements need no scaling and
    // keep it in DE.
    if (element_size > 1) emit(c, "EX DE,HL");
  } else if (element_size == 1) {
    emit(c, "LD E,(IX-" + displacement(i) + ")");
    emit(c, byte_index ? "LD D,00H" : "LD D,(IX-" + displacement(i - 1) + ")");
  } else {
    emit(c, "LD L,(IX-" + displacement(i) + ")");
    emit(c, byte_index ? "LD H,00H" : "LD H,(IX-" + displacement(i - 1) + ")");
  }
  // One doubling for words, two for four-byte types: index 3 becomes 6, then 12.
  for (int32_t doubling = 1; doubling < element_size; doubling *= 2) emit(c, "ADD HL,HL");
  if (element_size > 1) emit(c, "EX DE,HL");
  emit(c, "LD HL," + absolute_operand(c, -b));
  emit(c, "ADD HL,DE");
  if (c.preserve_de == 1) emit(c, "POP DE");
}

// Register r counts only for byte and word types; four-byte values arrive in BCDE. A type of no
// size emits nothing and still returns true.
bool emit_load(CompileContext& c, int32_t t, int32_t r, int32_t s, const std::string& x, int64_t a) {
  bool ok = true;
  if (is_byte_type(t)) ok = load_byte(c, t, r, s, x, a);
  else if (is_word_type(t)) ok = load_word(c, t, r, s, x, a);
  else if (is_quad_type(t)) ok = load_quad(c, t, s, x, a);
  // preserve_de covers a single load, so a caller sets it again before each load that must keep
  // DE.
  c.preserve_de = 0;
  return ok;
}

bool emit_load(CompileContext& c, int32_t dest_type, int32_t reg, const Operand& source) {
  return emit_load(c, dest_type, reg, source.type, source.text, source.address);
}

// Stores a value of type v, held in r, into a destination of type t. Four-byte values are taken
// from BCDE whatever r says.
void emit_store(CompileContext& c, int32_t t, int64_t a, int32_t v, int32_t r) {
  if (is_byte_type(v)) {
    if (v == t || t == type_short || t == type_ushort) {
      store_byte(c, t, a, r);
      return;
    }
    if (!is_word_type(t) && !is_quad_type(t)) return;
    if (r != reg_e) emit(c, "LD E," + reg_name(r));
    emit(c, "LD D,00H");
    if (is_word_type(t)) {
      store_word(c, t, a, reg_de);
      return;
    }
    // D was just set to zero, so copying it clears the upper word.
    emit(c, "LD C,D");
    emit(c, "LD B,D");
    if (t == type_single) {
      c.routine_used_flags[routine_group::long_to_single] = true;
      emit(c, "CALL X101");
    }
    store_quad(c, t, a);
  } else if (is_word_type(v)) {
    store_word(c, t, a, r);
  } else if (is_quad_type(v)) {
    if (v != t) {
      if (v == type_single) {
        c.routine_used_flags[routine_group::single_to_long] = true;
        emit(c, "CALL X001");
      } else if (t == type_single) {
        c.routine_used_flags[routine_group::long_to_single] = true;
        emit(c, v == type_ulong ? "CALL X111" : "CALL X101");
      }
      // Narrowing keeps the low part: 00012345H stores 45H from E into a byte type, or 2345H from
      // DE into a word.
      if (t == type_short || t == type_ushort) store_byte(c, t, a, reg_e);
      else if (is_word_type(t)) store_word(c, t, a, reg_de);
      else if (is_quad_type(t)) store_quad(c, t, a);
      return;
    }
    store_quad(c, t, a);
  }
}

bool emit_copy_value(CompileContext& c, int32_t t, int64_t a, const Operand& s) {
  // Same type and address means source and destination are one variable, so no code is needed.
  if (t == s.type && a == s.address) return true;
  if (s.type == type_none || s.type == t) {
    if (!is_byte_type(t) && !is_word_type(t) && !is_quad_type(t)) return true;
    const int32_t reg = copy_register(t);
    if (!emit_load(c, t, reg, s)) return false;
    emit_store(c, t, a, t, reg);
    return true;
  }
  // A Single has to become a Long before it can be cut down; the store then takes the part that
  // fits the destination.
  if (s.type == type_single) {
    if (!emit_load(c, type_long, reg_bcde, s)) return false;
    emit_store(c, t, a, type_long, reg_bcde);
    return true;
  }
  if (t == type_single || is_quad_type(t)) {
    // The load already converts to t, so the store is told the value has type t and does not
    // convert again.
    if (!emit_load(c, t, reg_bcde, s)) return false;
    emit_store(c, t, a, t, reg_bcde);
  } else if (is_word_type(t)) {
    if (!emit_load(c, t, reg_de, s)) return false;
    emit_store(c, t, a, t, reg_de);
  } else if (t == type_short || t == type_ushort) {
    if (!emit_load(c, t, reg_e, s)) return false;
    emit_store(c, t, a, t, reg_e);
  }
  return true;
}

bool assign_variable(CompileContext& c, const std::string& destination, const std::string& source,
                     const std::string& destination_scope, const std::string& source_scope) {
  // Each name is looked up in its own scope by switching current_scope for a moment. It is
  // restored before the checks, so the early returns cannot leave the wrong scope behind.
  const std::string scope = c.current_scope;
  if (!destination_scope.empty()) c.current_scope = destination_scope;
  const Operand d = describe_operand(c, destination);
  c.current_scope = source_scope.empty() ? scope : source_scope;
  const Operand s = describe_operand(c, source);
  c.current_scope = scope;
  // A true result from check_variable means the destination is refused.
  if (check_variable(c, d.type, destination)) return false;
  // A constant has type_none and passes here; the load then checks that it fits a Bit.
  if (d.type == type_bit && s.type != type_bit && s.type != type_none)
    return report_error(c, "Variable '" + source + "' can not be assigned to Bit variable.");
  if (d.type != type_bit && s.type == type_bit)
    return report_error(c, "Bit variable can not be assigned to variable '" + destination + "'.");
  return emit_copy_value(c, d.type, d.address, s);
}

}  // namespace corvanta
