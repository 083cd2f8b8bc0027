// Tests on operator words that the statement dispatcher shares with the expression compiler.
#pragma once

#include <string_view>

namespace corvanta {

// "=", "+=", "-=", "*=" or "/=".
bool is_assignment_op(std::string_view token);
// The text holds an assignment operator between blanks, or is one word holding "++" or "--".
bool has_assignment_op(std::string_view text);

}  // namespace corvanta
