// A message quoted as quote_source_lines quotes it while it is written, for messages that quote
// a line of megabytes. Defined in source_quote.cpp, beside the cuts it shares.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "source_quote.h"

namespace corvanta {

// quote_source_lines of a message given in pieces, with the same text for any way of cutting it
// into pieces. Only the kept parts of the line being written are held, so a message that quotes
// a line of megabytes never needs the whole line in memory.
class QuotedLines {
 public:
  void append(std::string_view piece);
  // The message so far, quoted; the writer starts again empty.
  std::string take();

 private:
  void add_to_line(std::string_view bytes);
  // Takes the characters at the start of the text into the line: all of them when `to_end`,
  // else all but the last, which bytes still to come may continue (an accent after a letter).
  // Returns the bytes taken.
  size_t take_characters(std::string_view text, bool to_end);
  void end_line(std::string_view line_break);

  std::string quoted_;       // the finished lines
  std::string head_;         // the line up to its character kQuotedLineLimit + 1
  std::string tail_;         // at least the line's last characters that a cut keeps
  std::string open_;         // the line's last character, and bytes that may continue it
  size_t characters_ = 0;    // of the line, before open_
  bool pending_cr_ = false;  // a CR that ends a piece: a line break when an LF follows
};

}  // namespace corvanta
