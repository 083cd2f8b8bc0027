// Damaged copies of a module library as users end up with them, and a named pipe in a library's
// place: a copy of full size whose tail is zeros (a copy that set the file's size first, a power
// loss during a write) and a copy whose relocations are damaged, each whole to the file check and
// each ending the loader of every process that loads it; and a guard that ends a read blocked on
// the pipe, so that a test which would hang fails instead.
#pragma once

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace corvanta {

inline std::string file_bytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

// The image with every byte from `from` on zero.
inline std::string zero_tail(std::string image, size_t from) {
  if (from < image.size()) std::fill(image.begin() + std::ptrdiff_t(from), image.end(), '\0');
  return image;
}

// The image with the place of every load-time relocation moved far beyond the end of the address
// space, where no process can map anything: the loader's first write through one faults wherever
// the library lands. A few changed bytes in a relocation can aim its write anywhere, at a place
// that is mapped in one process and not in another, so only such damage faults for certain.
inline std::string relocations_beyond_memory(std::string image) {
  constexpr uint64_t beyond_memory = uint64_t(1) << 62;
  Elf64_Ehdr header;
  std::memcpy(&header, image.data(), sizeof header);
  for (size_t i = 0; i < header.e_shnum; ++i) {
    Elf64_Shdr section;
    std::memcpy(&section, image.data() + header.e_shoff + i * header.e_shentsize, sizeof section);
    if (section.sh_type != SHT_RELA || !(section.sh_flags & SHF_ALLOC)) continue;
    for (uint64_t entry = section.sh_offset; entry + sizeof(Elf64_Rela) <= section.sh_offset + section.sh_size;
         entry += sizeof(Elf64_Rela))
      std::memcpy(image.data() + entry + offsetof(Elf64_Rela, r_offset), &beyond_memory, sizeof beyond_memory);
  }
  return image;
}

// A named pipe that nothing writes to; reading it waits. If a read of it is still waiting when
// the guard goes (or after `patience`), the guard opens the pipe for writing so that the read
// ends, and blocked() tells that it had to.
class PipeGuard {
 public:
  explicit PipeGuard(std::string path, std::chrono::seconds patience = std::chrono::seconds(10))
      : path_(std::move(path)) {
    ::mkfifo(path_.c_str(), 0600);
    watcher_ = std::thread([this, patience] {
      const auto deadline = std::chrono::steady_clock::now() + patience;
      while (!done_ && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      // Opening for writing without waiting succeeds only while a reader waits.
      const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (writer >= 0) {
        blocked_ = true;
        ::close(writer);
      }
    });
  }
  ~PipeGuard() { finish(); }
  // The test is done with the pipe; true when a reader had been left waiting on it.
  bool blocked() {
    finish();
    return blocked_;
  }
  const std::string& path() const { return path_; }

 private:
  void finish() {
    done_ = true;
    if (watcher_.joinable()) watcher_.join();
  }

  std::string path_;
  std::atomic<bool> done_ = false;
  std::atomic<bool> blocked_ = false;
  std::thread watcher_;
};

}  // namespace corvanta
