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
  explicit TextLines(std::string_view text) : text_(text) {}

  // Moves to the next line; false when the text is used up.
  bool next();
  // The line `next` moved to, without its end.
  std::string_view line() const { return line_; }
  // Its end: "\r\n", "\r", "\n", or empty for a last line without one.
  std::string_view line_end() const { return end_; }
  // Where the line after it begins in the text.
  size_t position() const { return at_; }

 private:
  // What is known of one line end character ahead: each byte is searched once for it, however
  // the ends mix, so that a text of LFs is not searched to its end for a CR on every line.
  struct Search {
    size_t found = std::string_view::npos;  // the character there, when at or after the line
    size_t clear_to = 0;                    // none of it before here
  };
  // The first `c` from at_ on before `before`, or npos.
  size_t find(Search& search, char c, size_t before);

  std::string_view text_;
  size_t at_ = 0;
  Search cr_;
  Search lf_;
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
