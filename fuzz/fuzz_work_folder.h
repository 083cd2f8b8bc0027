// A folder of the fuzz process's own in the temporary folder, for targets that read and write
// files; it goes with everything in it when the process ends (a crash leaves it for a look).
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace corvanta {

inline const std::filesystem::path& fuzz_work_folder(const std::string& target) {
  struct Folder {
    std::filesystem::path path;
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static const Folder folder{[&target] {
    auto path = std::filesystem::temp_directory_path() / ("corvanta_fuzz_" + target + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }()};
  return folder.path;
}

}  // namespace corvanta
