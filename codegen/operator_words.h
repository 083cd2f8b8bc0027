// The operator vocabulary of expressions: BASIC operator words and their internal forms,
// precedence and associativity, and the small tests on tokens and texts that the statement
// compilers share with the expression compiler. Comparisons are case-sensitive.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvanta {

// "=", "+=", "-=", "*=" or "/=".
bool is_assignment_op(std::string_view token);
// The text holds an assignment operator between blanks, or is one word holding "++" or "--".
bool has_assignment_op(std::string_view text);
// Position (from 1) of the leftmost " = ", " += ", " -= ", " *= ", " /= " plus 1; 0 for none.
size_t assignment_op_position(std::string_view text);
// No blank and "++" or "--" in the text.
bool is_incdec_only(std::string_view text);
// Rewrites a BASIC operator word into its internal form; mode 1 is an assignment statement.
void map_basic_operator(std::string& token, int32_t mode);
// Binding strength of an internal form (60 for the prefix forms), 0 for anything else.
int32_t basic_operator_precedence(std::string_view token);
bool is_basic_operator(std::string_view token);
bool is_right_associative(std::string_view token);
bool is_comparison_operator(std::string_view token);  // "==", "!=", "<", "<=", ">", ">="
// The BASIC forms too: "=", "<>", "==", "!=", "<", "<=", ">", ">=" (a Case item's first word).
bool is_comparison_op(std::string_view token);
// Position (from 1) of the operator of the first of " == ", " != ", " < ", " <= ", " > ", " >= "
// found, searched in that order (not the leftmost); 0 for none.
size_t comparison_op_position(std::string_view text);

}  // namespace corvanta
