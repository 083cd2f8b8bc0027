// An open file descriptor owned by one object and closed when that goes, for the file reader
// and writer, which open their files and folders with the system's own calls.
#pragma once

#include <unistd.h>

#include <utility>

namespace corvanta {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  bool is_open() const { return fd_ >= 0; }
  // Gives the descriptor up unclosed, for a caller that closes it and wants to know how that went.
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

}  // namespace corvanta
