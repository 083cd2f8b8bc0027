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
    head.text += "\r\n\r\n[The first " + std::to_string(head.text.size()) + " of the " +
                 std::to_string(std::max<uintmax_t>(file.size, limit + 1)) + " bytes of " + path.string() +
                 " are shown.]\r\n";
  }
  return head;
}

}  // namespace corvanta
