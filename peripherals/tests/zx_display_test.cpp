// The ZX Spectrum screen's pixels and its keys.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "peripherals/zx_keys.h"
#include "peripherals/zx_screen.h"

namespace corvanta {
namespace {

// Each test draws from its own memory into its own pixel buffer. The buffer is filled beforehand
// with 12345678h, a value no expected colour has, so a pixel that was not drawn can be told from
// one that was.
struct Screen {
  std::unique_ptr<ZxMemory> memory = std::make_unique<ZxMemory>();
  std::vector<uint32_t> pixels = std::vector<uint32_t>(zx_width * zx_height, 0x12345678);
  PeripheralState state;
  uint32_t at(int x, int y) const { return pixels[y * zx_width + x]; }
};

TEST(ZxScreen, BytePlacesFollowTheInterleavedLayout) {
  const std::vector<std::tuple<int, int, int>> cases = {{0, 0, 0},   {1, 8, 0},     {31, 248, 0},     {32, 0, 8},
                                                        {256, 0, 1}, {2048, 0, 64}, {6143, 248, 191}, {0x07E0, 0, 63}};
  for (const auto& [i, x, y] : cases) {
    EXPECT_EQ(zx_byte_place(i).x, x) << i;
    EXPECT_EQ(zx_byte_place(i).y, y) << i;
  }
  // Cell 767 is row 23, column 31: the last third starts at 1000h, and the cell is in row 7 of
  // that third.
  EXPECT_EQ(zx_cell_first_byte(767), 0x1000 + 7 * 32 + 31);
  EXPECT_EQ(zx_cell_first_byte(32), 32);
}

// The colours expected for a 1 bit and for a 0 bit under one attribute, with alpha in the top byte
// and then red, green and blue.
struct AttributeCase {
  uint8_t attribute;
  uint32_t set_pixel;
  uint32_t clear_pixel;
};

TEST(ZxScreen, AttributeColours) {
  const std::vector<AttributeCase> cases = {
      {0x96, 0xFFCF0100, 0xFFCFCF15},  // FLASH, PAPER 2, INK 6: ink and paper exchanged
      {0x16, 0xFFCFCF15, 0xFFCF0100},
      {0x47, 0xFFFFFFFF, 0xFF080808},  // BRIGHT black is not 0, 0, 0
  };
  for (const AttributeCase& c : cases) {
    Screen s;
    (*s.memory)[0x4000] = 0x80;
    (*s.memory)[0x5800] = c.attribute;
    // Screen byte 80h sets only the leftmost bit, so pixel 0 shows the colour of set bits and
    // pixel 1 that of clear ones.
    draw_screen_byte(*s.memory, 0, s.pixels.data());
    EXPECT_EQ(s.at(0, 0), c.set_pixel) << int(c.attribute);
    EXPECT_EQ(s.at(1, 0), c.clear_pixel) << int(c.attribute);
  }
  Screen s;
  (*s.memory)[0x4000] = 0x80;
  (*s.memory)[0x5800] = 0x0F;  // PAPER 1, INK 7
  draw_screen_byte(*s.memory, 0, s.pixels.data());
  EXPECT_EQ(s.at(0, 0), 0xFFCFCFCF);
  // Pixel 7 is the last of the byte, which shows that the paper reaches its right edge.
  EXPECT_EQ(s.at(7, 0), 0xFF0100CE);
}

// Only the attribute mark is set, with no mark for the pixel bytes, so the redraw of all eight
// lines of the cell has to come from it alone.
TEST(ZxScreen, AnAttributeMarkRedrawsExactlyItsCell) {
  Screen s;
  // With every bit set the cell shows nothing but ink, so a single colour is expected throughout.
  for (int i = 0; i < 6144; ++i) (*s.memory)[0x4000 + i] = 0xFF;
  (*s.memory)[0x5800 + 33] = 0x02;  // row 1, column 1: red ink
  // Cell 33 is 1 * 32 + 1, which covers pixels 8 to 15 in both directions.
  s.state.zx_attr_dirty[33] = true;
  EXPECT_TRUE(draw_dirty_screen(s.state, *s.memory, s.pixels.data()));
  int drawn = 0;
  for (int y = 0; y < zx_height; ++y)
    for (int x = 0; x < zx_width; ++x)
      if (s.at(x, y) != 0x12345678) {
        ++drawn;
        EXPECT_EQ(s.at(x, y), 0xFFCF0100);
        EXPECT_TRUE(x >= 8 && x < 16 && y >= 8 && y < 16) << x << "," << y;
      }
  // One cell is 8 by 8 pixels; a smaller count would mean lines left out.
  EXPECT_EQ(drawn, 64);
  EXPECT_FALSE(s.state.zx_attr_dirty[33]);
  // The first call cleared the mark, so the second finds nothing to draw and returns false.
  EXPECT_FALSE(draw_dirty_screen(s.state, *s.memory, s.pixels.data()));
}

// Cleared memory (all 00h, or all FFh after "FF Power On Defaults") holds no ROM; one byte
// anywhere in 0000h-3FFFh does, and the RAM above does not count.
TEST(ZxScreen, NoRomWhileTheRomAreaHoldsOneValue) {
  ZxMemory memory{};
  EXPECT_TRUE(zx_rom_missing(memory));
  memory.fill(0xFF);
  EXPECT_TRUE(zx_rom_missing(memory));
  // 4000h is the first byte above the ROM area and 3FFFh, written next, the last one in it, so the
  // two writes test both sides of the border.
  memory[0x4000] = 0x00;
  EXPECT_TRUE(zx_rom_missing(memory));
  memory[0x3FFF] = 0xC9;
  EXPECT_FALSE(zx_rom_missing(memory));
}

// The base scale is 2, multiplied by the display's factor: 1.5 gives 3. The true argument turns
// that factor off and leaves 2.
TEST(ZxScreen, ScaleFollowsTheDisplayUnlessStretchingIsOff) {
  EXPECT_DOUBLE_EQ(zx_screen_scale(1.0, false), 2.0);
  EXPECT_DOUBLE_EQ(zx_screen_scale(1.5, false), 3.0);
  EXPECT_DOUBLE_EQ(zx_screen_scale(1.5, true), 2.0);
}

// Single characters give their own code, except the pound sign, which is 96 in the Spectrum's
// character set. Named keys give control codes, and -1 marks the captions that type nothing by
// themselves.
TEST(ZxKeys, ClickCodes) {
  const std::vector<std::pair<std::string, int32_t>> cases = {
      {"q", 113},  {"Q", 81},      {"\u00A3", 96},   {"&", 38},   {"ENTER", 13}, {"BREAK", -1}, {"TOKENS", -1},
      {"TRUE", 4}, {"INV", 5},     {"CAPS LOCK", 6}, {"EDIT", 7}, {"LEFT", 8},   {"RIGHT", 9},  {"DOWN", 10},
      {"UP", 11},  {"DELETE", 12}, {"SPACE", 32},    {"\"", 34},  {"7", 55}};
  for (const auto& [caption, code] : cases) EXPECT_EQ(zx_key_code(caption), code) << caption;
}

// The code goes to 5C08h, and 20h is set in 5C3Bh without touching the other bits: 81h becomes
// A1h. A second key finds the bit set and leaves A1h.
TEST(ZxKeys, TypingSetsLastKAndOnlyBitFiveOfFlags) {
  auto memory = std::make_unique<ZxMemory>();
  (*memory)[0x5C3B] = 0x81;
  zx_type_code(*memory, 0xF5);
  EXPECT_EQ((*memory)[0x5C08], 0xF5);
  EXPECT_EQ((*memory)[0x5C3B], 0xA1);
  zx_type_code(*memory, 13);
  EXPECT_EQ((*memory)[0x5C3B], 0xA1);
}

// Bit 3 of 5C6Ah is the caps lock state. It changes the letter captions, which start at index 0.
TEST(ZxKeys, CapsLockDecidesTheLetterCaptions) {
  auto memory = std::make_unique<ZxMemory>();
  EXPECT_EQ(zx_caps_state(*memory), 0);
  EXPECT_EQ(zx_key_shown_caption(0, zx_caps_state(*memory)), "q");
  EXPECT_EQ(zx_key_shown_caption(25, 0), "m");
  EXPECT_EQ(zx_key_shown_caption(26, 0), "1");
  EXPECT_EQ(zx_key_shown_caption(70, 0), "CAPS LOCK");
  (*memory)[0x5C6A] = 0x08;
  EXPECT_EQ(zx_key_shown_caption(0, zx_caps_state(*memory)), "Q");
}

TEST(ZxKeys, TokensAndTheirPanel) {
  const auto& tokens = zx_tokens();
  const std::vector<std::pair<std::string_view, uint8_t>> cases = {{"RND", 0xA5},   {"PRINT", 0xF5}, {"LOAD", 0xEF},
                                                                   {"GO TO", 0xEC}, {"COPY", 0xFF},  {"<=", 0xC7}};
  for (const auto& [text, code] : cases) {
    // Without this flag a token missing from the list would pass unnoticed, since the inner check
    // would never run.
    bool found = false;
    for (const ZxToken& t : tokens)
      if (t.text == text) {
        EXPECT_EQ(t.code, code) << text;
        found = true;
      }
    EXPECT_TRUE(found) << text;
  }
  // The codes A5h to FFh make 91 tokens. Counting the marks shows that each index from 0 to 90 has
  // a place in the panel.
  std::vector<bool> placed(91);
  for (const auto& row : zx_token_rows())
    for (int i : row) placed[i] = true;
  EXPECT_EQ(std::count(placed.begin(), placed.end(), true), 91);
}

// Letters and digits come in by their capital or digit code, and the rest by Windows virtual-key
// codes, such as 37 to 40 for the arrows. A key without a counterpart, such as 112 (F1), gives -1.
TEST(ZxKeys, PcKeysAndLayout) {
  const std::vector<std::pair<int, int>> cases = {{'Q', 0}, {'M', 25}, {'1', 26}, {'0', 35}, {32, 36}, {13, 37},
                                                  {8, 71},  {16, 70},  {27, 72},  {37, 75},  {39, 74}, {38, 76},
                                                  {40, 77}, {17, 73},  {112, -1}, {188, -1}};
  for (const auto& [keycode, index] : cases) EXPECT_EQ(zx_key_index_for_keycode(keycode), index) << keycode;
  // The same count for the keyboard: each index below zx_key_count must appear in some row.
  std::vector<bool> placed(zx_key_count);
  for (const auto& row : zx_key_rows())
    for (int i : row) placed[i] = true;
  EXPECT_EQ(std::count(placed.begin(), placed.end(), true), zx_key_count);
}

}  // namespace
}  // namespace corvanta
