#include "line_cleaning.h"

namespace corvanta {
namespace {

std::string tabs_to_blanks(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (c == '\t') c = ' ';
  }
  return line;
}

std::string without_trailing_blanks(std::string line) {
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

bool follows_register_af(std::string_view line, size_t quote) {
  if (quote < 2) return false;
  const char a = line[quote - 2];
  const char f = line[quote - 1];
  return (a == 'A' || a == 'a') && (f == 'F' || f == 'f');
}

// Index of the ";" that starts the comment, or npos. A quote left open runs to the end of
// the line, so nothing after it is taken for a comment.
size_t comment_start(std::string_view line) {
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == ';') return i;
    const bool opens_quote = c == '"' || (c == '\'' && !follows_register_af(line, i));
    if (!opens_quote) continue;
    const std::string_view tripled = c == '"' ? "\"\"\"" : "'''";
    const size_t close = line.substr(i).starts_with(tripled) ? i + 2 : line.find(c, i + 1);
    if (close == std::string_view::npos) return std::string_view::npos;
    i = close;
  }
  return std::string_view::npos;
}

}  // namespace

std::string clean_line(std::string_view text) { return without_trailing_blanks(tabs_to_blanks(text)); }

std::string clean_assembler_line(std::string_view text) {
  std::string line = tabs_to_blanks(text);
  const size_t comment = comment_start(line);
  if (comment != std::string::npos) line.erase(comment);
  return without_trailing_blanks(std::move(line));
}

}  // namespace corvanta
