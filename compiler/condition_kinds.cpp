// Which compiler a condition goes to. Plain comparisons joined by And (kind 1) or by Or
// (kind 2) are compiled as a chain of compare-and-jump; anything else (kind 0) is evaluated
// as an expression into a Bit. An Or chain is rewritten into its negated comparisons joined by
// &&, each jumping to the body as soon as one comparison of the written condition holds.
#include <array>
#include <string_view>
#include <utility>

#include "codegen/operator_words.h"
#include "compiler_core/compile_reports.h"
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

}  // namespace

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
  condition.clear();
  for (size_t i = 0; i < words.size(); ++i) condition += (i ? " " : "") + words[i];
  return kind;
}

}  // namespace corvanta
