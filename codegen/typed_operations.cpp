/*
 * Generates Z80 instructions for one typed operation at a time: arithmetic, comparison with a
 * conditional jump, Not, bitwise logic and shifts. An operation describes its operands, checks
 * their types, settles on one type to work in, loads the values into the registers that type uses,
 * emits the code and stores the result. Messages, output, used-routine flags and temporaries go
 * through the shared CompileContext, so the order of calls is the order of the emitted code.
 * Functions that return bool give false when a check, a load or an assignment failed, and the
 * caller must then stop.
 */
#include "typed_operations.h"

#include <algorithm>
#include <cmath>

#include "compile_context.h"
#include "compiler_core/argument_checks.h"
#include "compiler_core/compile_errors.h"
#include "compiler_core/constant_checks.h"
#include "compiler_core/name_rules.h"
#include "compiler_core/routine_group_flags.h"
#include "compiler_core/symbol_lookup.h"
#include "compiler_core/type_codes.h"
#include "expression_compiler.h"
#include "foundation/plain_text.h"
#include "foundation/real_numbers.h"
#include "operand_access.h"
#include "string_emitters.h"
#include "temporaries.h"

namespace corvanta {

namespace {

void emit(CompileContext& c, const std::string& text) { c.out.emit_instruction(text); }
void emit_all(CompileContext& c, std::initializer_list<const char*> lines) {
  for (const char* line : lines) emit(c, line);
}

// The comparison as the user wrote it: a condition's "=" and "<>" reach here as "==" and "!=",
// which an assignment's own comparison keeps when the line holds them; a side read from a
// Function's result variable is its call.
std::string comparison_as_written(const CompileContext& c, const std::string& a_operand, const std::string& op,
                                  const std::string& b_operand) {
  const std::string a = operand_as_written(c, a_operand);
  const std::string b = operand_as_written(c, b_operand);
  const std::string internal = a + " " + op + " " + b;
  if (op != "==" && op != "!=") return internal;
  // The line number is checked before the line is read. An internal "a == b" is shown as "a = b"
  // unless the current source line itself holds "a == b".
  const int32_t n = c.current_line;
  if (n >= 1 && n <= c.source_line_count() && c.line(n).xlinija.find(internal) != std::string::npos) return internal;
  return a + (op == "==" ? " = " : " <> ") + b;
}

// Folds an unsigned type onto the signed one of the same width, so that widths can be compared
// with std::max. The way back to unsigned, used further down, is to add 10 to the code.
int32_t size_class(int32_t type) { return signed_type(type); }
bool is_unsigned(int32_t type) { return type == type_ushort || type == type_uinteger || type == type_ulong; }

// Gives a constant the narrowest type that holds it, and an unsigned one whenever it is not
// negative: 5 and 200 are UShort, 300 is UInteger, 70000 is ULong, while -5 is Short, -200 Integer
// and -40000 Long. Callers try a variable lookup first and come here when that finds nothing.
int32_t constant_type(CompileState& c, const std::string& word) {
  const std::string text = resolve_const_text(c, word);
  // A decimal constant needs the real-number reader: the integer one has no point and fails on
  // every such word. A string constant holding a point stays a string.
  if (text.find('.') != std::string::npos) {
    // The resolver takes its argument by reference, hence the copy of the const word.
    std::string string_value = word;
    if (resolve_string_argument(c, string_value) > 0) return type_none;
    return parse_real_value(text) < invalid_real ? type_single : type_none;
  }
  const double v = parse_signed_real(text);
  // Whole numbers from 4294967296 up to this limit pass here but match none of the ranges below,
  // so they end as type_none too.
  if (v >= 1e10) return type_none;
  if (v != std::floor(v)) return type_none;
  if (v >= 0 && v <= 255) return type_ushort;
  if (v >= -128 && v < 0) return type_short;
  if (v >= 256 && v <= 65535) return type_uinteger;
  if (v >= -32768 && v < -128) return type_integer;
  if (v >= 65536 && v <= 4294967295.0) return type_ulong;
  if (v >= -2147483648.0 && v < -32768) return type_long;
  return type_none;
}

// Loads of the Integer work types put b in DE first and keep it while a goes to HL.
bool load_word_pair(CompileContext& c, int32_t w, const Operand& a, const Operand& b) {
  if (!emit_load(c, w, reg_de, b)) return false;
  c.preserve_de = 1;
  return emit_load(c, w, reg_hl, a);
}

// Leaves a on the stack and b in BCDE. BC is pushed before DE, so the DE half of a is on top; the
// routines called after this load depend on that order, and nothing in this function takes the
// four bytes off again.
bool load_quad_pair(CompileContext& c, int32_t w, const Operand& a, const Operand& b) {
  if (!emit_load(c, w, reg_bcde, a)) return false;
  emit_all(c, {"PUSH BC", "PUSH DE"});
  return emit_load(c, w, reg_bcde, b);
}

// One table row: up to four instructions, the unused places being null, and the group to mark when
// one of them is a CALL.
struct ArithCode {
  const char* lines[4];
  int32_t flag;  // the routine group it calls, 0 for none
};

// The code of one operator in one work type: lines, routine flag and result register.
bool arith_code(CompileContext& c, int32_t w, const std::string& op, int32_t& result_reg) {
  using namespace routine_group;
  // The position of the operator in this string is the row index in the tables below, so their
  // rows must keep the order + - * / %.
  static const std::string ops = "+-*/%";
  const size_t k = ops.find(op);
  // The size test is needed because find also accepts an empty string, at position 0, and a run
  // such as "+-". An operator that is not listed emits nothing and still returns true.
  if (op.size() != 1 || k == std::string::npos) return true;
  // On entry a is in A and b in L. D01 leaves the quotient in A and the remainder in H, which is
  // why % needs one more move than division.
  static const ArithCode kShort[] = {{{"ADD A,L"}, 0},
                                     {{"SUB L"}, 0},
                                     {{"CALL M01", "LD A,L"}, short_multiplication},
                                     {{"CALL D01"}, short_division},
                                     {{"CALL D01", "LD A,H"}, short_division}};
  // D11 takes the dividend in L and the divisor in H. L must be copied to H before A overwrites
  // it, or b would be lost. The quotient comes back in L and the remainder in H.
  static const ArithCode kUShort[] = {{{"ADD A,L"}, 0},
                                      {{"SUB L"}, 0},
                                      {{"CALL M01", "LD A,L"}, short_multiplication},
                                      {{"LD H,L", "LD L,A", "CALL D11", "LD A,L"}, short_division},
                                      {{"LD H,L", "LD L,A", "CALL D11", "LD A,H"}, short_division}};
  // Here a is in HL and b in DE. ADC and SBC include the carry, so OR A clears it first; without
  // that the result could be off by one. Division leaves the remainder in DE, and EX DE,HL brings
  // it to the result register.
  static const ArithCode kInteger[] = {{{"OR A", "ADC HL,DE"}, 0},
                                       {{"OR A", "SBC HL,DE"}, 0},
                                       {{"CALL M001"}, integer_multiplication},
                                       {{"CALL D001"}, integer_division},
                                       {{"CALL D001", "EX DE,HL"}, integer_division}};
  static const ArithCode kUInteger[] = {{{"ADD HL,DE"}, 0},
                                        {{"OR A", "SBC HL,DE"}, 0},
                                        {{"CALL M001"}, integer_multiplication},
                                        {{"CALL D011"}, integer_division},
                                        {{"CALL D011", "EX DE,HL"}, integer_division}};
  // S101 subtracts with the carry as an input, so OR A has to come before it; emit_binary_op uses
  // the same input the other way, setting it with SCF. The remainder of D101 is in the alternate
  // registers, and EXX makes it the current BCDE.
  static const ArithCode kLong[] = {{{"CALL A101"}, long_addition},
                                    {{"OR A", "CALL S101"}, long_subtraction},
                                    {{"CALL M101"}, long_multiplication},
                                    {{"CALL D101"}, long_division},
                                    {{"CALL D101", "EXX"}, long_division}};
  static const ArithCode kULong[] = {{{"CALL A101"}, long_addition},
                                     {{"OR A", "CALL S101"}, long_subtraction},
                                     {{"CALL M101"}, long_multiplication},
                                     {{"CALL D121"}, long_division},
                                     {{"CALL D121", "EXX"}, long_division}};
  // The row for % is empty, since emit_arith_op refuses that operator for Single before it gets
  // here.
  static const ArithCode kSingle[] = {{{"CALL A201"}, single_addition},
                                      {{"CALL S201"}, single_subtraction},
                                      {{"CALL M201"}, single_multiplication},
                                      {{"CALL D201"}, single_division},
                                      {{}, 0}};
  const ArithCode* table = nullptr;
  switch (w) {
    case type_short:
      table = kShort;
      result_reg = reg_a;
      break;
    case type_ushort:
      table = kUShort;
      result_reg = reg_a;
      break;
    case type_integer:
      table = kInteger;
      result_reg = reg_hl;
      break;
    case type_uinteger:
      table = kUInteger;
      result_reg = reg_hl;
      break;
    case type_long:
      table = kLong;
      result_reg = reg_bcde;
      break;
    case type_ulong:
      table = kULong;
      result_reg = reg_bcde;
      break;
    case type_single:
      table = kSingle;
      result_reg = reg_bcde;
      break;
    default: return true;
  }
  const ArithCode& code = table[k];
  for (const char* line : code.lines)
    if (line) emit(c, line);
  // The group is marked together with the CALL that needs it; a new row with a CALL must name its
  // group as well.
  if (code.flag) c.routine_used_flags[code.flag] = true;
  return true;
}

}  // namespace

// With opt_byte_math_temps at 0, byte arithmetic is worked in 16 bits. For example 200 + 100 stays
// 300 in a UInteger temporary, where a UShort would wrap to 44.
int32_t math_temp_type(const CompileContext& c, int32_t type) {
  if (c.options.opt_byte_math_temps == 0) {
    if (type == type_short) return type_integer;
    if (type == type_ushort) return type_uinteger;
  }
  return type;
}

// Takes the wider of the two sizes and stays unsigned only when both types are: UShort with ULong
// gives ULong, UInteger with Short gives Integer. Single has no unsigned form, hence the test
// before adding 10.
int32_t combined_result_type(int32_t x, int32_t y) {
  if (x == type_none) return type_none;
  const int32_t w = std::max(size_class(x), size_class(y));
  return is_unsigned(x) && is_unsigned(y) && w < type_single ? w + 10 : w;
}

// A negated unsigned value needs a signed type, wider where there is one: -200 does not fit Short,
// so UShort gives Integer. ULong has no wider whole type and gives Long.
int32_t negated_type(int32_t type) {
  if (type == type_ushort) return type_integer;
  if (type == type_uinteger || type == type_ulong) return type_long;
  return type;
}

// Finds the common type of the variables and constants in a space-separated text; words with no
// numeric type are passed over. Signed and unsigned types are gathered apart, because one signed
// operand makes the whole result signed.
int32_t operands_result_type(CompileContext& c, const std::string& text) {
  int32_t largest_signed = 0, largest_unsigned_class = 0;
  bool any = false;
  for (const std::string& word : split_words(text)) {
    if (word.empty()) continue;
    int32_t t = lookup_variable(c, word, 1, 0);
    if (t == type_none) t = constant_type(c, word);
    if (!is_numeric_type(t)) continue;
    any = true;
    if (is_unsigned(t)) largest_unsigned_class = std::max(largest_unsigned_class, size_class(t));
    else largest_signed = std::max(largest_signed, t);
  }
  if (!any) return type_none;
  // A 0 here means that no signed operand was seen. The constants 5 and 300 are UShort and
  // UInteger and give UInteger; an Integer variable with 300 gives Integer.
  if (largest_signed == 0) return largest_unsigned_class + 10;
  return std::max(largest_signed, largest_unsigned_class);
}

std::string numeric_type_name(int32_t type) { return is_numeric_type(type) ? type_name(type) : ""; }

std::string type_cast_text(int32_t type) {
  switch (type) {
    case type_bit: return "(boolean)";
    case type_short: return "(short)";
    case type_integer: return "(integer)";
    case type_long: return "(long)";
    case type_single: return "(single)";
    case type_string: return "(string)";
    case type_ushort: return "(ushort)";
    case type_uinteger: return "(uinteger)";
    case type_ulong: return "(ulong)";
    default: return "";
  }
}

void emit_debug_comment(CompileContext& c, const std::string& text) {
  if (c.print_debug_comments == 1) c.out.emit_line(";       " + text);
}

// Emits r = a op b. A work_type other than type_none is taken as given; otherwise it is derived
// from both operands and the result. When it differs from the type of r, the value is computed in
// a temporary and assign_variable does the conversion into r.
bool emit_arith_op(CompileContext& c, const std::string& r, const std::string& a_text, const std::string& op,
                   const std::string& b_text, int32_t work_type) {
  const Operand result = describe_operand(c, r);
  Operand a = describe_operand(c, a_text);
  Operand b = describe_operand(c, b_text);
  if (check_variable(c, result.type, r) || check_not_bit(c, result.type, r) || check_not_bit(c, a.type, a_text) ||
      check_not_bit(c, b.type, b_text))
    return false;
  int32_t w = work_type;
  if (w == type_none) {
    w = math_temp_type(c, operands_result_type(c, a_text + " " + b_text));
    // The type of the result widens the work as well: two UShort operands with a Long result are
    // worked in Long, so the sum cannot wrap before it is assigned.
    if (is_numeric_type(result.type)) w = combined_result_type(w, result.type);
  }
  if (op == "%" && w == type_single) return report_error(c, "Incorrect operation for the Single data type: % (Mod).");
  Operand target = result;
  if (w != result.type) {
    const std::string temp = get_temp(c, w);
    if (temp.empty()) return false;
    emit_debug_comment(c, temp + " = " + a_text + " " + op + " " + b_text);
    target = describe_operand(c, temp);
  }
  if (op == "+") {
    // Addition gives the same value in either order, so an operand with no type of its own moves
    // to second place, and the operand that is also the target moves to first: x = y + x is loaded
    // as x + y. This has to follow the choice of target, whose address it compares.
    if (a.type == type_none && is_plain_integer_operand(b.type, b.address)) std::swap(a, b);
    if (target.address == b.address && is_plain_integer_operand(b.type, b.address)) std::swap(a, b);
  }
  bool loaded = true;
  if (w == type_short || w == type_ushort) {
    loaded = emit_load(c, w, reg_a, a) && emit_load(c, w, reg_l, b);
  } else if (w == type_integer || w == type_uinteger) {
    loaded = load_word_pair(c, w, a, b);
  } else if (w == type_long || w == type_ulong || w == type_single) {
    loaded = load_quad_pair(c, w, a, b);
  } else {
    return true;
  }
  if (!loaded) return false;
  int32_t result_reg = reg_a;
  arith_code(c, w, op, result_reg);
  emit_store(c, w, target.address, w, result_reg);
  // The texts differ when the value went to a temporary, which is released only after it has been
  // copied to r.
  if (target.text != r) {
    emit_debug_comment(c, r + " = " + target.text);
    if (!assign_variable(c, r, target.text)) return false;
    release_temp(c, target.text);
  }
  return true;
}

// Emits a test that jumps to label when the comparison is false and falls through when it is true,
// so each jump below carries the opposite condition of op. The written_op argument affects just
// the text shown in messages, never the code.
bool emit_binary_op(CompileContext& c, const std::string& a_text, const std::string& op, const std::string& b_text,
                    const std::string& label, const std::string& written_op) {
  Operand a = describe_operand(c, a_text);
  Operand b = describe_operand(c, b_text);
  const std::string& user_op = written_op.empty() ? op : written_op;
  const std::string shown = comparison_as_written(c, a_text, user_op, b_text);
  const bool string_side = variable_type(c, a_text, 1) == type_string || variable_type(c, b_text, 1) == type_string ||
                           is_string_operand(c, a_text, 0) == 1 || is_string_operand(c, b_text, 0) == 1;
  if (string_side) return emit_string_comparison(c, a_text, op, b_text, label, shown);
  // One Bit side makes the whole comparison a Bit comparison, whatever the other side is.
  const int32_t w =
      a.type == type_bit || b.type == type_bit ? type_bit : operands_result_type(c, a_text + " " + b_text);
  if (w == type_none) return report_error(c, "Bad expression: Incorrect argument(s) in the expression.\r\n" + shown);
  emit_debug_comment(c, "comparison test " + type_cast_text(w) + ": " + a_text + " " + op + " " + b_text);
  if (w == type_bit) {
    if (op != "==" && op != "!=") return report_error(c, "Comparison operator not allowed for Bit variables.");
    // From here on a is the Bit, so only b has to be examined or converted.
    if (a.type != type_bit) std::swap(a, b);
    if (is_numeric_type(b.type)) {
      // A number compared with a Bit counts as True when it is not 0. The comparison is quoted
      // with its sides as written, whichever of them the Bit is.
      add_warning(c, warning_prefix(c) + numeric_type_name(b.type) + " data type variable '" + b.text +
                         "' involved in Bit type comparison: " + shown +
                         ". Any non-zero value will be interpreted as True...\r\n");
      std::string bit;
      if (!compile_expression(c, b.text + " != 0", bit, "", 0, 1)) return false;
      emit_debug_comment(c, bit + " = " + b.text + " != 0");
      // The number is replaced by the Bit that holds its "!= 0" test, and the type check below
      // then sees a Bit on both sides.
      b = describe_operand(c, bit);
    }
    // An operand of type_none is let through, and the load decides whether it can be used as a
    // Bit.
    if (b.type != type_bit && b.type != type_none)
      return report_error(c, "Bit data types expected on both sides of comparison operator.");
    if (!emit_load(c, type_bit, reg_a, a) || !emit_load(c, type_bit, reg_l, b)) return false;
    emit(c, "SUB L");
    emit(c, (op == "==" ? "JP NZ," : "JP Z,") + label);
  } else {
    if ((is_numeric_type(a.type) && a.type != w) || (is_numeric_type(b.type) && b.type != w))
      add_warning(c, warning_prefix(c) + "Comparison is performed between different numeric data types: " + shown +
                         ". Be sure to check if there is a need to use one of the data type conversion functions (C" +
                         numeric_type_name(w) + " suggested) to achieve desired precision...\r\n");
    bool loaded = true;
    if (w == type_short || w == type_ushort) loaded = emit_load(c, w, reg_a, a) && emit_load(c, w, reg_l, b);
    else if (w == type_integer || w == type_uinteger) loaded = load_word_pair(c, w, a, b);
    else loaded = load_quad_pair(c, w, a, b);
    if (!loaded) return false;
    // Per work type: the test lines of ==, !=, <, >=, <=, > and the routine flags they need.
    const std::string ops[] = {"==", "!=", "<", ">=", "<=", ">"};
    // The operators stand in pairs of opposites, so an even index and the odd one after it share
    // the same test lines and differ in the jump.
    const auto index = std::find(std::begin(ops), std::end(ops), op) - std::begin(ops);
    if (index == 6) return true;
    std::string eq, ordered;
    int32_t ordering_flag = 0, always_flag = 0;
    bool unsigned_order = false;
    // The eq lines set the zero flag when the sides are equal. The ordered call serves the signed
    // types and Single; unsigned types leave it empty, as the carry of a plain subtraction already
    // gives their order.
    switch (w) {
      case type_short:
        eq = "SUB L";
        ordered = "CALL C01";
        ordering_flag = routine_group::short_comparison;
        break;
      case type_ushort:
        eq = "CP L";
        unsigned_order = true;
        break;
      case type_integer:
        eq = "OR A\nSBC HL,DE";
        ordered = "CALL C001";
        ordering_flag = routine_group::integer_comparison;
        break;
      case type_uinteger:
        eq = "OR A\nSBC HL,DE";
        unsigned_order = true;
        break;
      case type_long:
        eq = "OR A\nCALL S101";
        ordered = "CALL C101";
        ordering_flag = routine_group::long_comparison;
        always_flag = routine_group::long_subtraction;
        break;
      case type_ulong:
        eq = "OR A\nCALL S101";
        unsigned_order = true;
        always_flag = routine_group::long_subtraction;
        break;
      default:
        eq = "CALL C201";
        ordered = "CALL C202";
        always_flag = routine_group::single_comparison;
        break;
    }
    const bool single = w == type_single;
    std::vector<std::string> lines;
    const auto add = [&](const std::string& text) {
      for (const std::string& line : split_text(text, "\n")) lines.push_back(line);
    };
    if (index < 2) {
      add(eq);
      lines.push_back(index == 0 ? "JP NZ," + label : "JP Z," + label);
    } else if (unsigned_order) {
      // This test sets the carry when a < b.
      const std::string test = w == type_ushort ? "CP L" : w == type_uinteger ? "OR A\nSBC HL,DE" : "OR A\nCALL S101";
      // With the carry set first, the subtraction gives a - b - 1 and borrows when a <= b. For 5
      // and 5 that is -1, so the carry is set: <= falls through and > jumps.
      const std::string inclusive = w == type_ushort     ? "SCF\nSBC A,L"
                                    : w == type_uinteger ? "SCF\nSBC HL,DE"
                                                         : "SCF\nCALL S101";
      add(index < 4 ? test : inclusive);
      lines.push_back((index == 2 || index == 4 ? "JP NC," : "JP C,") + label);
    } else {
      // The signed routines report a < b in the carry flag, the Single one in the sign flag, so
      // the pair of jumps is chosen by type. The zero flag means equal in both cases.
      const std::string below = single ? "JP P," : "JP NC,";
      const std::string above = single ? "JP M," : "JP C,";
      add(ordered);
      if (index == 2) lines.push_back(below + label);
      if (index == 3) lines.push_back(above + label);
      if (index == 4) {
        // Equality makes <= true, so this skips the jump that follows: JR takes 2 bytes and JP
        // takes 3, which lands just behind it. The sum must change if anything is put between the
        // two or the JP changes size.
        lines.push_back("JR Z,$+2+3");
        lines.push_back(below + label);
      }
      if (index == 5) {
        lines.push_back(above + label);
        lines.push_back("JP Z," + label);
      }
      if (ordering_flag) c.routine_used_flags[ordering_flag] = true;
    }
    // Set for every operator, as these types call a routine of that group even for == and !=.
    if (always_flag) c.routine_used_flags[always_flag] = true;
    for (const std::string& line : lines) emit(c, line);
  }
  // Released by the texts passed in, because a and b may have been swapped or replaced above.
  release_temp(c, a_text);
  release_temp(c, b_text);
  return true;
}

// Complements every bit of x in the type of the result. A Bit result requires a Bit operand, and
// any other result refuses one. Signed and unsigned types share the instructions, but the load and
// the store still get the real type.
bool emit_not(CompileContext& c, const std::string& r, const std::string& x_text) {
  const Operand result = describe_operand(c, r);
  const Operand x = describe_operand(c, x_text);
  if (check_variable(c, result.type, r)) return false;
  const int32_t t = signed_type(result.type);
  if (t == type_bit ? check_bit(c, x.type, x_text) : check_not_bit(c, x.type, x_text)) return false;
  if (t == type_bit || t == type_short) {
    if (!emit_load(c, result.type, reg_a, x)) return false;
    emit(c, "CPL");
    emit_store(c, result.type, result.address, result.type, reg_a);
  } else if (t == type_integer) {
    if (!emit_load(c, result.type, reg_bc, x)) return false;
    // CPL works on A alone, so each byte passes through it and A is overwritten.
    emit_all(c, {"LD A,B", "CPL", "LD B,A", "LD A,C", "CPL", "LD C,A"});
    emit_store(c, result.type, result.address, result.type, reg_bc);
  } else if (t == type_long || t == type_single) {
    if (!emit_load(c, result.type, reg_bcde, x)) return false;
    emit_all(c, {"LD A,B", "CPL", "LD B,A", "LD A,C", "CPL", "LD C,A", "LD A,D", "CPL", "LD D,A", "LD A,E", "CPL",
                 "LD E,A"});
    emit_store(c, result.type, result.address, result.type, reg_bcde);
  }
  return true;
}

// Combines the operands byte by byte in the type of the result, so a narrower operand is brought
// to that type by its load. As with Not, Bit and number types cannot be mixed.
bool emit_logic_op(CompileContext& c, const std::string& r, const std::string& a_text, const std::string& op,
                   const std::string& b_text) {
  // Anything that is not one of the OR or AND spellings becomes XOR, so callers must pass only
  // logic operators.
  const std::string m = op == "|" || op == "||" ? "OR" : op == "&" || op == "&&" ? "AND" : "XOR";
  const Operand result = describe_operand(c, r);
  const Operand a = describe_operand(c, a_text);
  const Operand b = describe_operand(c, b_text);
  if (check_variable(c, result.type, r)) return false;
  const int32_t t = result.type;
  if (t == type_bit) {
    if (check_bit(c, a.type, a_text) || check_bit(c, b.type, b_text)) return false;
  } else if (check_not_bit(c, a.type, a_text) || check_not_bit(c, b.type, b_text)) {
    return false;
  }
  if (t == type_bit || t == type_short || t == type_ushort) {
    if (!emit_load(c, t, reg_c, b) || !emit_load(c, t, reg_a, a)) return false;
    emit(c, m + " C");
    emit_store(c, t, result.address, t, reg_a);
  } else if (t == type_integer || t == type_uinteger) {
    if (!emit_load(c, t, reg_bc, a) || !emit_load(c, t, reg_de, b)) return false;
    for (const std::string& line : {std::string("LD A,B"), m + " D", std::string("LD B,A"), std::string("LD A,C"),
                                    m + " E", std::string("LD C,A")})
      emit(c, line);
    emit_store(c, t, result.address, t, reg_bc);
  } else if (t == type_long || t == type_ulong || t == type_single) {
    if (!emit_load(c, t, reg_bcde, b)) return false;
    // The value of b waits on the stack while a takes BCDE. DE was pushed last, so the first POP
    // HL below gives the low half of b, to pair with DE, and the second gives the high half, to
    // pair with BC. Both pops are needed to leave the stack level.
    emit_all(c, {"PUSH BC", "PUSH DE"});
    if (!emit_load(c, t, reg_bcde, a)) return false;
    for (const std::string& line :
         {std::string("POP HL"), std::string("LD A,D"), m + " H", std::string("LD D,A"), std::string("LD A,E"),
          m + " L", std::string("LD E,A"), std::string("POP HL"), std::string("LD A,B"), m + " H",
          std::string("LD B,A"), std::string("LD A,C"), m + " L", std::string("LD C,A")})
      emit(c, line);
    emit_store(c, t, result.address, t, reg_bcde);
  }
  return true;
}

// Emits a loop that shifts x by one bit per pass, n times. The value stays in C, BC or BCDE,
// because A holds the count.
bool emit_shift(CompileContext& c, const std::string& r, const std::string& x_text, const std::string& op,
                const std::string& n_text) {
  const Operand result = describe_operand(c, r);
  const Operand x = describe_operand(c, x_text);
  const Operand n = describe_operand(c, n_text);
  if (check_variable(c, result.type, r)) return false;
  for (const Operand* o : {&result, &x, &n})
    if (check_not_bit(c, o->type, o->text) || check_not_single(c, o->type, o->text)) return false;
  // Right shifts use SRL, which brings in a 0 at the top for signed types too: the Short -2 is FEh
  // and becomes 7Fh, or 127, after one step.
  const int32_t t = signed_type(result.type);
  const bool left = op == "<<";
  int32_t reg = reg_c;
  std::vector<std::string> step;
  if (t == type_short) {
    step = {left ? "SLA C" : "SRL C"};
  } else if (t == type_integer) {
    reg = reg_bc;
    // The bit that leaves one byte reaches the next through the carry, so a left shift starts at
    // the lowest byte and a right shift at the highest. For Long, E is the lowest and B the
    // highest.
    step = left ? std::vector<std::string>{"SLA C", "RL B"} : std::vector<std::string>{"SRL B", "RR C"};
  } else if (t == type_long) {
    reg = reg_bcde;
    step = left ? std::vector<std::string>{"SLA E", "RL D", "RL C", "RL B"}
                : std::vector<std::string>{"SRL B", "RR C", "RR D", "RR E"};
  } else {
    return true;
  }
  const std::string label = new_label_name(c);
  const std::string done = new_label_name(c);
  // The count is loaded last and as UShort, so the loop makes at most 255 passes.
  if (!emit_load(c, t, reg, x) || !emit_load(c, type_ushort, reg_a, n)) return false;
  // A count of 0 would run the loop 256 times: the value is kept as it is.
  emit(c, "OR A");
  emit(c, "JR Z," + done);
  // For 3 << 2 the value goes 3, 6, 12 while A goes 2, 1, 0. A count as large as the width or
  // larger shifts out every bit and leaves 0.
  c.out.emit_label_line(label, "");
  for (const std::string& line : step) emit(c, line);
  // This must come after the shift steps, which change the flags, since the jump tests the zero
  // flag it sets.
  emit(c, "DEC A");
  emit(c, "JR NZ," + label);
  c.out.emit_label_line(done, "");
  emit_store(c, t, result.address, t, reg);
  return true;
}

}  // namespace corvanta
