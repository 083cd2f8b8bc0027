#include "source_quote.h"

namespace corvanta {

namespace {

bool is_continuation_byte(char ch) { return (static_cast<unsigned char>(ch) & 0xC0) == 0x80; }

}  // namespace

std::string quote_source(std::string_view text) {
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (is_continuation_byte(text[i])) continue;
    if (characters == kQuotedLineLimit) return std::string(text.substr(0, i)) + "...";
    ++characters;
  }
  return std::string(text);
}

std::string quote_source_lines(std::string_view message) {
  std::string quoted;
  while (!message.empty()) {
    const size_t end = message.find('\n');
    std::string_view line = message.substr(0, end);
    std::string_view line_break = end == std::string_view::npos ? "" : "\n";
    if (line.ends_with('\r') && !line_break.empty()) {
      line.remove_suffix(1);
      line_break = "\r\n";
    }
    quoted += quote_source(line);
    quoted += line_break;
    message.remove_prefix(end == std::string_view::npos ? message.size() : end + 1);
  }
  return quoted;
}

}  // namespace corvanta
