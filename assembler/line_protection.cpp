#include "line_protection.h"

namespace corvanta {
namespace {

// Five characters that would upset a line or a quoted string are first swapped for bytes that
// never occur in UTF-8 source text.
constexpr std::array<unsigned char, 5> kSubstituted = {'\t', '"', '\'', ';', '\0'};
constexpr std::array<unsigned char, 5> kSubstitutes = {0xF8, 0xF9, 0xFA, 0xFB, 0xFC};

// Scrambled bytes stay within 1..255 without CR and LF, so a scrambled line is still one line.
constexpr int kAlphabetSize = 253;

int alphabet_position(unsigned char byte) { return byte - 1 - (byte > '\n') - (byte > '\r'); }

unsigned char alphabet_byte(int position) {
  int byte = position + 1;
  if (byte >= '\n') ++byte;
  if (byte >= '\r') ++byte;
  return static_cast<unsigned char>(byte);
}

unsigned char substitute(unsigned char byte, const std::array<unsigned char, 5>& from,
                         const std::array<unsigned char, 5>& to) {
  for (size_t i = 0; i < from.size(); ++i) {
    if (byte == from[i]) return to[i];
  }
  return byte;
}

}  // namespace

void LineProtection::reset_line_protection() {
  for (size_t i = 0; i < protect_key_table_.size(); ++i) {
    protect_key_table_[i] = static_cast<int32_t>((i * 37 + 11) % 97 + 1);
  }
  protect_key_pos_ = 0;
}

int32_t LineProtection::next_key() {
  const int32_t key = protect_key_table_[protect_key_pos_];
  protect_key_pos_ = (protect_key_pos_ + 1) % static_cast<int32_t>(protect_key_table_.size());
  return key;
}

std::string LineProtection::protect_line(std::string_view text, bool disable_crypt) {
  if (disable_crypt) return std::string(text);
  std::string out(kProtectedMarker);
  for (char c : text) {
    const unsigned char byte = substitute(static_cast<unsigned char>(c), kSubstituted, kSubstitutes);
    // CR and LF cannot occur inside a line; anything else is scrambled in place.
    const int position = (alphabet_position(byte) + next_key()) % kAlphabetSize;
    out += static_cast<char>(alphabet_byte(position));
  }
  return out;
}

std::string LineProtection::unprotect_line(std::string_view text) {
  if (text.substr(0, kProtectedMarker.size()) != kProtectedMarker) return std::string(text);
  std::string out;
  for (char c : text.substr(kProtectedMarker.size())) {
    const int position =
        (alphabet_position(static_cast<unsigned char>(c)) - next_key() % kAlphabetSize + kAlphabetSize) % kAlphabetSize;
    out += static_cast<char>(substitute(alphabet_byte(position), kSubstitutes, kSubstituted));
  }
  return out;
}

}  // namespace corvanta
