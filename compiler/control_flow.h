// The statement compilers of jumps, decisions and loops: Goto, Gosub, End, If (multi-line and
// single-line), Else, Endif, Select Case, Case, Case Else, EndSelect, While, Wend, For, Next,
// Exit For, CFor, CNext and Exit CFor. Each returns false after reporting the first error.
// Internal labels come from new_label_name, so the order in which they are taken is part of
// the output.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codegen/compile_context.h"

namespace corvanta {

// Jumps.
bool compile_goto(CompileContext& c, const std::string& label);
bool compile_gosub(CompileContext& c, const std::string& name);
bool compile_end(CompileContext& c);

// How a condition ("... Then tail" or a While condition) is compiled: 1 comparisons joined by
// And, 2 comparisons joined by Or (rewritten into negated comparisons joined by &&), 0 any
// other expression. Kinds 1 and 2 leave the words before "Then" in their internal forms.
int32_t classify_condition(const CompileContext& c, std::string& condition);
// A word of a condition as the Or rewriting turns it: "||" into "&&", each comparison into its
// opposite ("==" and "!=", "<" and ">=", "<=" and ">" in pairs, so that turning a comparison
// twice gives it back); any other word unchanged.
std::string_view negated_condition_word(std::string_view word);
// The comparisons of a chain joined by " && ", without the parentheses that enclose whole
// comparisons, one or several in a row: (a == 1) && (b == 2), ((a == 1)) && b == 2 and
// (a == 1 && b == 2) all give a == 1 and b == 2, as written without them. Parentheses within a
// comparison stay: (a + 1) == 2. Nothing when parentheses hold a comparison's operator but not
// the whole comparison, as in ! (a == 1) or a == (1 && b == 2), which is no chain of comparisons.
// A condition whose parentheses do not pair is cut as it stands.
std::optional<std::vector<std::string>> chain_comparisons(const std::string& condition);
// More than one call of a user Function in the text.
bool has_several_function_calls(const CompileContext& c, const std::string& text);

// If; text is the condition, "Then" and the rest of the line.
bool compile_if_comparisons(CompileContext& c, const std::string& text, int32_t kind);
bool compile_if_expression(CompileContext& c, const std::string& text);
bool compile_else(CompileContext& c);
bool compile_endif(CompileContext& c);

// Select Case.
bool compile_select_case(CompileContext& c, const std::string& selector);
bool compile_case(CompileContext& c, const std::string& list);
bool compile_case_else(CompileContext& c);
bool compile_end_select(CompileContext& c);

// While; mode 1 or 2 as the kinds above.
bool compile_while(CompileContext& c, const std::string& condition, int32_t mode);
bool compile_while_bit(CompileContext& c, const std::string& condition);
bool compile_wend(CompileContext& c);

// For and CFor.
bool compile_for(CompileContext& c, const std::string& text);
bool compile_next(CompileContext& c, const std::string& variable);
bool compile_exit_for(CompileContext& c);
// The increment of a For and the bottom of its loop; direction "+" or "-".
bool emit_for_step(CompileContext& c, const std::string& variable, const std::string& direction,
                   const std::string& step);
void set_for_index_range(CompileState& state, const std::string& variable, const std::string& start,
                         const std::string& end);
void clear_for_index_range(CompileState& state);
// text begins with "CFor(".
bool compile_cfor(CompileContext& c, const std::string& text);
bool compile_cnext(CompileContext& c);
bool compile_exit_cfor(CompileContext& c);

}  // namespace corvanta
