#include "source_quote.h"

namespace corvanta {

namespace {

// Characters at the end of a long message line that stay after the "...": the message's own
// words after a quoted piece of source ("' is not a valid Byte type constant.").
constexpr size_t kKeptLineEnd = 60;

bool is_continuation_byte(char ch) { return (static_cast<unsigned char>(ch) & 0xC0) == 0x80; }

size_t character_count(std::string_view text) {
  size_t characters = 0;
  for (char ch : text) characters += !is_continuation_byte(ch);
  return characters;
}

// The byte position where character n (counted from 0) starts; the size when there are fewer.
size_t character_start(std::string_view text, size_t n) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (is_continuation_byte(text[i])) continue;
    if (n == 0) return i;
    --n;
  }
  return text.size();
}

std::string quote_line(std::string_view line) {
  const size_t characters = character_count(line);
  if (characters <= kQuotedLineLimit) return std::string(line);
  const size_t head_end = character_start(line, kQuotedLineLimit - kKeptLineEnd);
  const size_t tail_start = character_start(line, characters - kKeptLineEnd);
  return std::string(line.substr(0, head_end)) + "..." + std::string(line.substr(tail_start));
}

}  // namespace

std::string quote_source(std::string_view text) {
  if (character_count(text) <= kQuotedLineLimit) return std::string(text);
  return std::string(text.substr(0, character_start(text, kQuotedLineLimit))) + "...";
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
    quoted += quote_line(line);
    quoted += line_break;
    message.remove_prefix(end == std::string_view::npos ? message.size() : end + 1);
  }
  return quoted;
}

}  // namespace corvanta
