// The texts and lengths of the instructions without a prefix byte.
#include "disasm_case.h"

namespace corvanta {
namespace {

TEST(UnprefixedInstructions, TextsAndLengths) {
  // Words are stored low byte first, so 34 12 reads 1234H. The zero in front appears where the
  // first hex digit is a letter: 0C000H, but 8000H and 0005H. Bytes beyond the expected length are
  // zero fillers.
  const DisasmCase cases[] = {
      {{0x00, 0, 0, 0}, "NOP", 1},
      {{0x08, 0, 0, 0}, "EX AF,AF'", 1},
      {{0x76, 0, 0, 0}, "HALT", 1},
      {{0x01, 0x34, 0x12, 0}, "LD BC,1234H", 3},
      {{0x21, 0x34, 0x12, 0}, "LD HL,1234H", 3},
      {{0x31, 0x00, 0xC0, 0}, "LD SP,0C000H", 3},
      {{0x09, 0, 0, 0}, "ADD HL,BC", 1},
      {{0x39, 0, 0, 0}, "ADD HL,SP", 1},
      {{0x02, 0, 0, 0}, "LD (BC),A", 1},
      {{0x0A, 0, 0, 0}, "LD A,(BC)", 1},
      {{0x12, 0, 0, 0}, "LD (DE),A", 1},
      {{0x1A, 0, 0, 0}, "LD A,(DE)", 1},
      {{0x22, 0x00, 0x80, 0}, "LD (8000H),HL", 3},
      {{0x2A, 0xFF, 0xFF, 0}, "LD HL,(0FFFFH)", 3},
      {{0x32, 0x00, 0xC0, 0}, "LD (0C000H),A", 3},
      {{0x3A, 0x05, 0x00, 0}, "LD A,(0005H)", 3},
      {{0x03, 0, 0, 0}, "INC BC", 1},
      {{0x3B, 0, 0, 0}, "DEC SP", 1},
      {{0x34, 0, 0, 0}, "INC (HL)", 1},
      {{0x3D, 0, 0, 0}, "DEC A", 1},
      {{0x3E, 0x0A, 0, 0}, "LD A,0AH", 2},
      {{0x3E, 0xFF, 0, 0}, "LD A,0FFH", 2},
      {{0x36, 0xA0, 0, 0}, "LD (HL),0A0H", 2},
      {{0x06, 0x05, 0, 0}, "LD B,05H", 2},
      {{0x07, 0, 0, 0}, "RLCA", 1},
      {{0x27, 0, 0, 0}, "DAA", 1},
      {{0x3F, 0, 0, 0}, "CCF", 1},
      {{0x41, 0, 0, 0}, "LD B,C", 1},
      {{0x7E, 0, 0, 0}, "LD A,(HL)", 1},
      {{0x73, 0, 0, 0}, "LD (HL),E", 1},
      {{0x7F, 0, 0, 0}, "LD A,A", 1},
      {{0x80, 0, 0, 0}, "ADD A,B", 1},
      {{0x8E, 0, 0, 0}, "ADC A,(HL)", 1},
      {{0x96, 0, 0, 0}, "SUB (HL)", 1},
      {{0x9F, 0, 0, 0}, "SBC A,A", 1},
      {{0xA2, 0, 0, 0}, "AND D", 1},
      {{0xAB, 0, 0, 0}, "XOR E", 1},
      {{0xB4, 0, 0, 0}, "OR H", 1},
      {{0xBF, 0, 0, 0}, "CP A", 1},
      {{0xC0, 0, 0, 0}, "RET NZ", 1},
      {{0xF8, 0, 0, 0}, "RET M", 1},
      {{0xC1, 0, 0, 0}, "POP BC", 1},
      {{0xF1, 0, 0, 0}, "POP AF", 1},
      {{0xC9, 0, 0, 0}, "RET", 1},
      {{0xD9, 0, 0, 0}, "EXX", 1},
      {{0xE9, 0, 0, 0}, "JP (HL)", 1},
      {{0xF9, 0, 0, 0}, "LD SP,HL", 1},
      {{0xC2, 0x00, 0x10, 0}, "JP NZ,1000H", 3},
      {{0xEA, 0x34, 0x12, 0}, "JP PE,1234H", 3},
      {{0xC3, 0x00, 0xC0, 0}, "JP 0C000H", 3},
      {{0xD3, 0xFE, 0, 0}, "OUT (0FEH),A", 2},
      {{0xDB, 0x10, 0, 0}, "IN A,(10H)", 2},
      {{0xE3, 0, 0, 0}, "EX (SP),HL", 1},
      {{0xEB, 0, 0, 0}, "EX DE,HL", 1},
      {{0xF3, 0, 0, 0}, "DI", 1},
      {{0xFB, 0, 0, 0}, "EI", 1},
      {{0xC4, 0xCD, 0xAB, 0}, "CALL NZ,0ABCDH", 3},
      {{0xFC, 0x00, 0x00, 0}, "CALL M,0000H", 3},
      {{0xC5, 0, 0, 0}, "PUSH BC", 1},
      {{0xF5, 0, 0, 0}, "PUSH AF", 1},
      {{0xCD, 0x00, 0x01, 0}, "CALL 0100H", 3},
      {{0xC6, 0x05, 0, 0}, "ADD A,05H", 2},
      {{0xD6, 0x10, 0, 0}, "SUB 10H", 2},
      {{0xDE, 0x01, 0, 0}, "SBC A,01H", 2},
      {{0xFE, 0xFF, 0, 0}, "CP 0FFH", 2},
      {{0xC7, 0, 0, 0}, "RST 00H", 1},
      {{0xFF, 0, 0, 0}, "RST 38H", 1},
  };
  Disassembler d;
  expect_all(d, cases);
}

TEST(UnprefixedInstructions, RelativeJumpsInDecimalAndHex) {
  // Each row nests a full case for the decimal form and adds just the hex text, since bytes and
  // length are common to both.
  const struct {
    DisasmCase decimal;
    const char* hex;
  } cases[] = {
      {{{0x10, 0x7F, 0, 0}, "DJNZ +129", 2}, "DJNZ +81H"}, {{{0x18, 0x80, 0, 0}, "JR -126", 2}, "JR -7EH"},
      {{{0x18, 0xFE, 0, 0}, "JR +0", 2}, "JR +00H"},       {{{0x20, 0x03, 0, 0}, "JR NZ,+5", 2}, "JR NZ,+05H"},
      {{{0x28, 0xFD, 0, 0}, "JR Z,-1", 2}, "JR Z,-01H"},   {{{0x30, 0x00, 0, 0}, "JR NC,+2", 2}, "JR NC,+02H"},
      {{{0x38, 0x08, 0, 0}, "JR C,+10", 2}, "JR C,+0AH"},
  };
  // Two contexts run side by side because the number format is a setting of the context; the first
  // keeps the default, which must be decimal.
  Disassembler decimal;
  Disassembler hex;
  hex.relative_branch_hex = 1;
  for (const auto& c : cases) {
    expect_disassembles(decimal, c.decimal);
    // The length stays 2, as the setting changes the spelling of the operand and not the
    // instruction.
    expect_disassembles(hex, {c.decimal.bytes, c.hex, 2});
  }
}

// Compares a default context with one that has both settings on. It checks that they agree; the
// expected wording itself is pinned by the tables above.
TEST(UnprefixedInstructions, SettingsAndListingModeChangeNothing) {
  Disassembler plain;
  Disassembler other;
  other.unofficial_instructions = 1;
  other.disasm_listing_mode = 1;
  for (int32_t op = 0; op < 256; ++op) {
    // Prefix bytes are left out because their groups do depend on these settings: DD 00 reads "DD
    // NOP" or "UNRECOGNIZED". The other 252 first bytes are compared.
    if (op == 0xCB || op == 0xDD || op == 0xED || op == 0xFD) continue;
    // The three operand bytes differ from each other, so taking the wrong one would alter the text
    // of an instruction with an operand.
    const std::string expected = plain.disasm_instruction(op, 0x12, 0x34, 0x56);
    EXPECT_EQ(other.disasm_instruction(op, 0x12, 0x34, 0x56), expected);
    // The text is streamed on failure to name the instruction whose length differs.
    EXPECT_EQ(other.disasm_length, plain.disasm_length) << expected;
  }
}

TEST(UnprefixedInstructions, OnlyTheLowEightBitsOfEachByteCount) {
  Disassembler d;
  // 0x121 reduces to 0x21 and 0x134 to 0x34, while -0xEE is -238, whose low byte is 256 - 238 =
  // 18, or 0x12.
  EXPECT_EQ(d.disasm_instruction(0x121, 0x134, -0xEE, 0), "LD HL,1234H");
  // The stored bytes must be reduced too, not just the text, because the decoders index their name
  // tables from disasm_bytes.
  EXPECT_EQ(d.disasm_bytes, (std::array<int32_t, 4>{0x21, 0x34, 0x12, 0}));
}

}  // namespace
}  // namespace corvanta
