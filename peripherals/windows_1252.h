// The Western Windows code page as the devices and views use it: one byte is one character.
// Bytes 80h-9Fh follow the code page's table (its five unassigned bytes stand for the C1
// control of the same number), every other byte is the Latin-1 character of that code.
#pragma once

#include <cstdint>
#include <string_view>

namespace corvanta {

char16_t windows_1252_char(uint8_t byte);
// The byte of a character, or -1 when the code page has none.
int32_t windows_1252_byte(char16_t character);

// The character a view shows for a byte: the middle dot (B7h) below 20h.
inline char16_t shown_char(uint8_t byte) { return byte < 0x20 ? u'\u00B7' : windows_1252_char(byte); }

}  // namespace corvanta
