#include "compile_errors.h"

#include <filesystem>

#include "foundation/source_quote.h"
#include "source_lines.h"

namespace corvanta {

namespace {

// A text as a message shows it: string literals as the user typed them, and every line of it
// within the bound of a quoted source line.
std::string message_text(const CompileState& state, const std::string& text) {
  return quote_source_lines(state.compiling_flag ? restore_literals_as_written(state, text) : text);
}

}  // namespace

int32_t include_index_of_line(const CompileState& state, int32_t n) {
  const int32_t main_end = state.include_line_ends[0];
  if (main_end <= 0 || n <= main_end) return 0;
  for (int32_t i = 1; i <= state.include_count(); ++i)
    if (n <= state.include_line_ends[i]) return i;
  return 0;
}

int32_t line_in_include(const CompileState& state, int32_t n, int32_t include_index) {
  return n - state.include_line_ends[include_index - 1] - 3;
}

std::string error_header(const CompileState& state) {
  const int32_t n = state.current_line;
  const std::string text =
      n >= 1 && n <= state.source_line_count() ? state.line(n).xlinijafull : state.appended_line_text;
  if (state.compiling_appended_code)
    return "The program could not be compiled!\r\nError in internal routine compilation:\r\n" + text + "\r\n";
  if (const int32_t include = include_index_of_line(state, n); include > 0) {
    const std::string name = std::filesystem::path(state.include_paths[include - 1]).filename().string();
    return "Error in included file " + name + " in line " + std::to_string(line_in_include(state, n, include)) +
           ":\r\n" + text + "\r\n";
  }
  return "Error in line " + std::to_string(n) + ":\r\n" + text + "\r\n";
}

bool report_plain_error(CompileState& state, const std::string& message) {
  ++state.errors_shown;
  state.host.show_error_message(message_text(state, message));
  return false;
}

bool report_error_once(CompileState& state, int32_t shown_before, const std::string& message) {
  return state.errors_shown != shown_before ? false : report_error(state, message);
}

void show_trace_message(CompileState& state, const std::string& text) {
  state.host.show_plain_message(message_text(state, text));
}

bool report_error(CompileState& state, const std::string& message) {
  return report_plain_error(state, error_header(state) + message);
}

void add_warning(CompileState& state, const std::string& text) {
  if (text != state.last_warning) state.warnings_text += message_text(state, text);
  state.last_warning = text;
}

std::string warning_prefix(const CompileState& state) { return "Line " + std::to_string(state.current_line) + ": "; }

}  // namespace corvanta
