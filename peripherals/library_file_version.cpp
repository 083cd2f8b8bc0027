#include "library_file_version.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace corvanta {

namespace {

constexpr off_t end_bytes = 64 * 1024;

// FNV-1a: stable across builds, since the text of a version is kept in the settings.
uint64_t add_to_hash(uint64_t hash, const char* bytes, size_t count) {
  for (size_t i = 0; i < count; ++i) hash = (hash ^ static_cast<unsigned char>(bytes[i])) * 0x100000001b3u;
  return hash;
}

// The hash of the first and the last 64 KiB (of the whole file when it is shorter than both).
bool hash_ends(int fd, off_t size, uint64_t& hash) {
  std::array<char, 16 * 1024> buffer;
  hash = 0xcbf29ce484222325u;
  const off_t tail = size > 2 * end_bytes ? size - end_bytes : end_bytes;
  for (const auto& [from, to] : {std::pair{off_t{0}, std::min(size, end_bytes)}, std::pair{tail, size}}) {
    for (off_t at = from; at < to;) {
      const ssize_t got = ::pread(fd, buffer.data(), size_t(std::min<off_t>(to - at, off_t(buffer.size()))), at);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return got == 0;  // a file cut short since the status ends early
      hash = add_to_hash(hash, buffer.data(), size_t(got));
      at += got;
    }
  }
  return true;
}

int64_t nanoseconds(const timespec& time) { return int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec; }

}  // namespace

std::string LibraryFileVersion::text() const {
  return std::to_string(device) + ' ' + std::to_string(inode) + ' ' + std::to_string(size) + ' ' +
         std::to_string(modified_ns) + ' ' + std::to_string(changed_ns) + ' ' + std::to_string(ends_hash);
}

std::optional<LibraryFileVersion> library_file_version(const std::string& path, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  struct stat status {};
  LibraryFileVersion version;
  bool read = ::fstat(fd, &status) == 0;
  if (read) {
    version = {status.st_dev, status.st_ino, status.st_size, nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
    read = !S_ISREG(status.st_mode) || hash_ends(fd, status.st_size, version.ends_hash);
  }
  if (!read) error = std::strerror(errno);
  ::close(fd);
  if (!read) return std::nullopt;
  return version;
}

}  // namespace corvanta
