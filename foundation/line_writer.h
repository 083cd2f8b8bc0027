// Lines written to a file opened in place (write_target.h): held in a buffer and handed to the
// system whole, and a write that fails part way, as on a disk that fills up, is taken back to
// the end of the last whole line, so the file never ends inside a line.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "file_descriptor.h"

namespace corvanta {

class LineWriter {
 public:
  LineWriter() = default;
  // Takes `fd` over; the lines go after what the file already holds. Up to `held_bytes` wait
  // in the buffer before they are written.
  LineWriter(int fd, size_t held_bytes);

  bool is_open() const { return fd_.is_open(); }
  // Adds text made of whole lines. False, with reason(), when a write failed; the file then
  // ends after its last whole line and is closed.
  bool add(std::string_view lines);
  // Writes what the buffer holds and closes the file; false, with reason(), when that failed.
  bool close();
  // Why the last write failed, in the system's words ("No space left on device").
  const std::string& reason() const { return reason_; }

 private:
  bool write_held();
  FileDescriptor fd_;
  off_t end_ = 0;  // where the whole lines written so far end
  size_t held_bytes_ = 0;
  std::string held_;
  std::string reason_;
};

}  // namespace corvanta
