// Operand expressions: symbols, literals, the location counter, two-operand operators with
// precedence and the byte/word selectors, converted to postfix and run on a value stack.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "symbol_table.h"

namespace corvanta {

struct ExpressionContext {
  const AsmSymbolTable& symbols;
  int32_t pc = 0;
  bool no_operator_precedence = false;
};

// a - floor(a / b) * b: the sign of the result follows b.
double float_mod(double a, double b);
bool is_expression_operator(std::string_view token);
int32_t operator_precedence(std::string_view token, bool no_operator_precedence);

// The value, or kUndefinedValue when the expression is invalid. When log is given, the
// evaluation log (infix, postfix, the steps) is added to it, every line of it quoted as
// quote_source_lines quotes a message's lines: the log of a line of megabytes is a few kilobytes.
int32_t evaluate_expression(std::string_view text, const ExpressionContext& context, std::string* log = nullptr);

}  // namespace corvanta
