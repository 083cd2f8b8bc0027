#include "output_file.h"

#include <fstream>
#include <system_error>

namespace corvanta {

std::string write_file_atomically(const std::filesystem::path& path, std::string_view content) {
  const std::string failure = "The file \"" + path.string() + "\" could not be written.";
  std::filesystem::path temporary = path;
  temporary += ".tmp~";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) return failure;
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    file.close();
    if (!file) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return failure;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return failure;
  }
  return {};
}

}  // namespace corvanta
