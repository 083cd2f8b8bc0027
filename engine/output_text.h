// The text a program sends a device or a terminal to show, one character per byte, kept to its
// newest bytes: at full speed a program writes gigabytes in minutes, more than the machine holds
// and more than anyone reads back. The oldest bytes go a quarter of the bound at a time, so that
// a byte costs the same however long the program has been writing; `dropped` counts them, so
// that a view that showed the text up to some point knows where that point went.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvanta {

class OutputText {
 public:
  // The newest bytes kept, and up to a quarter more between two drops.
  static constexpr size_t kept = size_t{16} << 20;

  void push_back(char byte) {
    text_ += byte;
    if (text_.size() > kept + kept / 4) drop_oldest();
  }
  // Nothing when the text is empty.
  void pop_back();
  void clear();
  const std::string& text() const { return text_; }
  size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  // Bytes let go at the front since the text was last emptied.
  uint64_t dropped() const { return dropped_; }
  // Times the text was emptied: a view knows its text is gone even when more came after.
  uint64_t clears() const { return clears_; }

 private:
  void drop_oldest();

  std::string text_;
  uint64_t dropped_ = 0;
  uint64_t clears_ = 0;
};

}  // namespace corvanta
