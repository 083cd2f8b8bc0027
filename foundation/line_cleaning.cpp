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

// Index of the ";" that starts the comment, or npos; TABs outside quotes become blanks on the
// way, while a TAB inside a quoted text or character literal stays the character it is. A
// quote left open runs to the end of the line, so nothing after it is taken for a comment; its
// TABs still become blanks, as no string holds them.
size_t blank_tabs_up_to_comment(std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\t') line[i] = ' ';
    if (c == ';') return i;
    const bool opens_quote = c == '"' || (c == '\'' && !follows_register_af(line, i));
    if (!opens_quote) continue;
    const std::string_view tripled = c == '"' ? "\"\"\"" : "'''";
    const size_t close = std::string_view(line).substr(i).starts_with(tripled) ? i + 2 : line.find(c, i + 1);
    if (close == std::string::npos) {
      for (size_t k = i; k < line.size(); ++k) {
        if (line[k] == '\t') line[k] = ' ';
      }
      return std::string::npos;
    }
    i = close;
  }
  return std::string::npos;
}

}  // namespace

std::string clean_line(std::string_view text) { return without_trailing_blanks(tabs_to_blanks(text)); }

std::string clean_assembler_line(std::string line) {
  const size_t comment = blank_tabs_up_to_comment(line);
  if (comment != std::string::npos) line.erase(comment);
  return without_trailing_blanks(std::move(line));
}

}  // namespace corvanta
