// A folder of the fuzz process's own, for targets that read and write files, and the writing of
// a file there. The folder goes with everything in it when the process ends (a crash leaves it
// for a look). It lies in shared memory where the system has it: QSettings syncs every file it
// writes to the disk, which on a busy disk takes nearly all of every run (12 runs a second
// against 280).
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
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
    std::error_code no_memory_folder;
    const std::filesystem::path memory("/dev/shm");
    const std::filesystem::path base =
        std::filesystem::is_directory(memory, no_memory_folder) ? memory : std::filesystem::temp_directory_path();
    auto path = base / ("corvanta_fuzz_" + target + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }()};
  return folder.path;
}

// Writes the bytes as the whole file; false when it could not be written.
inline bool fuzz_write_file(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file.flush());
}

}  // namespace corvanta
