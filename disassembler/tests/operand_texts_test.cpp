// Index displacements and relative jump targets as the disassembler and the engine write them.
#include "disassembler/operand_texts.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

TEST(OperandTexts, DisplacementIsSignedTwoDigitHex) {
  const struct {
    int32_t byte;
    const char* text;
  } cases[] = {
      {0x00, "+00"}, {0x05, "+05"}, {0x0A, "+0A"}, {0x7F, "+7F"},
      {0x80, "-80"}, {0xFE, "-02"}, {0xFF, "-01"}, {0xA0, "-60"},
  };
  // The byte reads as two's complement and the sign goes before the magnitude: 0xA0 is 160 - 256 =
  // -96, so the text is "-60" in hex. The streamed byte tells which row failed.
  for (const auto& c : cases) EXPECT_EQ(displacement_text(c.byte), c.text) << c.byte;
}

TEST(OperandTexts, RelativeJumpCountsFromTheJumpsFirstByte) {
  const struct {
    int32_t byte;
    const char* decimal;
    const char* hex;
  } cases[] = {
      {0xFE, "+0", "+00H"}, {0x7F, "+129", "+81H"}, {0x80, "-126", "-7EH"}, {0x03, "+5", "+05H"},  {0xFD, "-1", "-01H"},
      {0xFC, "-2", "-02H"}, {0xFF, "+1", "+01H"},   {0x00, "+2", "+02H"},   {0x08, "+10", "+0AH"},
  };
  // Both forms expect the signed byte plus 2, the length of the jump itself: 0x80 gives -128 + 2 =
  // -126, or -7EH, and 0xFE gives +0, a jump to itself.
  for (const auto& c : cases) {
    EXPECT_EQ(relative_jump_text(c.byte, 0), c.decimal) << c.byte;
    EXPECT_EQ(relative_jump_text(c.byte, 1), c.hex) << c.byte;
  }
}

TEST(OperandTexts, AnyNonZeroSettingMeansHex) {
  EXPECT_EQ(relative_jump_text(0x7F, -1), "+81H");
  EXPECT_EQ(relative_jump_text(0x7F, 2), "+81H");
}

TEST(OperandTexts, OnlyTheLowByteCounts) {
  // 0x105 keeps only 05, and -2 has the low byte 0xFE.
  EXPECT_EQ(displacement_text(0x105), "+05");
  EXPECT_EQ(relative_jump_text(-2, 0), "+0");
}

}  // namespace
}  // namespace corvanta
