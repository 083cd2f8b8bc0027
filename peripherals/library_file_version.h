// One version of a library file, as cheap to take as a file status: the same path holds another
// file, or another content, when any part differs. The inode change time and a hash of the first
// and last 64 KiB catch a file overwritten in place that kept its size and modification time.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

namespace corvanta {

struct LibraryFileVersion {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  int64_t modified_ns = 0;
  int64_t changed_ns = 0;
  uint64_t ends_hash = 0;
  bool operator==(const LibraryFileVersion&) const = default;
  // The version as one line of text, to be kept beyond this run.
  std::string text() const;
};

// The version of the file at `path`, or nothing with the reason in `error`. Only a regular file
// is read, without waiting on it.
std::optional<LibraryFileVersion> library_file_version(const std::string& path, std::string& error);

}  // namespace corvanta
