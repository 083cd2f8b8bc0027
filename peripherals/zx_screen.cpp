/*
 * Renders the Spectrum's display memory at 4000h into a 256 x 192 pixel buffer. draw_dirty_screen
 * walks the dirty marks, and draw_screen_byte paints eight pixels per byte from the current bitmap
 * and attribute memory. Both directions of the interleaved layout are computed here, from byte to
 * pixel and from cell to byte.
 */
#include "zx_screen.h"

#include <algorithm>

namespace corvanta {

bool zx_rom_missing(const ZxMemory& memory) {
  const auto rom_end = memory.begin() + 0x4000;
  return std::all_of(memory.begin(), rom_end, [&](uint8_t byte) { return byte == memory.front(); });
}

ZxBytePlace zx_byte_place(int i) {
  const int column = i % 32;
  const int v = i / 32;
  // Byte 2081 has column 1 and v = 65, so its character row is 1 + 8 * 1 = 9, its line within the
  // cell is 0, and it lands at x 8, y 72.
  const int row = v % 8 + 8 * (v / 64);
  return {8 * column, (v / 8) % 8 + 8 * row};
}

int zx_cell_first_byte(int j) {
  const int row = j / 32;
  // The inverse for a cell's top line: cell 289 is row 9, column 1, giving 2048 + 32 + 1 = 2081.
  return (row / 8) * 2048 + (row % 8) * 32 + j % 32;
}

void draw_screen_byte(const ZxMemory& memory, int i, uint32_t* pixels) {
  const ZxBytePlace place = zx_byte_place(i);
  // One attribute colours an 8 x 8 cell. 47h means bright, ink 7 on paper 0.
  const uint8_t attribute = memory[0x5800 + 32 * (place.y / 8) + place.x / 8];
  const auto& palette = (attribute & 0x40) ? zx_bright_palette : zx_normal_palette;
  uint32_t ink = palette[attribute & 7];
  uint32_t paper = palette[attribute >> 3 & 7];
  if (attribute & 0x80) std::swap(ink, paper);
  const uint8_t bits = memory[0x4000 + i];
  uint32_t* line = pixels + place.y * zx_width + place.x;
  for (int b = 7; b >= 0; --b) *line++ = (bits >> b & 1) ? ink : paper;
}

bool draw_dirty_screen(PeripheralState& state, const ZxMemory& memory, uint32_t* pixels) {
  bool drawn = false;
  for (int i = 0; i < 6144; ++i) {
    if (!state.zx_bitmap_dirty[i]) continue;
    draw_screen_byte(memory, i, pixels);
    state.zx_bitmap_dirty[i] = false;
    drawn = true;
  }
  for (int j = 0; j < 768; ++j) {
    if (!state.zx_attr_dirty[j]) continue;
    const int first = zx_cell_first_byte(j);
    // The lines of one cell lie 256 bytes apart, so 2081 is followed by 2337 on the next pixel
    // line.
    for (int n = 0; n < 8; ++n) draw_screen_byte(memory, first + 256 * n, pixels);
    state.zx_attr_dirty[j] = false;
    drawn = true;
  }
  return drawn;
}

double zx_screen_scale(double dpi_factor, bool do_not_stretch) {
  return !do_not_stretch && dpi_factor > 1.0 ? 2.0 * dpi_factor : 2.0;
}

}  // namespace corvanta
