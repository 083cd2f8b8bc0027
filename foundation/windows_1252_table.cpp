#include "windows_1252_table.h"

#include <array>

namespace corvanta {

namespace {

// 80h..9Fh; 0 marks the unassigned bytes, which keep their own code.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void append_utf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

// The character starting at text[i] and its length in bytes; a broken sequence is one
// character U+FFFD of one byte.
std::pair<char32_t, size_t> next_utf8(const std::string& text, size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
  if (length == 0 || i + length > text.size()) return {0xFFFD, 1};
  char32_t ch = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    const auto cont = static_cast<unsigned char>(text[i + k]);
    if ((cont & 0xC0) != 0x80) return {0xFFFD, 1};
    ch = (ch << 6) | (cont & 0x3F);
  }
  return {ch, length};
}

}  // namespace

char16_t windows_1252_char(uint8_t byte) {
  if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80] != 0) return kHighControls[byte - 0x80];
  return byte;
}

int32_t windows_1252_byte(char32_t ch) {
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<int32_t>(ch);
  for (int32_t k = 0; k < 32; ++k) {
    const char16_t mapped = kHighControls[k] != 0 ? kHighControls[k] : static_cast<char16_t>(0x80 + k);
    if (mapped == ch) return 0x80 + k;
  }
  return -1;
}

std::string windows_1252_to_utf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char byte : bytes) append_utf8(out, windows_1252_char(static_cast<uint8_t>(byte)));
  return out;
}

std::string utf8_to_windows_1252(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const auto [ch, length] = next_utf8(text, i);
    const int32_t byte = windows_1252_byte(ch);
    out += byte < 0 ? '?' : static_cast<char>(byte);
    i += length;
  }
  return out;
}

}  // namespace corvanta
