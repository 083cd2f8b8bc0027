// The Western Windows code page as the devices and views use it: one byte is one character
// (the table is the foundation's), and the character a view shows for a byte.
#pragma once

#include <cstdint>

#include "foundation/windows_1252_table.h"

namespace corvanta {

// The character a view shows for a byte: the middle dot (B7h) below 20h.
inline char16_t shown_char(uint8_t byte) { return byte < 0x20 ? u'\u00B7' : windows_1252_char(byte); }

}  // namespace corvanta
