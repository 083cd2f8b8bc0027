/*
 * Cuts a source text into line entries and turns literal placeholders back into what the user
 * typed. split_source_lines passes a raw line through clean_line, trim_left_blanks and
 * statement_text in that order, then appends the entry to state.source_lines. It does not clear
 * the table, so a fresh start needs reset_source_lines first. restore_literals works the other
 * way, reading state.literal_texts without changing it.
 */
#include "source_lines.h"

#include "foundation/line_cleaning.h"
#include "foundation/text_lines.h"
#include "foundation/windows_1252_table.h"
#include "inline_assembly_text.h"

namespace corvanta {

void reset_source_lines(CompileState& state) { state.source_lines.clear(); }

std::string trim_left_blanks(std::string_view text) {
  const auto start = text.find_first_not_of(" \t");
  return start == std::string_view::npos ? std::string() : std::string(text.substr(start));
}

std::string statement_text(std::string_view line) {
  // Assembly lines leave before the scan below, which would take the assembler's apostrophe for
  // the start of a comment.
  if (is_inline_assembly_line(line)) return inline_assembly_statement(line).text;
  std::string kept;
  bool in_string = false;
  for (size_t p = 0; p < line.size(); ++p) {
    char c = line[p];
    if (c == '\t') c = ' ';
    // Tested before the quote toggle, so a marker inside quotes stays text. With an unclosed quote
    // in_string holds to the end of the line, and a later apostrophe is kept as well.
    if (!in_string && (c == '\'' || (c == '/' && p + 1 < line.size() && line[p + 1] == '/'))) break;
    if (c == '"') in_string = !in_string;
    kept += c;
  }
  const auto first = kept.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return kept.substr(first, kept.find_last_not_of(' ') - first + 1);
}

void split_source_lines(CompileState& state, std::string_view text) {
  const auto take = [&state](std::string_view raw) {
    SourceLine entry;
    entry.xlinijafull = trim_left_blanks(clean_line(raw));
    if (!entry.xlinijafull.empty()) entry.xlinija = statement_text(entry.xlinijafull);
    state.source_lines.push_back(std::move(entry));
  };
  // A program is never without lines: an empty text is one empty line.
  if (text.empty()) take(text);
  for (TextLines cut(text); cut.next();) take(cut.line());
}

std::string utf8_to_text(std::string_view text) { return utf8_to_windows_1252(text); }

std::string literal_placeholder(int32_t n) { return "#[" + std::to_string(n) + "]"; }

// One pass from left to right, so that a literal whose text holds "#[n]" is shown as it is.
std::string restore_literals(const CompileState& state, std::string_view text) {
  if (text.find("#[") == std::string_view::npos) return std::string(text);
  std::string result;
  size_t copied = 0;
  for (size_t at = text.find("#["); at != std::string_view::npos; at = text.find("#[", at)) {
    const size_t close = text.find(']', at + 2);
    // For "#[12]" at position 0, close is 4 and the digits are the 2 characters from position 2.
    // Without a closing bracket the digits are empty and the marker stays as it stands.
    const std::string_view digits = text.substr(at + 2, close == std::string_view::npos ? 0 : close - at - 2);
    const bool number =
        !digits.empty() && digits.size() < 10 && digits.find_first_not_of("0123456789") == std::string_view::npos;
    const int64_t k = number ? std::stoll(std::string(digits)) : 0;
    if (k < 1 || k > static_cast<int64_t>(state.literal_texts.size())) {
      // Steps past the marker alone and leaves copied where it was, so the skipped text goes out
      // with the next piece.
      at += 2;
      continue;
    }
    const std::string& literal = state.literal_texts[static_cast<size_t>(k - 1)];
    result += text.substr(copied, at - copied);
    if (literal == "\"") result += "Qt";
    else if (literal == "\r\n") result += "CrLf";
    else if (literal == "\r") result += "Cr";
    else if (literal == "\n") result += "Lf";
    else result += "\"" + literal + "\"";
    at = copied = close + 1;
  }
  return result + std::string(text.substr(copied));
}

}  // namespace corvanta
