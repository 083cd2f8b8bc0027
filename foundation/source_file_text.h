// How the bytes of a user's source file become text, decided in one place for the editors, the
// assembler and the BASIC compiler, so that a window and a build never read one file two ways:
// UTF-8 when every line is UTF-8, else the Western Windows code page. Protected library lines
// (the compiler's run-time library, scrambled behind a marker) are bytes, not text: they take no
// part in the decision, so a compiled program in UTF-8, and its listing, stay UTF-8 beside them.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "listing_columns.h"

namespace corvanta {

inline constexpr std::string_view kProtectedMarker = ";protected:";

// The editors keep a source's bookmarks and breakpoints in its last line, which begins with this
// text. The line is theirs, not the source's: the assembler drops it, and the bounds on a source do
// not count it, so that marks set on a source at its bounds never make it one that no reader takes.
inline constexpr std::string_view kMarksLinePrefix = "'quillmoor_bookmarks_and_breakpoints_info:";

struct MarksLineSpan {
  size_t source_end;  // the source ends here, before the marks line and the line end before it
  size_t state_at;    // the marks follow the prefix here; npos when there is no marks line
  size_t marks_end;   // the marks line ends here; only empty lines follow it
};

// Where the marks line lies in a text: its last line that is not empty, when that begins with
// kMarksLinePrefix (a line ends at CR LF, CR or LF), else nowhere, and the source is the whole
// text. Empty lines after it are an outside editor's, which adds a line end or two as it saves:
// they end the marks line, as the assembler reads it. A last line that holds the text after some
// other is the user's, as the editors write theirs at its start: taken for marks, it was lost at
// the next save. Char is char for a file's bytes and char16_t for the editors' text.
template <typename Char>
MarksLineSpan find_marks_line(std::basic_string_view<Char> text) {
  constexpr Char line_ends[] = {Char('\r'), Char('\n')};
  constexpr auto npos = std::basic_string_view<Char>::npos;
  const size_t last_char = text.find_last_not_of(line_ends, npos, 2);
  const std::basic_string_view<Char> lines = text.substr(0, last_char == npos ? 0 : last_char + 1);
  const size_t last_end = lines.find_last_of(line_ends, npos, 2);
  const size_t line_start = last_end == npos ? 0 : last_end + 1;
  const auto line = lines.substr(line_start);
  if (line.size() < kMarksLinePrefix.size() ||
      !std::equal(kMarksLinePrefix.begin(), kMarksLinePrefix.end(), line.begin(),
                  [](char p, Char c) { return c == static_cast<Char>(p); }))
    return {text.size(), std::string_view::npos, text.size()};
  size_t source_end = line_start == 0 ? 0 : last_end;
  if (source_end > 0 && text[source_end] == Char('\n') && text[source_end - 1] == Char('\r')) --source_end;
  return {source_end, line_start + kMarksLinePrefix.size(), lines.size()};
}

bool is_protected_line(std::string_view line);

// Whether the line holds a protected line's bytes: it is one, or it is a listing's code line
// whose source text is one (a listing of a compiled program lists them as they stand).
bool holds_protected_text(std::string_view line);
// How far into a line holds_protected_text reads: a listing's columns and the marker after them.
inline constexpr size_t kProtectedTextReach = kListingSourceColumn + kProtectedMarker.size();

// Whether one line leaves the file UTF-8: a line that holds a protected line, or UTF-8 text.
bool line_allows_utf8(std::string_view line);

// Whether a file's bytes after its byte order mark are read as UTF-8: every line allows it.
bool source_text_is_utf8(std::string_view text);

// A user's text file in UTF-8, as the editors show it: a byte order mark dropped; a file that
// is not UTF-8 after it read whole as the code page, the mark's bytes too; a line that holds a
// protected line as code page characters in either kind of file.
struct SourceFileText {
  std::string text;
  bool read_as_utf8 = true;  // false: the file was read as the code page
};
SourceFileText source_file_text(std::string bytes);

// A block of whole lines of such a file (input_file.h) as the editors show it, once the file is known
// to read as UTF-8 or not (source_text_is_utf8 on every block, the byte order mark aside); the
// first block's byte order mark is the caller's to drop.
std::string source_block_text(std::string block, bool read_as_utf8);

// The text alone, for readers that write nothing back.
std::string text_file_as_utf8(std::string bytes);

}  // namespace corvanta
