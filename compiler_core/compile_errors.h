// The compiler's error and warning conventions: every error names its line under a heading and
// is shown once in the critical message box; warnings are whole lines, and a line equal to the
// one added last is dropped. Messages and warnings show the string literals put back and quote
// a long source line by its start.
#pragma once

#include <string>

#include "compile_state.h"

namespace corvanta {

// "Error in line N:" (or "Error in included file lib.bas in line n:") with the line's text.
std::string error_header(const CompileState& state);
// Shows error_header + message; always returns false, so callers can `return report_error(...)`.
bool report_error(CompileState& state, const std::string& message);
// report_error unless an error has been shown since errors_shown was shown_before, so that a
// refusal a check has reported itself gets no second message; returns false.
bool report_error_once(CompileState& state, int32_t shown_before, const std::string& message);
// Shows the message without a line heading; returns false.
bool report_plain_error(CompileState& state, const std::string& message);
// The message box without icon for a diagnostic text such as an expression's trace.
void show_trace_message(CompileState& state, const std::string& text);
void add_warning(CompileState& state, const std::string& text);
// "Line N: " for warnings about the current line.
std::string warning_prefix(const CompileState& state);
// An operand as the user wrote it: a Function's result variable standing for a call, the call;
// any other, itself (a temporary is named by its value when the message is shown).
std::string operand_as_written(const CompileState& state, const std::string& operand);
// The text of a value as a part of a larger one: in parentheses when it is an operation (it
// holds a blank outside parentheses), bare when it is one name, number, element or call.
std::string as_part_of_text(const std::string& text);
// Index i (1-based) of the included file that holds table line n; 0 for the main file.
int32_t include_index_of_line(const CompileState& state, int32_t n);
// Line n of the table as a line number inside its included file.
int32_t line_in_include(const CompileState& state, int32_t n, int32_t include_index);

}  // namespace corvanta
