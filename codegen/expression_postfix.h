// The first half of compile_expression: the text of one expression or assignment split into
// tokens (BASIC operator words in their internal forms, prefix and postfix operators split off
// their operands) and put into postfix order by operator precedence. Each form goes into the
// expression's trace.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvanta {

struct CompileContext;

// The failure of one expression: the message (empty when a called operation has shown its
// own) and whether it carries the caller's text as its last line.
struct ExpressionFailure {
  std::string message;
  bool with_text = true;
  std::string detail;  // the last line when it is not the caller's text
};

struct PostfixExpression {
  std::vector<std::string> tokens;
  // The last token of the left side of the first assignment operator; the last token of all
  // when there is none.
  int32_t lhs_last = 0;
};

// text, left_scope and mode as compile_expression takes them. False with failure set.
bool expression_to_postfix(CompileContext& c, const std::string& text, const std::string& left_scope, int32_t mode,
                           PostfixExpression& postfix, ExpressionFailure& failure);

}  // namespace corvanta
