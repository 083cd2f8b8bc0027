// The record of one expression's compilation (`expression_trace`): the original text, the
// infix and postfix forms and one line per operation with the evaluation stack after it. With
// debug comment lines on it follows the expression's code as comment lines, or is shown in a
// message box when the expression fails.
#pragma once

#include <string>
#include <vector>

namespace corvanta {

struct CompileContext;

void add_trace_line(CompileContext& c, const std::string& line);
// The tokens with the separator between them, as a trace line lists them.
std::string join_tokens(const std::vector<std::string>& tokens, const std::string& separator);
// Pads the last line to 79 characters (at least 10 blanks) and appends "stack:" with the
// entries from the bottom up.
void add_trace_stack(CompileContext& c, const std::vector<std::string>& stack);
// Every line as a comment line ";       " + line.
void emit_trace_comments(CompileContext& c);

}  // namespace corvanta
