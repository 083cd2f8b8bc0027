#include "expression_evaluator.h"

#include <algorithm>
#include <cmath>
#include <optional>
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

std::vector<std::string> split_outside_quotes(const std::string& text) {
  std::vector<std::string> tokens;
  // Sized once: a line of millions of tokens would otherwise be copied at every growth.
  tokens.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), ' ')) + 1);
  std::string current;
  bool in_double = false;
  bool in_single = false;
  for (char c : text) {
    if (c == '"' && !in_single) in_double = !in_double;
    if (c == '\'' && !in_double) in_single = !in_single;
    if (c == ' ' && !in_double && !in_single) {
      tokens.push_back(std::move(current));
      current.clear();
    } else {
      current += c;
    }
  }
  if (!text.empty()) tokens.push_back(std::move(current));
  return tokens;
}

bool is_sign(const std::string& token) { return token == "+" || token == "-"; }

void resolve_location_counter(std::vector<std::string>& tokens, int32_t pc) {
  const std::string pc_text = std::to_string(pc);
  // A lone "*" cannot be a multiplication, so it is the location counter too.
  if (tokens.size() == 1 && tokens[0] == "*") tokens[0] = pc_text;
  for (size_t i = 0; i < tokens.size(); ++i) {
    std::string& token = tokens[i];
    if (token == "*") {
      const bool next_sign = i + 1 < tokens.size() && is_sign(tokens[i + 1]);
      const bool previous_sign = i > 0 && is_sign(tokens[i - 1]);
      if (next_sign || previous_sign) token = pc_text;
      continue;
    }
    const std::string upper = to_upper(token);
    if (upper == "$" || upper == "PC") {
      token = pc_text;
    } else if (upper == "LOW" || upper == "HIGH" || upper == "LOWW" || upper == "HIGHW") {
      token = to_lower(token);
    }
  }
}

// Glues signs (and "#") that start an operand to the operand.
std::vector<std::string> glue_signs(std::vector<std::string> tokens) {
  bool operand_may_start = true;
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    const std::string token = tokens[i];
    if (operand_may_start) {
      if (token == "#" && i + 2 < tokens.size() && is_sign(tokens[i + 1])) {
        tokens[i + 2] = token + tokens[i + 1] + tokens[i + 2];
        tokens[i].clear();
        tokens[i + 1].clear();
      } else if (token == "#" || is_sign(token)) {
        tokens[i + 1] = token + tokens[i + 1];
        tokens[i].clear();
      }
    }
    operand_may_start = token == "(" || token == "," || is_expression_operator(token);
  }
  std::erase_if(tokens, [](const std::string& token) { return token.empty(); });
  return tokens;
}

std::optional<std::vector<std::string>> to_postfix(const std::vector<std::string>& infix, bool no_operator_precedence) {
  std::vector<std::string> output;
  output.reserve(infix.size());
  std::vector<std::string> stack;
  for (const auto& token : infix) {
    if (token == "(" || is_selector(token)) {
      stack.push_back(token);
    } else if (is_two_operand(token)) {
      const int32_t own = operator_precedence(token, no_operator_precedence);
      while (!stack.empty() && stack.back() != "(" &&
             operator_precedence(stack.back(), no_operator_precedence) >= own) {
        output.push_back(stack.back());
        stack.pop_back();
      }
      stack.push_back(token);
    } else if (token == ")") {
      while (!stack.empty() && stack.back() != "(") {
        output.push_back(stack.back());
        stack.pop_back();
      }
      if (stack.empty()) return std::nullopt;
      stack.pop_back();
    } else {
      output.push_back(token);
    }
  }
  while (!stack.empty()) {
    if (stack.back() == "(") return std::nullopt;
    output.push_back(stack.back());
    stack.pop_back();
  }
  return output;
}

std::optional<double> apply_two_operand(const std::string& op, double a, double b) {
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

double apply_selector(const std::string& selector, double v) {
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

std::string joined(const std::vector<std::string>& tokens) {
  std::string out;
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
std::optional<int32_t> run_postfix(const std::vector<std::string>& postfix, const AsmSymbolTable& symbols,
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
      if (rows) rows->add(value_text(*result) + " = " + value_text(a) + " " + token + " " + value_text(b), stack);
    } else if (is_selector(token)) {
      if (stack.empty()) return std::nullopt;
      const double v = stack.back();
      stack.pop_back();
      stack.push_back(apply_selector(token, v));
      if (rows) rows->add(value_text(stack.back()) + " = " + token + " (" + value_text(v) + ")", stack);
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
  if (log) *log += "Original: " + std::string(text) + "\r\n";
  std::vector<std::string> tokens;
  {
    const std::string spaced = space_operators(text);
    const std::string masked = mask_quoted(spaced);
    const auto opening = std::count(masked.begin(), masked.end(), '(');
    if (opening != std::count(masked.begin(), masked.end(), ')')) return kUndefinedValue;
    tokens = split_outside_quotes(spaced);
  }
  resolve_location_counter(tokens, context.pc);
  const std::vector<std::string> infix = glue_signs(std::move(tokens));
  if (log) *log += "Infix: " + joined(infix) + "\r\n";

  const auto postfix = to_postfix(infix, context.no_operator_precedence);
  if (!postfix) return kUndefinedValue;
  if (log) *log += "Postfix: " + joined(*postfix) + "\r\nExecution:\r\n";

  if (!log) return run_postfix(*postfix, context.symbols, nullptr, nullptr).value_or(kUndefinedValue);
  ExecutionRows rows;
  std::string output;
  const std::optional<int32_t> result = run_postfix(*postfix, context.symbols, &rows, &output);
  rows.append_to(*log);
  *log += output;
  return result.value_or(kUndefinedValue);
}

}  // namespace corvanta
