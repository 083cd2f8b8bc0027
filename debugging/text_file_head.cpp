#include "text_file_head.h"

#include <algorithm>

#include "foundation/input_file.h"

namespace corvanta {

TextFileHead read_text_file_head(const std::filesystem::path& path, size_t limit) {
  InputFile file = read_input_file_head(path, limit);
  TextFileHead head;
  if (!file.ok()) {
    if (file.fault != InputFileFault::unreadable) head.refusal = std::move(file.message);
    return head;
  }
  head.readable = true;
  head.text = std::move(file.bytes);
  if (file.cut) {
    // The last row shown whole: a log is read by its rows, which end at CR LF, CR or LF. An
    // empty line sets the note apart.
    const size_t last_end = head.text.find_last_of("\r\n");
    if (last_end != std::string::npos) head.text.resize(last_end + 1);
    head.text += std::string(last_end != std::string::npos ? "\r\n" : "\r\n\r\n") + "[The first " +
                 std::to_string(head.text.size()) + " of the " +
                 std::to_string(std::max<uintmax_t>(file.size, limit + 1)) + " bytes of " + path.string() +
                 " are shown.]\r\n";
  }
  return head;
}

}  // namespace corvanta
