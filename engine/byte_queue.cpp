#include "byte_queue.h"

namespace corvanta {

void ByteQueue::push(std::string_view bytes, char kind) {
  bytes_.append(bytes);
  kinds_.append(bytes.size(), kind);
}

std::optional<uint8_t> ByteQueue::take() {
  if (empty()) return std::nullopt;
  const auto byte = static_cast<uint8_t>(bytes_[head_++]);
  // The taken bytes go once they are the larger part, which keeps every take constant on average.
  if (head_ == bytes_.size()) {
    clear();
  } else if (head_ >= 4096 && head_ * 2 >= bytes_.size()) {
    bytes_.erase(0, head_);
    kinds_.erase(0, head_);
    head_ = 0;
  }
  return byte;
}

void ByteQueue::clear() {
  bytes_.clear();
  kinds_.clear();
  head_ = 0;
}

}  // namespace corvanta
