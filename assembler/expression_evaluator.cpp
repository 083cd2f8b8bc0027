#include "expression_evaluator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/checked_number.h"
#include "foundation/number_literals.h"
#include "line_text.h"

namespace corvanta {
namespace {

constexpr double kTwoTo32 = 4294967296.0;
constexpr double kOperandFailure = 1e10;

bool is_selector(std::string_view token) {
  return token == "low" || token == "high" || token == "loww" || token == "highw";
}

bool is_two_operand(std::string_view token) {
  return token == "|" || token == "^" || token == "&" || token == "<<" || token == ">>" || token == "+" ||
         token == "-" || token == "*" || token == "/" || token == "\\";
}

std::string value_text(double v) {
  char buffer[64];
  // Whole values (nearly all of them) are written directly: a log row per operator of a
  // long line would spend most of its time in printf. "%.0f" keeps -0, fractions and the rest.
  if (v == std::trunc(v) && std::fabs(v) < 1e15 && (v != 0 || !std::signbit(v))) {
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(v)).ptr;
    return std::string(buffer, end);
  }
  std::snprintf(buffer, sizeof buffer, "%.0f", v);
  return buffer;
}

// Blanks around every operator and bracket, outside quotes.
std::string space_operators(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  bool in_double = false;
  bool in_single = false;
  auto blank_before = [&out] {
    if (!out.empty() && out.back() != ' ') out += ' ';
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"' && !in_single) in_double = !in_double;
    if (c == '\'' && !in_double) in_single = !in_single;
    if (in_double || in_single || c == '"' || c == '\'') {
      out += c;
      continue;
    }
    if (c == '[') c = '(';
    if (c == ']') c = ')';
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if ((c == '<' && next == '<') || (c == '>' && next == '>')) {
      blank_before();
      out += c;
      out += c;
      out += ' ';
      ++i;
    } else if (std::string_view("(),+-*/\\&|^").find(c) != std::string_view::npos) {
      blank_before();
      out += c;
      out += ' ';
    } else if (c == '<' || c == '>') {
      blank_before();
      out += c == '<' ? "low " : "high ";
    } else if (c == ' ') {
      blank_before();
    } else {
      out += c;
    }
  }
  return trim(out);
}

// Tokens are views: into the spaced text, or into `owned` for the few made of several pieces
// (a glued sign, the location counter). A line of millions of operators would otherwise hold a
// heap string per token.
struct TokenList {
  std::vector<std::string_view> tokens;
  std::deque<std::string> owned;  // a deque, so that views into it survive later additions

  std::string_view own(std::string text) { return owned.emplace_back(std::move(text)); }
};

std::vector<std::string_view> split_outside_quotes(std::string_view text) {
  std::vector<std::string_view> tokens;
  // Sized once: a line of millions of tokens would otherwise be copied at every growth.
  tokens.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), ' ')) + 1);
  size_t begin = 0;
  bool in_double = false;
  bool in_single = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"' && !in_single) in_double = !in_double;
    if (c == '\'' && !in_double) in_single = !in_single;
    if (c == ' ' && !in_double && !in_single) {
      tokens.push_back(text.substr(begin, i - begin));
      begin = i + 1;
    }
  }
  if (!text.empty()) tokens.push_back(text.substr(begin));
  return tokens;
}

bool is_sign(std::string_view token) { return token == "+" || token == "-"; }

// token written in any letter case equals upper (which is in capitals).
bool equals_upper(std::string_view token, std::string_view upper) {
  return token.size() == upper.size() && std::equal(token.begin(), token.end(), upper.begin(), [](char a, char b) {
           return std::toupper(static_cast<unsigned char>(a)) == b;
         });
}

void resolve_location_counter(TokenList& list, int32_t pc) {
  std::vector<std::string_view>& tokens = list.tokens;
  const std::string_view pc_text = list.own(std::to_string(pc));
  // A lone "*" cannot be a multiplication, so it is the location counter too.
  if (tokens.size() == 1 && tokens[0] == "*") tokens[0] = pc_text;
  for (size_t i = 0; i < tokens.size(); ++i) {
    std::string_view& token = tokens[i];
    if (token == "*") {
      const bool next_sign = i + 1 < tokens.size() && is_sign(tokens[i + 1]);
      const bool previous_sign = i > 0 && is_sign(tokens[i - 1]);
      if (next_sign || previous_sign) token = pc_text;
      continue;
    }
    if (equals_upper(token, "$") || equals_upper(token, "PC")) {
      token = pc_text;
    } else {
      constexpr std::pair<std::string_view, std::string_view> kSelectors[] = {
          {"LOW", "low"}, {"HIGH", "high"}, {"LOWW", "loww"}, {"HIGHW", "highw"}};
      for (const auto& [upper, lower] : kSelectors) {
        if (equals_upper(token, upper)) token = lower;
      }
    }
  }
}

// Glues signs (and "#") that start an operand to the operand.
void glue_signs(TokenList& list) {
  std::vector<std::string_view>& tokens = list.tokens;
  bool operand_may_start = true;
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    const std::string_view token = tokens[i];
    if (operand_may_start) {
      if (token == "#" && i + 2 < tokens.size() && is_sign(tokens[i + 1])) {
        tokens[i + 2] = list.own(std::string(token) + std::string(tokens[i + 1]) + std::string(tokens[i + 2]));
        tokens[i] = {};
        tokens[i + 1] = {};
      } else if (token == "#" || is_sign(token)) {
        tokens[i + 1] = list.own(std::string(token) + std::string(tokens[i + 1]));
        tokens[i] = {};
      }
    }
    operand_may_start = token == "(" || token == "," || is_expression_operator(token);
  }
  std::erase_if(tokens, [](std::string_view token) { return token.empty(); });
}

// Rewrites the infix tokens into their postfix order, in place: the output never overtakes the
// input (brackets only drop out), so a long line needs no second list. False when the
// brackets do not pair.
bool to_postfix(std::vector<std::string_view>& tokens, bool no_operator_precedence) {
  size_t written = 0;
  auto output = [&tokens, &written](std::string_view token) { tokens[written++] = token; };
  std::vector<std::string_view> stack;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const std::string_view token = tokens[i];
    if (token == "(" || is_selector(token)) {
      stack.push_back(token);
    } else if (is_two_operand(token)) {
      const int32_t own = operator_precedence(token, no_operator_precedence);
      while (!stack.empty() && stack.back() != "(" &&
             operator_precedence(stack.back(), no_operator_precedence) >= own) {
        output(stack.back());
        stack.pop_back();
      }
      stack.push_back(token);
    } else if (token == ")") {
      while (!stack.empty() && stack.back() != "(") {
        output(stack.back());
        stack.pop_back();
      }
      if (stack.empty()) return false;
      stack.pop_back();
    } else {
      output(token);
    }
  }
  while (!stack.empty()) {
    if (stack.back() == "(") return false;
    output(stack.back());
    stack.pop_back();
  }
  tokens.resize(written);
  return true;
}

std::optional<double> apply_two_operand(std::string_view op, double a, double b) {
  if (op == "+") return a + b;
  if (op == "-") return a - b;
  if (op == "*") return a * b;
  if (op == "/") return b == 0 ? std::nullopt : std::optional<double>(std::floor(a / b));
  if (op == "\\") return b == 0 ? std::nullopt : std::optional<double>(float_mod(a, b));
  if (op == "<<") return a * std::pow(2.0, b);
  if (op == ">>") return std::floor(a / std::pow(2.0, b));
  const auto ia = nearest_int32(a);
  const auto ib = nearest_int32(b);
  if (!ia || !ib) return std::nullopt;
  if (op == "|") return static_cast<double>(*ia | *ib);
  if (op == "^") return static_cast<double>(*ia ^ *ib);
  return static_cast<double>(*ia & *ib);
}

double apply_selector(std::string_view selector, double v) {
  if (v < 0) v += kTwoTo32;
  if (selector == "low") return float_mod(v, 256);
  if (selector == "high") return float_mod(std::floor(v / 256), 256);
  if (selector == "loww") return float_mod(v, 65536);
  return std::floor(v / 65536);
}

// The Execution rows of an evaluation log. A line may hold millions of operators, and a row
// per operator made a log (and a message box) of gigabytes: only the first and the last
// kKeptRows rows are kept, with a line between them that says how many were left out, and a
// row shows the top kShownStack values of a deeper stack. So the log of any line stays small.
class ExecutionRows {
 public:
  static constexpr size_t kKeptRows = 100;
  static constexpr size_t kShownStack = 16;

  void add(const std::string& step, const std::vector<double>& stack) {
    std::string row = step;
    row += std::string(row.size() + 10 < 79 ? 79 - row.size() : 10, ' ');
    row += "stack:";
    const size_t hidden = stack.size() > kShownStack ? stack.size() - kShownStack : 0;
    if (hidden > 0) row += " (" + std::to_string(hidden) + " more)";
    for (size_t i = hidden; i < stack.size(); ++i) row += " " + value_text(stack[i]);
    row += "\r\n";
    if (first_.size() < kKeptRows) {
      first_.push_back(std::move(row));
      return;
    }
    if (last_.size() < kKeptRows) last_.push_back(std::move(row));
    else last_[next_last_] = std::move(row);
    next_last_ = (next_last_ + 1) % kKeptRows;
    ++added_to_last_;
  }

  void append_to(std::string& log) const {
    for (const std::string& row : first_) log += row;
    if (added_to_last_ > last_.size()) {
      log += "... " + std::to_string(added_to_last_ - last_.size()) + " more steps left out ...\r\n";
    }
    const size_t oldest = last_.size() < kKeptRows ? 0 : next_last_;
    for (size_t i = 0; i < last_.size(); ++i) log += last_[(oldest + i) % last_.size()];
  }

 private:
  std::vector<std::string> first_;
  std::vector<std::string> last_;  // a ring: the oldest kept row is at next_last_ once it is full
  size_t next_last_ = 0;
  size_t added_to_last_ = 0;
};

std::string joined(const std::vector<std::string_view>& tokens) {
  size_t size = tokens.size();
  for (const auto token : tokens) size += token.size();
  std::string out;
  out.reserve(size);
  for (const auto& token : tokens) {
    if (!out.empty()) out += ' ';
    out += token;
  }
  return out;
}

// Value of one operand token, or kOperandFailure. A symbol that has no value yet fails too,
// so that it can never take part in arithmetic as a number.
double operand_value(std::string_view text, const AsmSymbolTable& symbols) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  bool negate = false;
  if (!text.empty() && text.front() == '-') {
    text.remove_prefix(1);
    negate = true;
  }
  double value;
  if (const int32_t symbol = symbols.find_label(text); symbol > 0) {
    value = symbols[symbol].value;
    if (value == kUndefinedValue) return kOperandFailure;
  } else {
    value = parse_number_padded(text);
    if (value >= kOperandFailure) return kOperandFailure;
  }
  return negate ? -value : value;
}

// Runs the postfix form; `rows` and `output` (the result line) take the log when given.
std::optional<int32_t> run_postfix(const std::vector<std::string_view>& postfix, const AsmSymbolTable& symbols,
                                   ExecutionRows* rows, std::string* output) {
  std::vector<double> stack;
  for (const auto& token : postfix) {
    if (is_two_operand(token)) {
      if (stack.size() < 2) return std::nullopt;
      const double b = stack.back();
      stack.pop_back();
      const double a = stack.back();
      stack.pop_back();
      const auto result = apply_two_operand(token, a, b);
      if (!result) return std::nullopt;
      stack.push_back(*result);
      if (rows)
        rows->add(value_text(*result) + " = " + value_text(a) + " " + std::string(token) + " " + value_text(b), stack);
    } else if (is_selector(token)) {
      if (stack.empty()) return std::nullopt;
      const double v = stack.back();
      stack.pop_back();
      stack.push_back(apply_selector(token, v));
      if (rows) rows->add(value_text(stack.back()) + " = " + std::string(token) + " (" + value_text(v) + ")", stack);
    } else {
      const double v = operand_value(token, symbols);
      if (v == kOperandFailure) return std::nullopt;
      stack.push_back(std::floor(v));
    }
  }
  if (stack.size() != 1 || !(stack[0] >= -2147483648.0 && stack[0] < 2147483647.0)) {
    return std::nullopt;  // NaN (as from 0<<2000) fails too
  }
  const auto result = static_cast<int32_t>(stack[0]);
  if (output) *output = "Output: " + value_text(stack[0]) + " " + std::to_string(result) + "\r\n";
  return result;
}

}  // namespace

double float_mod(double a, double b) { return a - std::floor(a / b) * b; }

bool is_expression_operator(std::string_view token) { return is_two_operand(token) || is_selector(token); }

int32_t operator_precedence(std::string_view token, bool no_operator_precedence) {
  if (is_selector(token)) return 11;
  if (no_operator_precedence) return 1;
  if (token == "|") return 1;
  if (token == "^") return 2;
  if (token == "&") return 3;
  if (token == "<<" || token == ">>") return 4;
  if (token == "+" || token == "-") return 5;
  if (token == "*" || token == "/" || token == "\\") return 6;
  return 0;
}

int32_t evaluate_expression(std::string_view text, const ExpressionContext& context, std::string* log) {
  // Appended piece by piece: the lines of a long expression are tens of megabytes each.
  auto log_line = [log](std::string_view head, std::string_view body, std::string_view tail = "\r\n") {
    log->append(head).append(body).append(tail);
  };
  if (log) log_line("Original: ", text);
  const std::string spaced = space_operators(text);
  {
    const std::string masked = mask_quoted(spaced);
    const auto opening = std::count(masked.begin(), masked.end(), '(');
    if (opening != std::count(masked.begin(), masked.end(), ')')) return kUndefinedValue;
  }
  TokenList tokens{split_outside_quotes(spaced), {}};
  resolve_location_counter(tokens, context.pc);
  glue_signs(tokens);
  if (log) log_line("Infix: ", joined(tokens.tokens));

  if (!to_postfix(tokens.tokens, context.no_operator_precedence)) return kUndefinedValue;
  const std::vector<std::string_view>& postfix = tokens.tokens;
  if (log) log_line("Postfix: ", joined(postfix), "\r\nExecution:\r\n");

  if (!log) return run_postfix(postfix, context.symbols, nullptr, nullptr).value_or(kUndefinedValue);
  ExecutionRows rows;
  std::string output;
  const std::optional<int32_t> result = run_postfix(postfix, context.symbols, &rows, &output);
  rows.append_to(*log);
  *log += output;
  return result.value_or(kUndefinedValue);
}

}  // namespace corvanta
