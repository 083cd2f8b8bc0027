#include "auto_format.h"

namespace corvanta {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The line rebuilt run by run: keywords spelled, and with format also the tabs of code blanked.
void rebuild_line(std::string_view line, EditorLanguage language, const KeywordSpellingOf& spelling, bool format,
                  std::string& rebuilt) {
  size_t indent = 0;
  if (format) {
    while (indent < line.size() && is_blank(line[indent])) ++indent;
  }
  const size_t line_start = rebuilt.size();
  rebuilt.reserve(line_start + line.size());
  rebuilt += line.substr(0, indent);
  const std::string_view code = line.substr(indent);
  const auto class_of = [&spelling](std::string_view word) { return spelling(word).empty() ? -1 : 0; };
  size_t at = 0;
  int last_style = kStyleDefault;
  for (const StyleRun& run : style_source_line(code, language, class_of)) {
    const std::string_view piece = code.substr(at, static_cast<size_t>(run.length));
    if (run.style == kStyleKeyword) {
      // A keyword run is one word: words never touch without a separator.
      rebuilt += spelling(piece);
    } else if (format && run.style == kStyleDefault) {
      for (const char c : piece) rebuilt += c == '\t' ? ' ' : c;
    } else {
      rebuilt += piece;
    }
    at += static_cast<size_t>(run.length);
    last_style = run.style;
  }
  // Blanks at the end of an open string belong to the string.
  if (format && last_style != kStyleString) {
    size_t end = rebuilt.size();
    while (end > line_start && is_blank(rebuilt[end - 1])) --end;
    rebuilt.resize(end);
  }
}

}  // namespace

std::string auto_case_line(std::string_view line, EditorLanguage language, const KeywordSpellingOf& spelling) {
  std::string rebuilt;
  rebuild_line(line, language, spelling, false, rebuilt);
  return rebuilt;
}

std::string auto_format_line(std::string_view line, EditorLanguage language, const KeywordSpellingOf& spelling) {
  std::string rebuilt;
  rebuild_line(line, language, spelling, true, rebuilt);
  return rebuilt;
}

}  // namespace corvanta
