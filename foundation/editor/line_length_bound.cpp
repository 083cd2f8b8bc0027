#include "line_length_bound.h"

#include <algorithm>

#include "foundation/input_file.h"
#include "foundation/source_file_text.h"
#include "foundation/text_lines.h"

namespace corvanta {
namespace {

// Whether no stretch between line feeds is longer than a line may be, a CR before the feed
// aside: then no line is, as a CR only ends a line sooner. A quick search that spares a look at
// every byte of a source of 64 MB as it opens.
bool line_feeds_within(std::string_view text, size_t limit) {
  for (size_t start = 0; start <= text.size();) {
    const size_t feed = std::min(text.find('\n', start), text.size());
    size_t length = feed - start;
    if (length > 0 && text[feed - 1] == '\r') --length;
    if (length > limit) return false;
    start = feed + 1;
  }
  return true;
}

}  // namespace

size_t first_too_long_line(std::string_view bytes, size_t limit) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return first_too_long_line_in(bytes.substr(0, find_marks_line(bytes).source_end), limit);
}

size_t first_too_long_line_in(std::string_view lines, size_t limit) {
  if (line_feeds_within(lines, limit)) return 0;
  size_t line = 0, too_long = 0;
  for_each_text_line(lines, [&](std::string_view text, std::string_view) {
    ++line;
    if (too_long == 0 && text.size() > limit) too_long = line;
  });
  return too_long;
}

size_t longest_line_of(std::string_view head) {
  switch (text_kind_of(head)) {
    case TextKind::compiled_program: return compiled_line_limit;
    case TextKind::listing: return line_length_limit + listing_line_room;
    case TextKind::source: break;
  }
  return line_length_limit;
}

std::string too_long_line_message(const std::filesystem::path& path, size_t line, size_t limit) {
  return "The file \"" + path.string() + "\" has a line longer than " + size_limit_text(limit) + " (line " +
         std::to_string(line) + ").";
}

}  // namespace corvanta
