/*
 * Cuts statement lines into words and list items, and checks, registers and generates names. The
 * list helpers search a masked copy of the text that has the same length, so a position found
 * there is valid in the original. Names and labels rely on the compile state: the keys and list of
 * declared elements, the current scope and the label counter.
 */
#include "name_rules.h"

#include <algorithm>

#include "compile_errors.h"

namespace corvanta {

std::vector<std::string> split_words(std::string_view text) {
  std::vector<std::string> words = split_text(text, " ");
  words.insert(words.begin(), std::string());
  // Tested before the resize, which would otherwise silently drop the surplus words.
  if (words.size() > kMaxWords + 1) return {};
  words.resize(kMaxWords + 1);
  return words;
}

std::string rest_of_line(const std::vector<std::string>& words, int32_t k) {
  std::string joined;
  for (size_t i = 1; i < words.size(); ++i) {
    if (i > 1) joined += ' ';
    joined += words[i];
  }
  joined = trim(joined);
  size_t start = 0;
  // Each skipped word counts its length plus one blank: for "Dim x As Byte" and k = 3 the start is
  // 4 + 2 = 6, giving "As Byte".
  for (int32_t i = 1; i < k && i < static_cast<int32_t>(words.size()); ++i) start += words[i].size() + 1;
  return start >= joined.size() ? std::string() : joined.substr(start);
}

std::string mask_nested_text(std::string_view text) {
  std::string masked(text);
  bool quoted = false;
  int depth = 0;
  for (char& c : masked) {
    if (c == '"') quoted = !quoted;
    else if (c == '(' && !quoted) ++depth;
    else if (c == ')' && !quoted) --depth;
    // Runs after the counters change, so an opening character is blanked and its closing one
    // stays: "f(a,b),c" becomes "f", four blanks and "),c". An unclosed quote or parenthesis
    // blanks the rest of the text.
    if (depth > 0 || quoted) c = ' ';
  }
  return masked;
}

size_t closing_parenthesis(std::string_view text, size_t open) {
  // From the "(" on, the first ")" the masking leaves is the one that brings the depth back.
  const size_t close = mask_nested_text(text.substr(open)).find(')');
  return close == std::string::npos ? std::string::npos : open + close;
}

std::string next_list_item(std::string& list) {
  const size_t comma = mask_nested_text(list).find(',');
  if (comma == std::string::npos) {
    std::string item = std::move(list);
    // A moved-from string has no guaranteed content, and callers loop until the list is empty.
    list.clear();
    return item;
  }
  std::string item = list.substr(0, comma);
  list = trim(std::string_view(list).substr(comma + 1));
  return item;
}

std::vector<std::string> split_outside_nesting(std::string_view text, std::string_view separator) {
  // The masked text keeps every position, so its pieces measure the pieces of the text.
  std::vector<std::string> pieces;
  size_t start = 0;
  for (const std::string& masked : split_text(mask_nested_text(text), separator)) {
    pieces.emplace_back(text.substr(start, masked.size()));
    start += masked.size() + separator.size();
  }
  return pieces;
}

void strip_length_suffix(std::string& name) {
  if (const auto bracket = name.find('['); bracket != std::string::npos) name.resize(bracket);
}

bool check_name(CompileState& state, std::string_view name_text, int32_t mode) {
  std::string name(name_text);
  // A length suffix is dropped first, so "name[10]" is judged as "name".
  strip_length_suffix(name);
  if (mode == 0 && name.starts_with(kTemporaryPrefix))
    return report_error(state, "You tried to use the reserved name... Shame on you ;-)");
  if (name.empty()) return report_error(state, "Variable name missing...");
  const auto is_letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!(name[0] == '_' || is_letter(name[0]))) return false;
  return std::all_of(name.begin(), name.end(), is_name_character);
}

bool check_unique_name(CompileState& state, const std::string& name) {
  if (name == state.current_scope) return false;
  if (const std::string* keyword = state.host.keyword_table().reserved_keyword(name))
    return report_error(state, "Reserved system keyword '" + *keyword + "' used for user element name.");
  // The insert both tests and registers, so it comes after the other refusals, which must leave no
  // key behind. The scope in the key lets two scopes use the same name.
  if (!state.element_keys.insert(state.current_scope + "\n" + name).second)
    return report_error(state, "User element name already used within the same scope.");
  state.elements.emplace_back(name, state.current_scope);
  return true;
}

std::string new_label_name(CompileState& state) {
  const std::string digits = std::to_string(++state.label_counter);
  // Counter 7 gives L0007. The size test keeps the unsigned subtraction from wrapping once there
  // are more than four digits.
  return "L" + (digits.size() < 4 ? std::string(4 - digits.size(), '0') : std::string()) + digits;
}

}  // namespace corvanta
