// The ZX Spectrum display file as pixels: a 6144-byte bitmap in the Spectrum's interleaved
// line order and 768 attribute cells (FLASH, BRIGHT, PAPER, INK). Only the bytes the bus has
// marked are drawn; an attribute mark redraws its cell's eight bytes. FLASH shows ink and paper
// exchanged, without blinking.
#pragma once

#include <array>
#include <cstdint>

#include "engine/peripheral_state.h"

namespace corvanta {

using ZxMemory = std::array<uint8_t, 0x10000>;

inline constexpr int zx_width = 256;
inline constexpr int zx_height = 192;

// 0xFFRRGGBB, index = INK or PAPER.
inline constexpr std::array<uint32_t, 8> zx_normal_palette = {0xFF000000, 0xFF0100CE, 0xFFCF0100, 0xFFCF01CE,
                                                              0xFF00CF15, 0xFF01CFCF, 0xFFCFCF15, 0xFFCFCFCF};
inline constexpr std::array<uint32_t, 8> zx_bright_palette = {0xFF080808, 0xFF0200FD, 0xFFFF0201, 0xFFFF02FD,
                                                              0xFF00FF1C, 0xFF02FFFF, 0xFFFFFF1D, 0xFFFFFFFF};

// Pixel row and first column of bitmap byte i (0..6143).
struct ZxBytePlace {
  int x;
  int y;
};
ZxBytePlace zx_byte_place(int i);
// Offset of the top pixel line of attribute cell j (0..767).
int zx_cell_first_byte(int j);

// Draws bitmap byte i into pixels (zx_width x zx_height, row after row).
void draw_screen_byte(const ZxMemory& memory, int i, uint32_t* pixels);
// Draws every marked byte and cell and clears their marks; true when anything was drawn.
bool draw_dirty_screen(PeripheralState& state, const ZxMemory& memory, uint32_t* pixels);

// True while 0000h-3FFFh holds one byte value throughout (cleared memory): no ROM is loaded, and
// nothing will ever draw the screen.
bool zx_rom_missing(const ZxMemory& memory);
inline constexpr const char* zx_no_rom_notice =
    "No ROM in memory, so the screen stays black. Load a 16 KiB ZX Spectrum ROM image at 0000h with File, "
    "Load Program in the main window (none is supplied), then Start at the Ultimate rate.";

// The screen's magnification: 2, or twice the display's DPI factor when that is above 1 and
// stretching is allowed.
double zx_screen_scale(double dpi_factor, bool do_not_stretch);

}  // namespace corvanta
