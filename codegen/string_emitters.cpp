/*
 * Emits the Z80 code that assigns, joins and compares strings and that points a StrPtr at one. The
 * emitters check their names first, then load a destination address into HL with its room in B,
 * then a source address into DE, and call a string routine. B has to keep the destination's room
 * until that call, so the source is loaded without a limit. Beside the call they raise the flags
 * of the routines used. Lookups depend on the context's current scope and leave their address and
 * size in the context, so both must be read before the next lookup.
 */
#include "string_emitters.h"

#include <optional>

#include "compile_context.h"
#include "compiler_core/argument_checks.h"
#include "compiler_core/compile_errors.h"
#include "compiler_core/name_rules.h"
#include "compiler_core/routine_group_flags.h"
#include "compiler_core/symbol_lookup.h"
#include "compiler_core/type_codes.h"
#include "expression_compiler.h"
#include "foundation/number_texts.h"
#include "operand_access.h"
#include "print_value.h"
#include "temporaries.h"
#include "typed_operations.h"

namespace corvanta {

namespace {

// Indexes into string_part_flags, raised beside calls of SG10 and SG11, of SG50 and of SG02 in
// that order. The function table in string_functions.cpp writes its part numbers out for the same
// array, with 1 for SG10 there too, so a renumbering has to reach both places.
constexpr int32_t kCopyPart = 1;
constexpr int32_t kComparePart = 7;
constexpr int32_t kBoundedCharacterPart = 21;

// Names of an assignment may belong to another routine's scope; the caller's scope comes back
// when the emitter returns.
class ScopeGuard {
 public:
  explicit ScopeGuard(CompileContext& c) : c_(c), caller_(c.current_scope) {}
  ~ScopeGuard() { c_.current_scope = caller_; }
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  // An empty scope means the caller's scope, not the one entered last, so enter("") also serves to
  // go back in the middle of an emitter.
  void enter(const std::string& scope) { c_.current_scope = scope.empty() ? caller_ : scope; }

 private:
  CompileContext& c_;
  std::string caller_;
};

// The flag is tested first, so a program without StrPtr does no lookup here. With one in use, the
// call replaces the lookup results in the context.
bool is_strptr(CompileContext& c, const std::string& name) {
  return c.strptr_in_use && lookup_variable(c, name, 1, 1) == type_strptr;
}

// The string routines with one of their parts: the group holds every routine a part calls, and a
// program may have no String of its own (only a routine's String argument, passed by reference).
void request_string_part(CompileContext& c, int32_t part) {
  c.string_part_flags[part] = 1;
  c.routine_used_flags[routine_group::string_routines] = true;
}

// The Byte holding the caller's length of a String argument passed by reference, in the current
// scope; "" for any other name.
std::string caller_length_of(CompileContext& c, const std::string& name) {
  // A name counts as a by-reference argument when its companion length variable is declared as a
  // Byte. A StrPtr of the user's own has no such companion and gives "".
  if (!c.strptr_in_use) return "";
  const std::string length = caller_length_name(name);
  return declared_type(c, length) == type_ushort ? length : "";
}

// The declared characters of a String variable, known in the second run only; -1 otherwise.
int32_t declared_length(CompileContext& c, const std::string& name) {
  // The stored size includes the terminating zero: a lookup size of 21 gives 20 characters.
  if (!c.second_run || lookup_variable(c, name, 1, 1) != type_string) return -1;
  return c.lookup_size - 1;
}

// STRING_MAX_LENGTH stands in whenever no declared length of at least 1 is known, as in the first
// run or for a StrPtr.
int32_t dest_limit(CompileContext& c, const std::string& name) {
  const int32_t k = declared_length(c, name);
  return k >= 1 ? k : c.string_max_length;
}

// The limit of the string named into B: the length its caller declared for a String passed by
// reference, read at run time, else the declared length; the most the limit can be.
int32_t emit_limit_of(CompileContext& c, const std::string& name) {
  // In the run-time case the returned number is just an upper bound for checks during compilation;
  // the real limit is whatever the length Byte holds when the code runs.
  if (const std::string length = caller_length_of(c, name); !length.empty()) {
    emit_load(c, type_ushort, reg_b, describe_operand(c, length));
    return c.string_max_length;
  }
  const int32_t limit = dest_limit(c, name);
  emit_string_limit(c, limit);
  return limit;
}

// A Single's by the fraction digits the program prints it with.
int32_t decimal_text_width(const CompileContext& c, int32_t type) {
  // The widths are those of the longest value with its sign: "-128" takes 4, "-32768" takes 6,
  // "-2147483648" takes 11 and "4294967295" takes 10. A type not listed gives -1, which
  // string_length_of turns into STRING_MAX_LENGTH.
  switch (type) {
    case type_bit: return 1;
    case type_short: return 4;
    case type_integer: return 6;
    case type_long: return 11;
    case type_single: return single_text_width(c.single_print_decimals);
    case type_ushort: return 3;
    case type_uinteger: return 5;
    case type_ulong: return 10;
    default: return -1;
  }
}

// True means the name was refused, the reverse of what the emitters return, so callers answer true
// with "return false".
bool check_string_variable(CompileContext& c, const std::string& name) {
  return check_string(c, variable_type(c, name, 1), name);
}

}  // namespace

// The length suffix is stripped first so that an argument written with or without it leads to the
// same companion name.
std::string caller_length_name(const std::string& argument) {
  std::string name = argument;
  strip_length_suffix(name);
  return std::string(kTemporaryPrefix) + "_length_" + name;
}

int32_t string_length_of(CompileContext& c, const std::string& operand) {
  std::string text = operand;
  if (resolve_string_argument(c, text) > 0) return static_cast<int32_t>(text.size());
  if (operand.starts_with("#")) {
    const std::string x = operand.substr(1);
    int32_t type = variable_type(c, x, 1);
    // Text that has no type as a single name is taken as an operation, and the type of its result
    // sets the width.
    if (type == type_none) type = operands_result_type(c, x);
    const int32_t width = decimal_text_width(c, type);
    return width > 0 ? width : c.string_max_length;
  }
  // A lookup size of 0 becomes -1 here and selects STRING_MAX_LENGTH.
  lookup_variable(c, operand, 1, 1);
  const int32_t size = c.lookup_size - 1;
  return size == -1 ? c.string_max_length : size;
}

int32_t is_string_operand(CompileContext& c, const std::string& text, int32_t single_characters_count) {
  if (text.starts_with("#") && !text.ends_with("]")) return 1;
  // Resolving replaces value by the characters themselves, so the size tested below is the
  // literal's. An empty literal therefore counts as a string even when single characters do not.
  std::string value = text;
  if (resolve_string_argument(c, value) == 0) return 0;
  return value.size() != 1 || single_characters_count != 0 ? 1 : 0;
}

// B is an 8-bit register, so n must not exceed 255.
void emit_string_limit(CompileContext& c, int32_t n) {
  emit_load(c, type_ushort, reg_b, type_none, std::to_string(n), 0);
}

// A StrPtr has its value loaded, as that is the string's address, while a String has its own
// address loaded as a constant. Any pair other than reg_hl is taken as DE.
int32_t load_string_address(CompileContext& c, int32_t pair, const std::string& name, bool with_limit) {
  const int32_t limit = with_limit ? emit_limit_of(c, name) : 0;
  const std::string reg = pair == reg_hl ? "HL" : "DE";
  if (is_strptr(c, name)) {
    emit_load(c, type_uinteger, pair, describe_operand(c, name));
  } else {
    c.out.emit_instruction("LD " + reg + "," + absolute_operand(c, variable_address(c, name)));
  }
  return limit;
}

// Takes one of three routes: a literal is sent character by character, a "#" value is printed to
// PRINT_STR and copied from there, and a variable is copied directly. The scope is switched before
// each group of lookups because destination and source may belong to different routines. Returns
// false once a check or a called emitter has failed.
bool assign_string(CompileContext& c, const std::string& d, const std::string& s, const std::string& d_scope,
                   const std::string& s_scope) {
  ScopeGuard scope(c);
  scope.enter(d_scope);
  if (check_string_variable(c, d)) return false;
  std::string literal = s;
  if (resolve_string_argument(c, literal) > 0) {
    // Into a String passed by reference each character goes only while the caller's has room.
    const bool room_at_run_time = !caller_length_of(c, d).empty();
    // For a by-reference destination this limit is STRING_MAX_LENGTH, so the test below catches
    // just the literals that could not fit anywhere; SG02 handles the caller's real length at run
    // time.
    const int32_t limit = load_string_address(c, reg_hl, d, true);
    if (static_cast<int32_t>(literal.size()) > limit)
      return report_error(c,
                          "String constant can not fit in the string variable.\r\nMaximal number of characters in this "
                          "string variable is: " +
                              std::to_string(limit) +
                              ".\r\nUse #define directive to change STRING_MAX_LENGTH parameter value. Or, use the "
                              "correct [] suffix on string variable declaration.");
    // The loop below emits nothing for an empty literal, so the terminating zero is stored here.
    // This needs no string routine, hence no flag is raised for it.
    if (literal.empty()) {
      c.out.emit_instruction("XOR A");
      c.out.emit_instruction("LD (HL),A");
    }
    // HL is loaded once, before the loop, so the called routine has to move it on between
    // characters. The unsigned type keeps bytes from 80H upward from turning negative in hex2_asm.
    for (const unsigned char ch : literal) {
      c.out.emit_instruction("LD A," + hex2_asm(ch) + "H");
      c.out.emit_instruction(room_at_run_time ? "CALL SG02" : "CALL SG01");
    }
    if (room_at_run_time && !literal.empty()) request_string_part(c, kBoundedCharacterPart);
    else if (!literal.empty()) c.routine_used_flags[routine_group::string_routines] = true;  // SG01
    return true;
  }
  if (s.starts_with("#")) {
    // The printed value's names are looked up in the caller's scope, whatever s_scope says. The
    // destination is loaded after the printing code, so HL and B are set last, just before the
    // copy.
    scope.enter("");
    if (!emit_print_value(c, s)) return false;
    scope.enter(d_scope);
    load_string_address(c, reg_hl, d, true);
    c.out.emit_instruction("LD DE,PRINT_STR");
  } else {
    scope.enter(s_scope);
    if (check_string_variable(c, s)) return false;
    const bool source_pointer = is_strptr(c, s);
    // The source is described while its own scope is current; the pointer copy below uses it after
    // the scope has changed to the destination's.
    const Operand source = describe_operand(c, s);
    scope.enter(d_scope);
    // One StrPtr of the user's own takes another's address; a String passed by reference is
    // the caller's String, which takes the text.
    if (source_pointer && is_strptr(c, d) && caller_length_of(c, d).empty())
      return emit_copy_value(c, type_uinteger, variable_address(c, d), source);
    load_string_address(c, reg_hl, d, true);
    scope.enter(s_scope);
    load_string_address(c, reg_de, s, false);
  }
  c.out.emit_instruction("CALL SG10");
  request_string_part(c, kCopyPart);
  return true;
}

// Copies first into d and then appends second, both within the room of d. The second string is
// read after d has been written, so it must not be d itself.
bool concat_strings(CompileContext& c, const std::string& d, const std::string& first, const std::string& second) {
  if (check_string_variable(c, d) || check_string_variable(c, first) || check_string_variable(c, second)) return false;
  load_string_address(c, reg_hl, d, true);
  load_string_address(c, reg_de, first, false);
  c.out.emit_instruction("CALL SG10");
  // The second part goes over the first part's terminator, only while room is left.
  const std::string label = new_label_name(c);
  // SG10 leaves the unused room in B, and OR B sets the zero flag, which LD does not. With room
  // for 10 and a first part of 4 characters, B is 6 and the second part may add 6; with a first
  // part of 10, B is 0 and the jump skips the append.
  c.out.emit_instruction("LD A,B");
  c.out.emit_instruction("OR B");
  c.out.emit_instruction("JR Z," + label);
  c.out.emit_instruction("DEC HL");
  // No limit is asked for here, since loading one would overwrite the remaining room in B.
  load_string_address(c, reg_de, second, false);
  c.out.emit_instruction("CALL SG11");
  c.out.emit_label_line(label, "");
  request_string_part(c, kCopyPart);
  return true;
}

bool compile_setstrptr(CompileContext& c, const std::string& pointer, const std::string& source,
                       const std::string& scope) {
  int64_t pointer_address = 0;
  std::optional<int64_t> length_address;  // of the caller's length, for a String passed by reference
  {
    // The guard ends with this block, so the pointer is found in the given scope while the source
    // expression below is compiled in the caller's. The addresses are saved because they could not
    // be looked up again there.
    ScopeGuard in_scope(c);
    in_scope.enter(scope);
    if (lookup_variable(c, pointer, 1, 1) != type_strptr)
      return report_error(c, "String pointer variable (StrPtr type) expected here: '" + pointer + "'.");
    pointer_address = c.lookup_address;
    if (const std::string length = caller_length_of(c, pointer); !length.empty())
      length_address = variable_address(c, length);
  }
  std::string value;
  if (!compile_expression(c, source, value, "", 0, 1)) return false;
  Operand length{std::to_string(c.string_max_length), type_none, 0};
  if (variable_base_type(c, value) == type_string) {
    // A String's address is relative to the IX base, and the pointer needs the absolute one: base
    // 65280 and offset 16 give "65296".
    const int64_t address = c.ix_base + variable_address(c, value);
    if (!emit_copy_value(c, type_uinteger, pointer_address, Operand{std::to_string(address), type_none, 0}))
      return false;
    length.text = std::to_string(dest_limit(c, value));
  } else {
    if (!emit_copy_value(c, type_uinteger, pointer_address, describe_operand(c, value))) return false;
    // An argument that was itself passed by reference hands on the length it received, so the
    // limit of the original String holds through nested calls.
    if (const std::string passed_on = caller_length_of(c, value); !passed_on.empty())
      length = describe_operand(c, passed_on);
  }
  return !length_address || emit_copy_value(c, type_ushort, *length_address, length);
}

// Brings both sides into String variables, through temporaries for literals and "#" values, and
// then compares the two. The operator is tested before the comparison code is emitted, so the
// final jump has to tell just two cases apart.
bool emit_string_comparison(CompileContext& c, const std::string& a_text, const std::string& op,
                            const std::string& b_text, const std::string& label, const std::string& shown) {
  std::string a = a_text, b = b_text;
  for (std::string* side : {&a, &b}) {
    std::string literal = *side;
    const bool text_value = side->starts_with("#") || resolve_string_argument(c, literal) > 0;
    const int32_t type = variable_type(c, *side, 1);
    if (!text_value && type != type_string)
      return report_error(c, "Bad expression: Incorrect argument types in the expression.\r\n" + shown);
    if (type == type_string) continue;
    const std::string temp = get_temp(c, type_string, string_length_of(c, *side));
    if (temp.empty()) return false;
    emit_debug_comment(c, temp + " = " + *side);
    if (!assign_string(c, temp, *side)) return false;
    *side = temp;
  }
  emit_debug_comment(c, "comparison test " + type_cast_text(type_string) + ": " + a + " " + op + " " + b);
  if (op != "==" && op != "!=") return report_error(c, "Comparison operator not allowed for String variables.");
  // B gets the larger declared length: 10 and 20 characters give 20. When neither is known, as in
  // the first run, it stays at STRING_MAX_LENGTH.
  int32_t limit = c.string_max_length;
  if (const int32_t k = declared_length(c, a); k >= 1) limit = k;
  if (const int32_t k = declared_length(c, b); k >= 1 && k > limit) limit = k;
  emit_string_limit(c, limit);
  load_string_address(c, reg_hl, b, false);
  load_string_address(c, reg_de, a, false);
  c.out.emit_instruction("CALL SG50");
  request_string_part(c, kComparePart);
  // SG50 returns with the zero flag set for equal strings. The jump is taken when the comparison
  // is false, so == jumps on NZ and != on Z.
  c.out.emit_instruction((op == "==" ? "JP NZ," : "JP Z,") + label);
  release_temp(c, a);
  release_temp(c, b);
  return true;
}

}  // namespace corvanta
