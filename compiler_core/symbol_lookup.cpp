/*
 * Resolves names against the variable, constant and routine tables of the compile state.
 * lookup_variable is the centre: it splits a reference at its dots, finds the variable or array
 * element, then lets apply_selector narrow type and address one selector at a time. It leaves
 * name, scope, address and size in the lookup_ fields, from which variable_address can answer
 * without a second search. Table indexes are 1-based with 0 for absent, except those of
 * last_procedure and last_function. The first run counts uses, and the second run gives the array
 * index warnings.
 */
#include "symbol_lookup.h"

#include <vector>

#include "compile_errors.h"
#include "foundation/number_literals.h"
#include "foundation/plain_text.h"
#include "name_rules.h"
#include "settings_catalogue.h"
#include "source_lines.h"
#include "type_codes.h"

namespace corvanta {

namespace {

// The newline keeps scope and name apart: scope "ab" with name "c" and scope "a" with name "bc"
// would otherwise share one key.
std::string variable_key(const VariableEntry& v) { return v.var_scopes + "\n" + v.var_names; }
std::string const_key(const ConstEntry& k) { return k.const_scopes + "\n" + k.const_names; }

// The routine's own entry first, then the global one.
template <typename Entries, typename Key>
int32_t find_in_scopes(ScopedNameIndex& index, const Entries& entries, const std::string& current_scope,
                       const std::string& name, Key key) {
  if (const int32_t found = index.find(entries, current_scope, name, key)) return found;
  return index.find(entries, "global", name, key);
}

bool is_numeric_or_bit_type(int32_t type) {
  return type == type_bit || type == type_short || type == type_integer || type == type_long || type == type_single ||
         type == type_ushort || type == type_uinteger || type == type_ulong;
}

// A warning also switches the display of warnings on, in the options, in the host's check mark and
// in the saved setting, so the choice outlasts this compilation.
void warn_index(CompileState& state, const std::string& text) {
  add_warning(state, warning_prefix(state) + text + "\r\n");
  state.options.show_warnings = 1;
  state.host.set_show_warnings_checked(true);
  state.host.save_setting_num(compiler_core_settings::show_warnings, 1);
}

// Applies one byte selector to type and address; false when it does not apply.
bool apply_selector(CompileState& state, std::string selector, int32_t& type, int64_t& address) {
  // Whatever follows a comma is dropped before the comparison. The rest may be the name of a
  // constant, whose value then serves as the selector.
  if (const auto comma = selector.find(','); comma != std::string::npos) selector.resize(comma);
  if (const int32_t c = find_const(state, selector)) selector = state.constants[c - 1].const_values;
  // Above the scale the address is an encoded array element. Adding a byte offset there would
  // change the index variable's offset in the low digits, so the selector is refused.
  if (address > kElementAddressScale) return false;
  // Folding the unsigned codes lets three cases cover six integer types. A type outside these
  // cases, such as Bit, keeps width 0 and fails the needs test of each selector.
  const int32_t folded = signed_type(type);
  int32_t width = 0;
  if (folded == type_short) width = 1;
  else if (folded == type_integer) width = 2;
  else if (folded == type_long || folded == type_single) width = 4;
  struct Selector {
    const char* name;
    int32_t needs;
    int32_t new_type;
    int32_t add;
  };
  static constexpr Selector kSelectors[] = {{"LB", 1, type_ushort, 0},   {"HB", 2, type_ushort, 1},
                                            {"3B", 4, type_ushort, 2},   {"4B", 4, type_ushort, 3},
                                            {"LW", 4, type_uinteger, 0}, {"HW", 4, type_uinteger, 2}};
  for (const Selector& s : kSelectors) {
    if (selector != s.name) continue;
    // A selector must fit the width: "3B" needs 4 bytes and is refused on an Integer. "HW" on a
    // Long at -8 gives a UInteger at -6.
    if (width < s.needs) return false;
    type = s.new_type;
    address += s.add;
    return true;
  }
  return false;
}

}  // namespace

int32_t find_variable(CompileState& state, const std::string& name) {
  const int32_t index = find_in_scopes(state.variable_index, state.variables, state.current_scope, name, variable_key);
  // xpromused runs parallel to variables, hence the same index - 1 and the size check. Uses are
  // counted for entries between first_user_var and last_user_var, and the count stops at 255
  // instead of wrapping to 0.
  if (index > 0 && !state.second_run && index >= state.first_user_var && index <= state.last_user_var &&
      index <= static_cast<int32_t>(state.xpromused.size())) {
    uint8_t& count = state.xpromused[index - 1];
    if (count < 255) ++count;
  }
  return index;
}

int32_t declared_type(CompileState& state, const std::string& name) {
  const int32_t index = find_in_scopes(state.variable_index, state.variables, state.current_scope, name, variable_key);
  return index > 0 ? state.variables[index - 1].var_types : 0;
}

int32_t find_const(const CompileState& state, const std::string& name) {
  return find_in_scopes(state.const_index, state.constants, state.current_scope, name, const_key);
}

bool is_integer_index_type(int32_t type) {
  return type == type_short || type == type_integer || type == type_long || type == type_ushort ||
         type == type_uinteger || type == type_ulong;
}

// The name and scope are recorded and the address and size cleared before the first return, so a
// failed lookup leaves no values of an earlier reference behind. Finding a variable goes through
// find_variable and therefore counts as a use in the first run.
int32_t lookup_variable(CompileState& state, const std::string& name, int32_t keep_unsigned, int32_t string_types) {
  state.lookup_name = name;
  state.lookup_scope = state.current_scope;
  state.lookup_address = 0;
  state.lookup_size = 0;
  if (state.variables.empty()) return 0;

  const std::vector<std::string> parts = split_text(name, ".");
  const std::string& reference = parts[0];
  int32_t type = 0;
  int64_t address = 0;

  if (reference.find_first_of("()") != std::string::npos) {
    const auto open = reference.find('(');
    if (open == std::string::npos || !reference.ends_with(")")) return 0;
    const std::string array = reference.substr(0, open);
    const std::string index_text = reference.substr(open + 1, reference.size() - open - 2);
    const int32_t index_value = parse_number(index_text);
    int32_t array_type = 0;
    int64_t array_offset = 0;
    if (const int32_t a = find_variable(state, array)) {
      const VariableEntry& entry = state.variables[a - 1];
      // A String can be indexed like an array of bytes, so its element is a UShort of size 1, not
      // another String.
      array_type = entry.var_types == type_string ? type_ushort : entry.var_types;
      array_offset = entry.var_offsets;
      state.lookup_size = entry.var_sizes;
    }
    // The index text is tried as a variable too. A result of 0 selects the fixed address below,
    // anything else the encoded one, and the index variable gets its own use count.
    const int32_t index_var = find_variable(state, index_text);
    // The size is an element count, so 10 elements give 9 as the last index. A size of 0, from an
    // unknown name or an entry without elements, gives -1.
    const int32_t last = state.lookup_size - 1;
    const ForIndexRange& loop = state.for_index_range;
    if (state.second_run && index_var != 0 && !loop.for_index_name.empty() && index_text == loop.for_index_name) {
      const auto outside = [last](int32_t value) { return value < 0 || value > last; };
      // One warning is enough for a loop: the start is reported if it is outside, otherwise the
      // end is tested. For 10 elements and a loop from 0 to 10, the start passes and the end 10
      // exceeds 9.
      const int32_t value = outside(loop.for_index_start) ? loop.for_index_start : loop.for_index_end;
      if (outside(value))
        warn_index(state, "Array index in the For-Next loop out of declared range: '" + array + "(" + index_text + "=" +
                              std::to_string(value) + ")'. Expected index range 0-" + std::to_string(last) + ".");
    }
    if (state.second_run && index_var == 0) {
      if (last == -1) warn_index(state, "Variable '" + array + "' not declared as array.");
      else if (index_value > last)
        warn_index(state, "Array index out of declared range: '" + array + "(" + index_text +
                              ")'. Expected index range 0-" + std::to_string(last) + ".");
    }
    if (index_var == 0 && index_value < invalid_literal_16) {
      // An Integer array at offset -40 with index 3 gives 2 * 3 - 40 = -34.
      address = static_cast<int64_t>(type_size(array_type, state.string_max_length)) * index_value + array_offset;
      // An index far past the end can push the sum to 0 or above, out of the range of fixed
      // addresses. A Short array at -10 with index 15 gives 5, which becomes -1.
      if (address >= 0) address = -1;
      type = is_numeric_or_bit_type(array_type) ? array_type : 0;
    } else if (index_var != 0) {
      const VariableEntry& index_entry = state.variables[index_var - 1];
      if (is_integer_index_type(index_entry.var_types) && is_numeric_or_bit_type(array_type)) {
        type = array_type;
        // An array at -40 indexed by a variable at -6 gives 40 * 100000 + 6 = 4000006. The
        // absolute values are needed because both offsets are normally negative.
        address = (array_offset < 0 ? -array_offset : array_offset) * kElementAddressScale +
                  (index_entry.var_offsets < 0 ? -index_entry.var_offsets : index_entry.var_offsets);
      }
    }
  } else if (const int32_t v = find_variable(state, reference)) {
    const VariableEntry& entry = state.variables[v - 1];
    type = entry.var_types;
    address = entry.var_offsets;
    state.lookup_size = entry.var_sizes;
    if (string_types == 0 && type == type_string) type = type_ushort;
    if (string_types == 0 && type == type_strptr) type = type_uinteger;
  }

  // Selectors work from left to right on the result of the one before: on a Long at -8, ".HW.HB"
  // gives a UInteger at -6 and then a UShort at -5. The first refusal sets type 0 and ends the
  // loop.
  for (size_t i = 1; i < parts.size() && type != 0; ++i)
    if (!apply_selector(state, parts[i], type, address)) type = 0;

  // Type 0 always goes with address 0. lookup_size is not reset here and may still hold the size
  // of the entry found.
  state.lookup_address = type == 0 ? 0 : address;
  return keep_unsigned == 1 ? type : signed_type(type);
}

int64_t variable_address(CompileState& state, const std::string& name) {
  // Reuses the last lookup when scope and name are the same. Repeating it would count another use
  // in the first run and could repeat an index warning in the second.
  if (state.current_scope != state.lookup_scope || name != state.lookup_name) lookup_variable(state, name, 0, 0);
  return state.lookup_address;
}

int32_t variable_type(CompileState& state, const std::string& name, int32_t keep_unsigned) {
  const int32_t type = lookup_variable(state, name, keep_unsigned, 1);
  // StrPtr is reported as String here. Callers that must tell the two apart use
  // variable_base_type, which leaves the code as it is.
  return type == type_strptr ? type_string : type;
}

int32_t variable_base_type(CompileState& state, const std::string& name) { return lookup_variable(state, name, 0, 1); }

// The first run gets the fixed answer Short without a search. Later the first entry starting
// exactly at the offset decides, so an address inside an array matches no start of that array and
// falls through to Integer if no other entry begins there.
int32_t type_at_address(const CompileState& state, int64_t offset) {
  if (!state.second_run) return type_short;
  for (const VariableEntry& v : state.variables)
    if (v.var_offsets == offset) return signed_type(v.var_types);
  return type_integer;
}

// The result -1 covers the first run, an offset where no entry starts and an entry of size 0. An
// array of 10 elements gives 9.
int32_t array_last_index_at(const CompileState& state, int64_t offset) {
  if (!state.second_run) return -1;
  for (const VariableEntry& v : state.variables)
    if (v.var_offsets == offset) return v.var_sizes - 1;
  return -1;
}

// Tries the quoted form, then a string constant, then a placeholder, and changes text only when
// one of them succeeds. A lone quote mark is too short to count as a quoted text.
int32_t string_argument_as_written(const CompileState& state, std::string& text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    text = text.substr(1, text.size() - 2);
    return 1000000;
  }
  if (const int32_t c = find_const(state, text); c > 0 && state.constants[c - 1].const_is_string == 1) {
    text = state.constants[c - 1].const_values;
    return 1000000;
  }
  if (text.size() > 3 && text.starts_with("#[") && text.back() == ']') {
    const std::string digits = text.substr(2, text.size() - 3);
    // Nine digits at most keep std::stoi in range, and a leading zero is refused, so "#[07]" does
    // not stand for literal 7. "#[0]" passes this test but fails the range check below.
    const bool canonical = !digits.empty() && digits.size() < 10 &&
                           digits.find_first_not_of("0123456789") == std::string::npos &&
                           (digits == "0" || digits[0] != '0');
    if (!canonical) return 0;
    const int32_t n = std::stoi(digits);
    if (n < 1 || n > static_cast<int32_t>(state.literal_texts.size())) return 0;
    text = state.literal_texts[n - 1];
    return n;
  }
  return 0;
}

int32_t resolve_string_argument(const CompileState& state, std::string& text) {
  const int32_t kind = string_argument_as_written(state, text);
  // Converted only on success: with 0 the text is not a string and must come back unchanged.
  if (kind > 0) text = utf8_to_text(text);
  return kind;
}

namespace {

int32_t last_routine(const std::vector<RoutineEntry>& table, NamePositions& index, const std::string& name) {
  // The declaration pass cuts the [len] suffix off function names in place: index them without it.
  const auto* found = index.find(table, name, [](const RoutineEntry& routine) {
    std::string key = routine.name;
    strip_length_suffix(key);
    return key;
  });
  // Positions are 1-based and walked from the end, so the latest entry wins. The full name is
  // compared again because the index ignores the length suffix: an entry still named with its
  // suffix is listed under the bare name but does not match it.
  if (found != nullptr)
    for (auto it = found->rbegin(); it != found->rend(); ++it)
      if (table[*it - 1].name == name) return *it - 1;
  return -1;
}

}  // namespace

int32_t last_procedure(const CompileState& state, const std::string& name) {
  return last_routine(state.procedures, state.procedure_positions, name);
}

int32_t last_function(const CompileState& state, const std::string& name) {
  return last_routine(state.functions, state.function_positions, name);
}

}  // namespace corvanta
