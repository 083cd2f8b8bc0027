// The fuzzer's bytes read as typed values: option bytes from the front, then the rest as texts
// cut at a separator. Used up bytes read as 0, so every input is a valid one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace corvanta {

class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : text_(reinterpret_cast<const char*>(data), size) {}

  uint8_t byte() {
    if (text_.empty()) return 0;
    const auto value = static_cast<uint8_t>(text_.front());
    text_.remove_prefix(1);
    return value;
  }

  // Low byte first; the two reads are sequenced, so that a seed means one word on every compiler.
  uint16_t word() {
    const uint8_t low = byte();
    return static_cast<uint16_t>(low | byte() << 8);
  }

  // What is left, cut at each separator into at most `most` texts (the last keeps the rest).
  std::vector<std::string_view> texts(char separator, size_t most) const {
    std::vector<std::string_view> out;
    std::string_view rest = text_;
    while (out.size() + 1 < most) {
      const size_t cut = rest.find(separator);
      if (cut == std::string_view::npos) break;
      out.push_back(rest.substr(0, cut));
      rest.remove_prefix(cut + 1);
    }
    out.push_back(rest);
    return out;
  }

  std::string_view rest() const { return text_; }

 private:
  std::string_view text_;
};

// Whether the memory cells from `cells` on hold the bytes.
inline bool fuzz_cells_hold(const uint8_t* cells, std::string_view bytes) {
  for (size_t i = 0; i < bytes.size(); ++i)
    if (cells[i] != static_cast<uint8_t>(bytes[i])) return false;
  return true;
}

// A broken promise of the code under test: abort, so that the fuzzer keeps the input.
inline void fuzz_check(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace corvanta
