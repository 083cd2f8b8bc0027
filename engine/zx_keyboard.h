// ZX Spectrum keyboard as the port FEh read sees it: the row bits of the held key, and of CAPS
// SHIFT while the PC's Shift is held beside it, for the rows selected (by 0 bits) in the high
// byte of the port address.
#pragma once

#include <cstdint>
#include <string_view>

namespace corvanta {

uint8_t zx_keyboard_rows(uint8_t high_byte, std::string_view key, bool caps_shift = false);

}  // namespace corvanta
