/*
 * Converts between Windows-1252 bytes and UTF-16 characters; the two codings differ only in
 * 80h-9Fh, which one table covers in both directions.
 */
#include "windows_1252.h"

#include <array>

namespace corvanta {

namespace {

// Indexed by byte - 80h. The five bytes without a character (81h, 8Dh, 8Fh, 90h, 9Dh) keep their
// own value, so every byte survives a round trip.
constexpr std::array<char16_t, 32> high_controls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

char16_t windows_1252_char(uint8_t byte) {
  if (byte >= 0x80 && byte < 0xA0) return high_controls[byte - 0x80];
  return static_cast<char16_t>(byte);
}

// Gives -1 for a character the code page lacks. U+0178 is found at index 31 and gives 9Fh.
int32_t windows_1252_byte(char16_t character) {
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return character;
  for (size_t i = 0; i < high_controls.size(); ++i)
    if (high_controls[i] == character) return static_cast<int32_t>(0x80 + i);
  return -1;
}

}  // namespace corvanta
