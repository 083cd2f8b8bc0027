// How many arguments each call in an expression is written with: a built-in, a user Function
// or an element (which takes one index) written with more or fewer than it takes is refused
// before the postfix walk, which would otherwise pop what it takes and read a neighbour's
// value as an argument. A refusal quotes the call as the user wrote it.
#pragma once

#include <string>
#include <vector>

#include "expression_postfix.h"

namespace corvanta {

struct CompileContext;

// text: the expression as the caller gave it; tokens: its infix tokens, after the statement
// built-ins have been given their parentheses. False with failure set on the first call whose
// count is wrong.
bool check_argument_counts(const CompileContext& c, const std::string& text, const std::vector<std::string>& tokens,
                           ExpressionFailure& failure);

}  // namespace corvanta
