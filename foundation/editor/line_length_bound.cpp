#include "line_length_bound.h"

#include "foundation/input_file.h"
#include "foundation/source_file_text.h"

namespace corvanta {

size_t first_too_long_line(std::string_view bytes, size_t limit) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  size_t line = 0, too_long = 0;
  for_each_line(bytes.substr(0, find_marks_line(bytes).source_end), [&](std::string_view text, std::string_view) {
    ++line;
    if (too_long == 0 && text.size() > limit) too_long = line;
  });
  return too_long;
}

std::string too_long_line_message(const std::filesystem::path& path, size_t line, size_t limit) {
  return "The file \"" + path.string() + "\" has a line longer than " + size_limit_text(limit) + " (line " +
         std::to_string(line) + ").";
}

}  // namespace corvanta
