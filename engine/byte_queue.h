// The input queues of device 6 and the two terminals: bytes the user queued, oldest first, each
// with a kind that only decides how the queue box shows it. Taking the oldest byte moves a read
// position instead of shifting the rest, so a pasted million bytes empties in time that grows
// with its size only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvanta {

class ByteQueue {
 public:
  void push(std::string_view bytes, char kind);
  // The oldest byte, taken off the queue; nothing when the queue is empty.
  std::optional<uint8_t> take();
  void clear();
  bool empty() const { return head_ == bytes_.size(); }
  size_t size() const { return bytes_.size() - head_; }
  // The waiting bytes and their kinds, oldest first; valid until the queue changes.
  std::string_view bytes() const { return std::string_view(bytes_).substr(head_); }
  std::string_view kinds() const { return std::string_view(kinds_).substr(head_); }

 private:
  std::string bytes_;
  std::string kinds_;
  size_t head_ = 0;  // bytes_ and kinds_ before it are taken
};

}  // namespace corvanta
