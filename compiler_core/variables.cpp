/*
 * Declares variables: checks the written item, adds a table entry, reserves its RAM and leaves an
 * address comment for the listing. declare_variable first cuts off a String's own length, then
 * takes either the array or the plain path, and both meet again where the entry is stored. Type
 * codes and sizes come from type_codes, and errors end the declaration through report_error or
 * report_error_once. The table order matters, since use counts are matched to entries by position.
 */
#include "variables.h"

#include "compile_errors.h"
#include "compile_reports.h"
#include "foundation/number_literals.h"
#include "foundation/number_texts.h"
#include "name_rules.h"
#include "ram_map.h"
#include "routine_group_flags.h"
#include "type_codes.h"

namespace corvanta {

namespace {

// Refuses an empty text, "0" and leading zeros such as "08". At most 9 digits keep the later
// std::stoi in range.
bool is_canonical_length(const std::string& text) {
  return !text.empty() && text.size() <= 9 && text[0] != '0' &&
         text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

void add_variable_entry(CompileState& state, const VariableEntry& entry) {
  state.variables.push_back(entry);
  // Keeps a use count beside the entry, at the position find_variable increments. The second run
  // adds none, so the counts of the first stay as they are.
  if (!state.second_run) state.xpromused.push_back(0);
}

std::string absolute_address_text(const CompileState& state, int64_t offset) {
  return hex4_asm(static_cast<int32_t>(state.ix_base + offset));
}

bool declare_variable(CompileState& state, const std::string& item, const std::string& type_word,
                      const std::string& scope_argument, int32_t name_mode) {
  const std::string scope = scope_argument.empty() ? state.current_scope : scope_argument;
  const int32_t type = type_code(type_word);
  std::string name = item;
  int32_t own_length = 0;

  if (const auto bracket = name.find('['); bracket != std::string::npos) {
    const std::string inside = name.substr(bracket + 1);
    // For "s[20]" inside is "20]" and length becomes "20". A missing closing bracket, a type other
    // than String or a length in another form is refused.
    const std::string length = inside.ends_with("]") ? inside.substr(0, inside.size() - 1) : "";
    if (!inside.ends_with("]") || type != type_string || !is_canonical_length(length))
      return report_error(state, "Incorrect variable declaration.\r\n'" + item + "'");
    own_length = std::stoi(length);
    // The limit is compared in the second run only; the first accepts a longer length without a
    // message.
    if (state.second_run && own_length > state.string_max_length)
      return report_error(state, "Incorrect variable declaration.\r\n'" + item +
                                     "'\r\nMaximal number of characters in any string variable is: " +
                                     std::to_string(state.string_max_length) +
                                     ".\r\nUse #define directive to change STRING_MAX_LENGTH parameter value.");
    // From here on the name is without its suffix, so the name checks and the table see "s" and
    // not "s[20]".
    name.resize(bracket);
  }

  VariableEntry entry;
  entry.var_scopes = scope;
  entry.var_types = type;
  std::string description;
  int32_t size = 0;

  if (name.find_first_of("()") != std::string::npos) {
    const auto open = name.find('(');
    if (open == std::string::npos || !name.ends_with(")"))
      return report_error(state, "Incorrect array declaration.\r\n'" + name + "'");
    const std::string array = name.substr(0, open);
    const int32_t count = parse_number(name.substr(open + 1, name.size() - open - 2));
    // Taken before the checks, so that report_error_once can tell whether they have shown an error
    // already. Both checks run even if the first one fails, because their results are stored
    // before they are combined.
    const int32_t shown = state.errors_shown;
    const bool name_ok = check_name(state, array, 0);
    const bool unique_ok = check_unique_name(state, array);
    if (!name_ok || !unique_ok || count < 1 || count > 99999)
      return report_error_once(state, shown, "Incorrect array declaration.\r\n'" + array + "'");
    if (type == type_string || type == type_strptr)
      return report_error(state, "Arrays are not supported for String variables.");
    entry.var_names = array;
    entry.var_sizes = count;
    // A Long array of 10 elements takes 4 * 10 = 40 bytes. The count limit of 99999 keeps this
    // product well inside 32 bits.
    size = type_size(type, state.string_max_length) * count;
    description = "(array " + std::to_string(count) + ") ";
  } else {
    const int32_t shown = state.errors_shown;
    const bool name_ok = check_name(state, name, name_mode);
    const bool unique_ok = check_unique_name(state, name);
    if (!name_ok || !unique_ok) return report_error_once(state, shown, "Incorrect variable name.\r\n'" + name + "'");
    entry.var_names = name;
    // A String declared with length 20 takes 21 bytes; without its own length it takes
    // string_max_length + 1.
    size = type == type_string && own_length > 0 ? own_length + 1 : type_size(type, state.string_max_length);
    if (type == type_string) {
      // The byte count is stored as an element count, which lets lookup_variable check an index
      // into the String: 21 bytes allow indexes 0 to 20.
      entry.var_sizes = size;
      description = "(array " + std::to_string(size) + ") ";
      state.routine_used_flags[routine_group::string_routines] = true;
    }
  }

  add_variable_entry(state, entry);
  // An offset of 0 means failure, as a placed variable has a negative one. The offset is written
  // through back(), so no other entry may be appended between the two steps.
  const int32_t offset = alloc_ram(state, size);
  if (offset == 0) return report_error(state, "Not enough RAM memory available for this declaration.");
  state.variables.back().var_offsets = offset;

  // The minus sign in a text such as "(IX-21)" comes from the negative offset itself.
  add_deferred_line(state, ";       The address of '" + entry.var_names + "' " + description +
                               type_comment_prefix(type) + "(" + scope + ") is " +
                               absolute_address_text(state, offset) + "H (IX" + std::to_string(offset) + ")");
  append_declared_variable(state);
  return true;
}

}  // namespace corvanta
