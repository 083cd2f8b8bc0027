#include "compile_errors.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "foundation/source_quote.h"
#include "name_rules.h"
#include "source_lines.h"

namespace corvanta {

namespace {

// A text as a message shows it: the pieces of a long source line it quotes cut short, its own
// words whole. The text of the line being compiled is quoted as read, as cleaned (literals put
// back) and, in library code, as the library writes it.
std::string quoted_text(const CompileState& state, const std::string& text) {
  std::vector<std::string> sources;
  const int32_t n = state.current_line;
  if (n >= 1 && n <= state.source_line_count()) {
    sources.push_back(state.line(n).xlinijafull);
    sources.push_back(restore_literals(state, state.line(n).xlinija));
  }
  sources.push_back(state.appended_line_text);
  return quote_source_pieces(text, {sources.begin(), sources.end()});
}

// A temporary named in the text replaced by what the user wrote for its value, in parentheses
// when it is an operation that does not stand alone between quotes or inside parentheses
// already (an index, an argument); a quoted Function result variable standing for a call, by
// the call. A name is matched whole, never as part of a selector or of another name.
std::string without_temporaries(const CompileState& state, const std::string& text) {
  std::string result;
  size_t copied = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    if (!is_name_character(text[at]) || (at > 0 && (is_name_character(text[at - 1]) || text[at - 1] == '.'))) continue;
    size_t end = at;
    while (end < text.size() && is_name_character(text[end])) ++end;
    const std::string name = text.substr(at, end - at);
    const char before = at > 0 ? text[at - 1] : '\0';
    const char after = end < text.size() ? text[end] : '\0';
    const bool quoted = before == '\'' && after == '\'';
    std::string written;
    if (const auto temporary = state.temporary_texts.find(name); temporary != state.temporary_texts.end())
      written = quoted || (before == '(' && after == ')') ? temporary->second : as_part_of_text(temporary->second);
    else if (quoted) written = operand_as_written(state, name);
    if (!written.empty()) {
      result += text.substr(copied, at - copied) + written;
      copied = end;
    }
    at = end - 1;
  }
  return result + text.substr(copied);
}

// Temporaries named by what they hold and string literals shown as the user typed them.
std::string as_written(const CompileState& state, const std::string& text) {
  return state.compiling_flag ? restore_literals(state, without_temporaries(state, text)) : text;
}

}  // namespace

std::string operand_as_written(const CompileState& state, const std::string& operand) {
  const auto call = state.call_result_texts.find(operand);
  return call == state.call_result_texts.end() ? operand : call->second;
}

std::string as_part_of_text(const std::string& text) {
  int32_t depth = 0;
  for (const char c : text) {
    if (c == '(') ++depth;
    else if (c == ')') --depth;
    else if (c == ' ' && depth == 0) return "(" + text + ")";
  }
  return text;
}

int32_t include_index_of_line(const CompileState& state, int32_t n) {
  const int32_t main_end = state.include_line_ends[0];
  if (main_end <= 0 || n <= main_end) return 0;
  // The ends grow with the index, each file adding its banner lines: the first end at or past
  // the line is its file's. Looked for by halves, as every line after End asks.
  const auto first = state.include_line_ends.begin() + 1;
  const auto last = first + state.include_count();
  const auto end = std::lower_bound(first, last, n);
  return end == last ? 0 : static_cast<int32_t>(end - first) + 1;
}

int32_t line_in_include(const CompileState& state, int32_t n, int32_t include_index) {
  return n - state.include_line_ends[include_index - 1] - 3;
}

namespace {

bool show_error(CompileState& state, const std::string& shown) {
  ++state.errors_shown;
  state.host.show_error_message(quoted_text(state, shown));
  return false;
}

}  // namespace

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
  return show_error(state, as_written(state, message));
}

bool report_error_once(CompileState& state, int32_t shown_before, const std::string& message) {
  return state.errors_shown != shown_before ? false : report_error(state, message);
}

void show_trace_message(CompileState& state, const std::string& text) {
  state.host.show_plain_message(quoted_text(state, as_written(state, text)));
}

// The heading quotes the line as read: its literals are put back already.
bool report_error(CompileState& state, const std::string& message) {
  return show_error(state, error_header(state) + as_written(state, message));
}

void add_warning(CompileState& state, const std::string& text) {
  if (text != state.last_warning) state.warnings_text += quoted_text(state, as_written(state, text));
  state.last_warning = text;
}

std::string warning_prefix(const CompileState& state) { return "Line " + std::to_string(state.current_line) + ": "; }

}  // namespace corvanta
