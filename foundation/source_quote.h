// How messages quote source text: a line longer than about 200 characters is shown by its first
// 200 characters and "...", so an error on a huge line still gives a message a reader can take
// in and a message box that opens at once. Used by every compiler and assembler message that
// quotes the source (errors, warnings, expression evaluation logs).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

// Characters of a line a message quotes before the "..." that marks the cut.
inline constexpr size_t kQuotedLineLimit = 200;

// The text as a message quotes it: whole when it holds at most kQuotedLineLimit characters,
// otherwise its first kQuotedLineLimit characters followed by "...". Characters are counted as a
// reader counts them (whole_characters.h): a letter is never cut from its accent.
std::string quote_source(std::string_view text);
// The message with every piece of it longer than kQuotedLineLimit characters that is a piece
// of one of the sources quoted as quote_source quotes it; the message's own words stay whole,
// however long its lines. A line that still holds more than 20 times kQuotedLineLimit
// characters (source text quoted in another form) is bounded as quote_source_lines bounds it.
std::string quote_source_pieces(std::string_view message, const std::vector<std::string_view>& sources);
// Every line of a message bounded the same way, except that a long line keeps its last 60
// characters after the "...", so that the words of a message after a quoted piece of source
// stay in view. The line breaks (CR LF or LF) stay as they are.
std::string quote_source_lines(std::string_view message);

}  // namespace corvanta
