// Which compiler a condition goes to. Plain comparisons joined by And (kind 1) or by Or
// (kind 2) are compiled as a chain of compare-and-jump; anything else (kind 0) is evaluated
// as an expression into a Bit. An Or chain is rewritten into its negated comparisons joined by
// &&, each jumping to the body as soon as one comparison of the written condition holds.
#include <array>
#include <string_view>
#include <utility>

#include "codegen/operator_words.h"
#include "compiler_core/compile_reports.h"
#include "compiler_core/name_rules.h"
#include "control_flow.h"
#include "foundation/plain_text.h"

namespace corvanta {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kNegations = {{
    {"||", "&&"},
    {"==", "!="},
    {"!=", "=="},
    {"<", ">="},
    {"<=", ">"},
    {">", "<="},
    {">=", "<"},
}};

// A word of a condition in its internal form; "=" there is the comparison.
void to_internal_form(std::string& word) {
  if (word == "=") word = "==";
  else map_basic_operator(word, 0);
}

// The "(" of the text that no ")" after them closes; a ")" that closes none is passed over.
int32_t unclosed_parentheses(std::string_view text) {
  int32_t depth = 0;
  for (const char ch : text) {
    if (ch == '(') ++depth;
    else if (ch == ')' && depth > 0) --depth;
  }
  return depth;
}

// Every "(" of the text is closed by a ")" of it, and every ")" closes one.
bool parentheses_pair(std::string_view text) {
  int32_t depth = 0;
  for (const char ch : text) {
    if (ch == '(') ++depth;
    else if (ch == ')' && --depth < 0) return false;
  }
  return depth == 0;
}

// The part without the parentheses that enclose it whole, those it opens for the parts after it
// (counted in groups) and those it closes of the parts before it.
std::string without_enclosing_parentheses(std::string part, int32_t& groups) {
  for (;;) {
    part = trim(part);
    if (part.starts_with('(')) {
      const size_t close = closing_parenthesis(part, 0);
      if (close == std::string::npos) {
        ++groups;
        part.erase(0, 1);
        continue;
      }
      if (close + 1 == part.size()) {
        part = part.substr(1, close - 1);
        continue;
      }
    }
    if (groups > 0 && part.ends_with(')') &&
        unclosed_parentheses(std::string_view(part).substr(0, part.size() - 1)) == 0) {
      --groups;
      part.pop_back();
      continue;
    }
    return part;
  }
}

// Both sides of the part's comparison hold their parentheses whole; a part without a comparison
// is left to the message on it.
bool sides_hold_their_parentheses(const std::string& part) {
  const std::string padded = " " + part + " ";
  const size_t p = comparison_op_position(padded);
  if (p == 0) return true;
  const size_t after_op = padded.find(' ', p - 1);
  return parentheses_pair(padded.substr(0, p - 1)) && parentheses_pair(padded.substr(after_op));
}

}  // namespace

std::optional<std::vector<std::string>> chain_comparisons(const std::string& condition) {
  std::vector<std::string> parts = split_text(condition, " && ");
  if (condition.find('(') == std::string::npos || !parentheses_pair(condition)) return parts;
  int32_t groups = 0;  // opened before a part and not closed yet
  for (std::string& part : parts) {
    part = without_enclosing_parentheses(std::move(part), groups);
    if (!sides_hold_their_parentheses(part)) return std::nullopt;
  }
  return parts;
}

std::string_view negated_condition_word(std::string_view word) {
  for (const auto& [from, to] : kNegations)
    if (word == from) return to;
  return word;
}

bool has_several_function_calls(const CompileContext& c, const std::string& text) {
  if (text.find('(') == std::string::npos) return false;
  int32_t calls = 0;
  for (const RoutineEntry& function : c.functions) calls += count_occurrences(text, function.name + "(");
  return calls > 1;
}

int32_t classify_condition(const CompileContext& c, std::string& condition) {
  if (has_several_function_calls(c, condition)) return 0;
  std::vector<std::string> words = split_text(condition, " ");
  size_t then = 0;
  while (then < words.size() && words[then] != "Then") ++then;
  int32_t comparisons = 0, ands = 0, ors = 0, bitwise = 0;
  for (size_t i = 0; i < then; ++i) {
    to_internal_form(words[i]);
    const std::string& w = words[i];
    if (is_comparison_operator(w)) ++comparisons;
    else if (w == "&&") ++ands;
    else if (w == "||") ++ors;
    else if (w == "|" || w == "^" || w == "&") ++bitwise;
  }
  int32_t kind = 0;
  if (bitwise == 0 && ors == 0 && (comparisons == 1 ? ands == 0 : comparisons > 1 && ands == comparisons - 1)) kind = 1;
  else if (bitwise == 0 && ands == 0 && comparisons > 1 && ors == comparisons - 1) kind = 2;
  if (kind == 0) return 0;
  if (kind == 2)
    for (size_t i = 0; i < then; ++i) words[i] = std::string(negated_condition_word(words[i]));
  std::string chain;
  for (size_t i = 0; i < then; ++i) chain += (i ? " " : "") + words[i];
  // Parentheses around part of a comparison make the condition an expression.
  if (!chain_comparisons(chain)) return 0;
  condition.clear();
  for (size_t i = 0; i < words.size(); ++i) condition += (i ? " " : "") + words[i];
  return kind;
}

}  // namespace corvanta
