#include "source_reader.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "foundation/input_file.h"
#include "foundation/source_file_text.h"
#include "foundation/text_lines.h"
#include "source_encoding.h"

namespace corvanta {

std::vector<std::string> split_source_lines(std::string_view content) {
  std::vector<std::string> lines;
  for (TextLines cut(content); cut.next();) lines.emplace_back(cut.line());
  // The marks line is part of the file the editors decide the encoding of.
  lines = source_lines_as_utf8(std::move(lines));
  // The last line that is not empty: empty lines after the marks line are an outside editor's.
  const auto last = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) { return !line.empty(); });
  if (last != lines.rend() && last->find(kMarksLinePrefix) != std::string::npos) {
    lines.erase(std::prev(last.base()), lines.end());
  }
  return lines;
}

std::optional<std::vector<std::string>> read_source_lines(const std::filesystem::path& path, std::string* refusal) {
  const InputFile file = read_source_file(path);
  if (!file.ok()) {
    if (refusal && file.fault != InputFileFault::unreadable) *refusal = file.message;
    return std::nullopt;
  }
  return split_source_lines(file.bytes);
}

}  // namespace corvanta
