// User names and the words of a line: name syntax, the registry that keeps names unique per
// scope, the internal label generator and the splitting helpers of every statement compiler.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "compile_state.h"
#include "foundation/plain_text.h"

namespace corvanta {

// A blank followed by the text, split at single blanks: word 0 empty, word 1 the first word,
// padded with empty words up to index 300. More words than that: empty result.
std::vector<std::string> split_words(std::string_view text);
// The text from word k on (k >= 1) of a split line.
std::string rest_of_line(const std::vector<std::string>& words, int32_t k);
// Characters inside parentheses or double quotes become blanks (the closing ones stay).
std::string mask_nested_text(std::string_view text);
// The position of the ")" that closes the "(" at open, nested as mask_nested_text nests (a quoted
// parenthesis counts for nothing); npos when none does.
size_t closing_parenthesis(std::string_view text, size_t open);
// The text before the first comma outside quotes and parentheses (not trimmed); the list
// keeps the trimmed rest.
std::string next_list_item(std::string& list);
// The pieces between the separators that stand outside quotes and parentheses, as split_text
// cuts them: a list whose items hold calls with several arguments.
std::vector<std::string> split_outside_nesting(std::string_view text, std::string_view separator);

// A letter, digit or "_" in ASCII, whatever the locale: a character of a name or word.
constexpr bool is_name_character(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The prefix of the compiler's temporaries, reserved.
inline constexpr std::string_view kTemporaryPrefix = "quillmoor_temp";

// Mode 0 refuses the temporaries' prefix; both modes report an empty name. Other faults
// return false without a message.
bool check_name(CompileState& state, std::string_view name, int32_t mode);
// Refuses the current scope's own name (silently), reserved keywords and a name already
// declared in the current scope; registers the name otherwise.
bool check_unique_name(CompileState& state, const std::string& name);
// "L0001", "L0002", ...; past L9999 the number grows (L10000) so labels never repeat.
std::string new_label_name(CompileState& state);
// Cuts a name before its first "[".
void strip_length_suffix(std::string& name);

}  // namespace corvanta
