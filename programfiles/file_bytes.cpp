#include "file_bytes.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

namespace corvanta {

std::optional<std::string> read_file_bytes(const std::filesystem::path& path, size_t limit) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) return std::nullopt;

  std::string bytes;
  std::array<char, 65536> chunk;
  while (bytes.size() < limit && file) {
    file.read(chunk.data(), static_cast<std::streamsize>(std::min(chunk.size(), limit - bytes.size())));
    bytes.append(chunk.data(), static_cast<size_t>(file.gcount()));
  }
  if (file.bad()) return std::nullopt;
  return bytes;
}

}  // namespace corvanta
