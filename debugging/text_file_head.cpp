#include "text_file_head.h"

#include <algorithm>
#include <fstream>

namespace corvanta {

TextFileHead read_text_file_head(const std::filesystem::path& path, uintmax_t limit) {
  TextFileHead head;
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  std::ifstream file(path, std::ios::binary);
  if (error || !file) return head;
  const uintmax_t take = std::min(size, limit);
  head.text.resize(static_cast<size_t>(take));
  file.read(head.text.data(), static_cast<std::streamsize>(take));
  head.text.resize(static_cast<size_t>(file.gcount()));
  head.readable = true;
  if (size > limit) {
    head.text += "\r\n\r\n[The first " + std::to_string(take) + " of the " + std::to_string(size) + " bytes of " +
                 path.string() + " are shown.]\r\n";
  }
  return head;
}

}  // namespace corvanta
