#include "line_writer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace corvanta {

LineWriter::LineWriter(int fd, size_t held_bytes) : fd_(fd), held_bytes_(held_bytes) {
  const off_t size = ::lseek(fd, 0, SEEK_END);
  end_ = size < 0 ? 0 : size;
  held_.reserve(held_bytes);
}

bool LineWriter::add(std::string_view lines) {
  if (!is_open()) return false;
  held_ += lines;
  return held_.size() < held_bytes_ || write_held();
}

bool LineWriter::close() {
  if (!is_open()) return reason_.empty();
  if (!write_held()) return false;
  if (::close(fd_.release()) == 0) return true;
  reason_ = std::strerror(errno);
  return false;
}

bool LineWriter::write_held() {
  size_t done = 0;
  while (done < held_.size()) {
    const ssize_t written = ::write(fd_.get(), held_.data() + done, held_.size() - done);
    if (written > 0) {
      done += static_cast<size_t>(written);
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    reason_ = std::strerror(written < 0 ? errno : EIO);
    // The part that reached the file ends after its last whole line, or the held text never began.
    const size_t last_end = done == 0 ? std::string::npos : held_.rfind('\n', done - 1);
    const size_t whole = last_end == std::string::npos ? 0 : last_end + 1;
    // Taking the part line back frees room, so it works on a full disk too; where the file
    // system refuses, the file keeps the part line and the failure is told all the same.
    [[maybe_unused]] const int taken_back = ::ftruncate(fd_.get(), end_ + static_cast<off_t>(whole));
    fd_ = FileDescriptor();
    held_.clear();
    return false;
  }
  end_ += static_cast<off_t>(done);
  held_.clear();
  return true;
}

}  // namespace corvanta
