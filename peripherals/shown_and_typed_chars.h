// Bytes and characters as the devices and views take and show them, one byte for one character
// over the foundation's Western Windows code-page table: the character a view shows for a byte,
// and the byte a typed character enters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/windows_1252_table.h"

namespace corvanta {

// The character a view shows for a byte: the middle dot (B7h) below 20h.
inline char16_t shown_char(uint8_t byte) { return byte < 0x20 ? u'\u00B7' : windows_1252_char(byte); }

// The byte a typed character enters: '?' for a character outside the code page.
inline char typed_byte(char16_t character) {
  const int32_t byte = windows_1252_byte(character);
  return static_cast<char>(byte < 0 ? '?' : byte);
}

// The bytes a typed text enters, one for each character: a character outside the Basic
// Multilingual Plane, two UTF-16 units, enters one '?'; a unit left alone of such a pair too.
inline std::string typed_bytes(std::u16string_view text) {
  const auto high = [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
  const auto low = [](char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
  std::string bytes;
  bytes.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    bytes += typed_byte(text[i]);
    if (high(text[i]) && i + 1 < text.size() && low(text[i + 1])) ++i;
  }
  return bytes;
}

}  // namespace corvanta
