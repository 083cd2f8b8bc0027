// The compiler's error and warning conventions: every error names its line under a heading and
// is shown once in the critical message box, with the string literals put back; warnings are
// whole lines, and a line equal to the one added last is dropped.
#pragma once

#include <string>

#include "compile_state.h"

namespace corvanta {

// "Error in line N:" (or "Error in included file in line n:") with the line's text.
std::string error_header(const CompileState& state);
// Shows error_header + message; always returns false, so callers can `return report_error(...)`.
bool report_error(CompileState& state, const std::string& message);
// Shows the message without a line heading; returns false.
bool report_plain_error(CompileState& state, const std::string& message);
void add_warning(CompileState& state, const std::string& text);
// "Line N: " for warnings about the current line.
std::string warning_prefix(const CompileState& state);
// Index i (1-based) of the included file that holds table line n; 0 for the main file.
int32_t include_index_of_line(const CompileState& state, int32_t n);
// Line n of the table as a line number inside its included file.
int32_t line_in_include(const CompileState& state, int32_t n, int32_t include_index);

}  // namespace corvanta
