/*
 * Keeps one expression's trace as a single string of CR LF ended lines; add_trace_stack extends
 * the last line in place, so it has to follow the add_trace_line it belongs to.
 */
#include "expression_trace.h"

#include "compile_context.h"
#include "foundation/whole_characters.h"

namespace corvanta {

namespace {
constexpr const char* kLineEnd = "\r\n";
constexpr size_t kStackColumn = 79;
constexpr size_t kLeastGap = 10;
}  // namespace

void add_trace_line(CompileContext& c, const std::string& line) { c.expression_trace += line + kLineEnd; }

std::string join_tokens(const std::vector<std::string>& tokens, const std::string& separator) {
  std::string text;
  for (size_t k = 0; k < tokens.size(); ++k) text += (k == 0 ? "" : separator) + tokens[k];
  return text;
}

void add_trace_stack(CompileContext& c, const std::vector<std::string>& stack) {
  std::string& trace = c.expression_trace;
  if (trace.ends_with(kLineEnd)) trace.resize(trace.size() - 2);
  const size_t line_start = trace.rfind(kLineEnd) == std::string::npos ? 0 : trace.rfind(kLineEnd) + 2;
  // In characters: the line may quote a source's accented letters.
  const size_t length = character_count(std::string_view(trace).substr(line_start));
  // A line of 60 characters gets 19 blanks, one of 69 gets 10, and longer ones also get 10.
  // Testing first keeps the unsigned subtraction from wrapping on lines over 79.
  trace.append(length + kLeastGap > kStackColumn ? kLeastGap : kStackColumn - length, ' ');
  trace += "stack:";
  for (const std::string& entry : stack) trace += " " + entry;
  trace += kLineEnd;
}

void emit_trace_comments(CompileContext& c) {
  const std::string& trace = c.expression_trace;
  for (size_t start = 0; start < trace.size();) {
    size_t end = trace.find(kLineEnd, start);
    if (end == std::string::npos) end = trace.size();
    c.out.emit_line(";       " + trace.substr(start, end - start));
    // After a last line without a line end this lands beyond the text, and the loop test ends
    // there.
    start = end + 2;
  }
}

}  // namespace corvanta
