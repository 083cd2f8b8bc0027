/*
 * Looks a held key up by name in a table of eight rows and clears its bit in an active-low byte,
 * starting from FFh.
 */
#include "zx_keyboard.h"

#include <array>

namespace corvanta {

namespace {

// Keys of each row, bit 0 first; "BREAK" is CAPS SHIFT and SPACE together.
constexpr std::array<std::array<std::string_view, 5>, 8> rows{{
    {"CAPS LOCK", "Z", "X", "C", "V"},
    {"A", "S", "D", "F", "G"},
    {"Q", "W", "E", "R", "T"},
    {"1", "2", "3", "4", "5"},
    {"0", "9", "8", "7", "6"},
    {"P", "O", "I", "U", "Y"},
    {"ENTER", "L", "K", "J", "H"},
    {"SPACE", "TOKENS", "M", "N", "B"},
}};

}  // namespace

uint8_t zx_keyboard_rows(uint8_t high_byte, std::string_view key, bool caps_shift) {
  uint8_t value = 0xFF;
  for (int row = 0; row < 8; ++row) {
    if (high_byte >> row & 1) continue;
    for (int bit = 0; bit < 5; ++bit) {
      // High byte FEh selects row 0 alone: "Z" gives FDh, and FCh with caps_shift. Several
      // selected rows merge into one byte.
      bool pressed = rows[row][bit] == key || (bit == 0 && (row == 0 || row == 7) && key == "BREAK") ||
                     (bit == 0 && row == 0 && caps_shift);
      if (pressed) value = static_cast<uint8_t>(value & ~(1 << bit));
    }
  }
  return value;
}

}  // namespace corvanta
