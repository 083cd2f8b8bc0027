// The start of a text file of any size, for the Viewer: log.txt after a run has no size limit,
// so only its first bytes are read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace corvanta {

// At most `limit` bytes; when the file is longer, a closing line names the file and its size.
struct TextFileHead {
  bool readable = false;
  std::string text;
};
TextFileHead read_text_file_head(const std::filesystem::path& path, uintmax_t limit);

}  // namespace corvanta
