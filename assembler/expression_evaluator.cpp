#include "expression_evaluator.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "execution_rows.h"
#include "expression_tokens.h"
#include "foundation/checked_number.h"
#include "foundation/number_literals.h"
#include "foundation/quoted_lines.h"

namespace corvanta {
namespace {

constexpr double kTwoTo32 = 4294967296.0;
constexpr double kOperandFailure = 1e10;

// Every token of a line passes these tests several times: its length decides most of them.
bool is_selector(std::string_view token) {
  return token.size() >= 3 && token.size() <= 5 &&
         (token == "low" || token == "high" || token == "loww" || token == "highw");
}

bool is_two_operand(std::string_view token) {
  if (token.size() == 1) {
    const char c = token.front();
    return c == '|' || c == '^' || c == '&' || c == '+' || c == '-' || c == '*' || c == '/' || c == '\\';
  }
  return token == "<<" || token == ">>";
}

// Rewrites infix tokens into postfix order as they come, with an operator stack.
class PostfixOrder {
 public:
  explicit PostfixOrder(bool no_operator_precedence) : no_operator_precedence_(no_operator_precedence) {}

  // Hands emit the tokens that this one puts in order; false when the brackets do not pair.
  template <typename Emit>
  bool add(std::string_view token, Emit& emit) {
    if (token == "(" || is_selector(token)) {
      stack_.push_back(token);
    } else if (is_two_operand(token)) {
      const int32_t own = operator_precedence(token, no_operator_precedence_);
      while (!stack_.empty() && stack_.back() != "(" &&
             operator_precedence(stack_.back(), no_operator_precedence_) >= own) {
        emit(stack_.back());
        stack_.pop_back();
      }
      stack_.push_back(token);
    } else if (token == ")") {
      while (!stack_.empty() && stack_.back() != "(") {
        emit(stack_.back());
        stack_.pop_back();
      }
      if (stack_.empty()) return false;
      stack_.pop_back();
    } else {
      emit(token);
    }
    return true;
  }

  // After the last token: the operators left, in order.
  template <typename Emit>
  bool finish(Emit& emit) {
    for (; !stack_.empty(); stack_.pop_back()) {
      if (stack_.back() == "(") return false;
      emit(stack_.back());
    }
    return true;
  }

 private:
  bool no_operator_precedence_;
  std::vector<std::string_view> stack_;  // operators and brackets: fixed words, never glued text
};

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
  // A name never begins with a digit (a label begins with a letter or "_"): a number, by far the
  // commonest operand, is not looked for among the names.
  const bool number = !text.empty() && text.front() >= '0' && text.front() <= '9';
  if (const int32_t symbol = number ? 0 : symbols.find_label(text); symbol > 0) {
    value = symbols[symbol].value;
    if (value == kUndefinedValue) return kOperandFailure;
  } else {
    value = parse_number_padded(text);
    if (value >= kOperandFailure) return kOperandFailure;
  }
  return negate ? -value : value;
}

// Runs postfix tokens as they come on a value stack; `rows` takes the log's steps when given.
class PostfixRun {
 public:
  PostfixRun(const AsmSymbolTable& symbols, ExecutionRows* rows) : symbols_(symbols), rows_(rows) {}

  // False when the expression is invalid at this token.
  bool step(std::string_view token) {
    if (is_two_operand(token)) {
      if (stack_.size() < 2) return false;
      const double b = stack_.back();
      stack_.pop_back();
      const double a = stack_.back();
      stack_.pop_back();
      const auto result = apply_two_operand(token, a, b);
      if (!result) return false;
      stack_.push_back(*result);
      if (rows_) rows_->add(*result, a, token, b, false, stack_);
    } else if (is_selector(token)) {
      if (stack_.empty()) return false;
      const double v = stack_.back();
      stack_.back() = apply_selector(token, v);
      if (rows_) rows_->add(stack_.back(), v, token, 0, true, stack_);
    } else {
      const double v = operand_value(token, symbols_);
      if (v == kOperandFailure) return false;
      stack_.push_back(std::floor(v));
    }
    return true;
  }

  // After the last token: the value, when exactly one is left and it is in range; `output`
  // takes the log's result line.
  std::optional<int32_t> result(std::string* output) const {
    if (stack_.size() != 1 || !(stack_[0] >= -2147483648.0 && stack_[0] < 2147483647.0)) {
      return std::nullopt;  // NaN (as from 0<<2000) fails too
    }
    const auto value = static_cast<int32_t>(stack_[0]);
    if (output) *output = "Output: " + value_text(stack_[0]) + " " + std::to_string(value) + "\r\n";
    return value;
  }

 private:
  const AsmSymbolTable& symbols_;
  ExecutionRows* rows_;
  std::vector<double> stack_;
};

// The log's line of the tokens in one order: its title, then the tokens with a blank between them.
// The tokens are gathered in blocks: quoting them one by one would cost more than the rest of
// the evaluation.
class TokenLine {
 public:
  explicit TokenLine(std::string_view title) : block_(title) {}
  void add(std::string_view token) {
    if (std::exchange(started_, true)) block_ += ' ';
    block_ += token;
    if (block_.size() >= kBlock) {
      line_.append(block_);
      block_.clear();
    }
  }
  std::string take(std::string_view end) {
    block_ += end;
    line_.append(block_);
    return line_.take();
  }

 private:
  static constexpr size_t kBlock = 4096;
  QuotedLines line_;
  std::string block_;
  bool started_ = false;
};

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
  // Plain decimal digits, by far the commonest operand (a DB line holds dozens), are one number
  // and nothing else: read at once, without the tokens.
  if (!log && is_plain_decimal(text)) {
    const double value = parse_number_padded(text);
    return value < 2147483647.0 ? static_cast<int32_t>(value) : kUndefinedValue;
  }
  // One pass from the text to the value: no list of the tokens is ever made. With a log the pass
  // goes on after a failure, since the log shows the infix and postfix forms whole; their lines
  // are bounded while they are written.
  InfixTokens infix(text, context.pc);
  PostfixOrder order(context.no_operator_precedence);
  ExecutionRows rows;
  PostfixRun run(context.symbols, log ? &rows : nullptr);
  TokenLine infix_line("Infix: ");
  TokenLine postfix_line("Postfix: ");
  bool ordered = true;
  bool running = true;
  auto emit = [&](std::string_view token) {
    if (log) postfix_line.add(token);
    running = running && run.step(token);
  };
  while (const std::optional<std::string_view> token = infix.next()) {
    if (log) infix_line.add(*token);
    ordered = ordered && order.add(*token, emit);
    if (!log && !(ordered && running)) return kUndefinedValue;
  }
  ordered = ordered && order.finish(emit);
  if (!log) {
    return infix.brackets_balance() && ordered && running ? run.result(nullptr).value_or(kUndefinedValue)
                                                          : kUndefinedValue;
  }

  QuotedLines lines;
  lines.append("Original: ");
  lines.append(text);
  lines.append("\r\n");
  *log += lines.take();
  if (!infix.brackets_balance()) return kUndefinedValue;
  *log += infix_line.take("\r\n");
  if (!ordered) return kUndefinedValue;
  *log += postfix_line.take("\r\nExecution:\r\n");
  rows.write_to(lines);
  *log += lines.take();
  std::string output;
  const std::optional<int32_t> result = running ? run.result(&output) : std::nullopt;
  *log += output;
  return result.value_or(kUndefinedValue);
}

}  // namespace corvanta
