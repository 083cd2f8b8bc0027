/*
 * Answers questions about operators by comparing texts, without any state. map_basic_operator
 * turns BASIC words into internal forms, and precedence is looked up on those forms, so a word
 * such as "Mod" has to be mapped before it counts as an operator. The position functions search
 * whole statement texts and need a blank on both sides of the operator.
 */
#include "operator_words.h"

#include <array>
#include <utility>

namespace corvanta {

namespace {

// A higher number binds tighter: in "a + b * c" the 45 of "*" beats the 40 of "+". The array size
// is written out and must follow when a row is added.
constexpr std::array<std::pair<std::string_view, int32_t>, 33> kPrecedence = {{
    {"=", 10},  {"+=", 10},    {"-=", 10},    {"*=", 10},     {"/=", 10},     {"||", 15}, {"&&", 17},
    {"|", 19},  {"^", 21},     {"&", 23},     {"==", 28},     {"!=", 28},     {"<", 30},  {"<=", 30},
    {">", 30},  {">=", 30},    {"<<", 35},    {">>", 35},     {"+", 40},      {"-", 40},  {"*", 45},
    {"/", 45},  {"%", 45},     {".", 59},     {"#", 60},      {"~", 60},      {"!", 60},  {"u-", 60},
    {"u+", 60}, {"pre++", 60}, {"pre--", 60}, {"post++", 60}, {"post--", 60},
}};

}  // namespace

bool is_assignment_op(std::string_view token) {
  return token == "=" || token == "+=" || token == "-=" || token == "*=" || token == "/=";
}

bool has_assignment_op(std::string_view text) { return assignment_op_position(text) > 0 || is_incdec_only(text); }

size_t assignment_op_position(std::string_view text) {
  size_t best = std::string_view::npos;
  // npos is the largest size_t, so std::min passes over operators that were not found.
  for (std::string_view op : {" = ", " += ", " -= ", " *= ", " /= "}) best = std::min(best, text.find(op));
  // Adding 2 steps over the blank and changes to counting from 1: in "a = b" the blank is at index
  // 1 and the result is 3.
  return best == std::string_view::npos ? 0 : best + 2;
}

bool is_incdec_only(std::string_view text) {
  // The blank test keeps out texts such as "a = b--".
  return text.find(' ') == std::string_view::npos &&
         (text.find("++") != std::string_view::npos || text.find("--") != std::string_view::npos);
}

// And, Or and Not become bitwise in mode 1 and logical otherwise. Other tokens, "=" included, stay
// unchanged.
void map_basic_operator(std::string& token, int32_t mode) {
  if (token == "<>") token = "!=";
  else if (token == "Mod") token = "%";
  else if (token == "ShiftLeft") token = "<<";
  else if (token == "ShiftRight") token = ">>";
  else if (token == "Xor") token = "^";
  else if (token == "Not") token = mode == 1 ? "~" : "!";
  else if (token == "And") token = mode == 1 ? "&" : "&&";
  else if (token == "Or") token = mode == 1 ? "|" : "||";
}

int32_t basic_operator_precedence(std::string_view token) {
  for (const auto& [form, precedence] : kPrecedence)
    if (form == token) return precedence;
  return 0;
}

bool is_basic_operator(std::string_view token) { return basic_operator_precedence(token) > 0; }

bool is_right_associative(std::string_view token) { return is_assignment_op(token); }

bool is_comparison_operator(std::string_view token) {
  return token == "==" || token == "!=" || token == "<" || token == "<=" || token == ">" || token == ">=";
}

bool is_comparison_op(std::string_view token) { return token == "=" || token == "<>" || is_comparison_operator(token); }

size_t comparison_op_position(std::string_view text) {
  // The order of the list decides: "a > b == c" gives 7, the place of "==", although ">" stands at
  // 3.
  for (std::string_view op : {" == ", " != ", " < ", " <= ", " > ", " >= "})
    if (const size_t at = text.find(op); at != std::string_view::npos) return at + 2;
  return 0;
}

}  // namespace corvanta
