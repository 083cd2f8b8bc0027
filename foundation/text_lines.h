// The one way a text is cut into lines, for every reader of a user's file and of the files the
// program writes: sources, included files, listings, watch lists. A line ends at CR LF, at a CR
// alone or at an LF alone; a last line without an end is a line too, an empty text has none.
// Readers that cut alike see the same lines: a listing or a watch list saved with other line
// ends by another editor reads as it was written, and the bounds count what the readers see.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace corvanta {

// Gives the lines of a text one at a time, without copying them:
//   for (TextLines lines(text); lines.next();) use(lines.line());
class TextLines {
 public:
  explicit TextLines(std::string_view text);

  // Moves to the next line; false when the text is used up.
  bool next();
  // The line `next` moved to, without its end.
  std::string_view line() const { return line_; }
  // Its end: "\r\n", "\r", "\n", or empty for a last line without one.
  std::string_view line_end() const { return end_; }
  // Where the line after it begins in the text.
  size_t position() const { return at_; }

 private:
  std::string_view text_;
  size_t at_ = 0;
  // The next CR and LF at or after at_ once looked for: each byte is searched once, however
  // the line ends mix, so a text of CRs alone does not look for an LF anew on every line.
  size_t next_cr_;
  size_t next_lf_;
  std::string_view line_;
  std::string_view end_;
};

// Calls take(line, line end) for every line of the text; the lines and their ends together are
// the whole text.
template <typename Take>
void for_each_text_line(std::string_view text, Take take) {
  for (TextLines lines(text); lines.next();) take(lines.line(), lines.line_end());
}

// The lines of a text, counted up to `most` + 1 at most.
size_t count_text_lines(std::string_view text, size_t most = SIZE_MAX - 1);

// Whether the text ends with a line end: its last line is whole.
bool ends_with_line_end(std::string_view text);

}  // namespace corvanta
