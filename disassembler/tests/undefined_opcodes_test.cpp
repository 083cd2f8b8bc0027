// Undefined and undocumented opcodes in and out of listing mode, under either setting.
#include "disasm_case.h"

namespace corvanta {
namespace {

// One row holds both texts for the same bytes and setting but a single length, because listing
// mode may change the wording and never the number of bytes consumed.
struct UndefinedCase {
  std::array<int32_t, 4> bytes;
  int32_t unofficial;
  const char* text;
  const char* listing_text;
  int32_t length;
};

TEST(UndefinedOpcodes, TextsInAndOutOfListingMode) {
  // With the setting off, a DD or FD opcode that is undocumented takes length 1, so .DB holds just
  // the prefix and the next byte can be decoded afresh. ED and CB rows take both bytes. A hex
  // number that would begin with a letter gets a leading zero, as in 0DDH against 4CH.
  const UndefinedCase cases[] = {
      {{0xDD, 0x00, 0, 0}, 1, "DD NOP", ".DB 0DDH ;DD NOP", 1},
      {{0xDD, 0x00, 0, 0}, 0, "UNRECOGNIZED", ".DB 0DDH ;UNRECOGNIZED", 1},
      {{0xFD, 0x00, 0, 0}, 1, "FD NOP", ".DB 0FDH ;FD NOP", 1},
      {{0xFD, 0x00, 0, 0}, 0, "UNRECOGNIZED", ".DB 0FDH ;UNRECOGNIZED", 1},
      {{0xED, 0x00, 0, 0}, 1, "ED NOP NOP", ".DB 0EDH, 00H ;ED NOP NOP", 2},
      {{0xED, 0x77, 0, 0}, 1, "ED NOP NOP", ".DB 0EDH, 77H ;ED NOP NOP", 2},
      {{0xED, 0xFF, 0, 0}, 0, "UNRECOGNIZED", ".DB 0EDH, 0FFH ;UNRECOGNIZED", 2},
      {{0xED, 0x4C, 0, 0}, 0, "UNRECOGNIZED", ".DB 0EDH, 4CH ;UNRECOGNIZED", 2},
      {{0xCB, 0x30, 0, 0}, 0, "UNRECOGNIZED", ".DB 0CBH, 30H ;UNRECOGNIZED", 2},
      {{0xDD, 0x26, 0x12, 0}, 0, "UNRECOGNIZED", ".DB 0DDH ;UNRECOGNIZED", 1},
      {{0xDD, 0xCB, 0xFE, 0x00}, 0, "UNRECOGNIZED", ".DB 0DDH ;UNRECOGNIZED", 1},
      {{0xFD, 0xCB, 0x05, 0x36}, 0, "UNRECOGNIZED", ".DB 0FDH ;UNRECOGNIZED", 1},
  };
  for (const auto& c : cases) {
    Disassembler d = with_unofficial(c.unofficial);
    expect_disassembles(d, {c.bytes, c.text, c.length});
    // The same context is switched between the two checks, so the mode has to take effect on the
    // next call.
    d.disasm_listing_mode = 1;
    expect_disassembles(d, {c.bytes, c.listing_text, c.length});
  }
}

TEST(UndefinedOpcodes, ListingModeLeavesDefinedInstructionsAlone) {
  Disassembler d = with_unofficial(0);
  d.disasm_listing_mode = 1;
  expect_disassembles(d, {{0xDD, 0x7E, 0x05, 0}, "LD A,(IX+05H)", 3});
  // CB 36 is undefined under setting 0, so it still becomes .DB here, between two defined
  // instructions that keep their plain text.
  expect_disassembles(d, {{0xCB, 0x36, 0, 0}, ".DB 0CBH, 36H ;UNRECOGNIZED", 2});
  expect_disassembles(d, {{0xED, 0xB0, 0, 0}, "LDIR", 2});
}

// The setting is a stored number that may hold anything; every non-zero value shows the
// undocumented instructions rather than leaving an opcode without text or length.
TEST(UndefinedOpcodes, AnyNonZeroSettingShowsUndocumentedInstructions) {
  // 2 has its low bit clear and -1 is negative, so a test for exactly 1, for the low bit or for a
  // positive number would fail on one of them.
  for (int32_t unofficial : {2, -1}) {
    Disassembler d = with_unofficial(unofficial);
    expect_disassembles(d, {{0xDD, 0x00, 0, 0}, "DD NOP", 1});
    expect_disassembles(d, {{0xED, 0x00, 0, 0}, "ED NOP NOP", 2});
    expect_disassembles(d, {{0xCB, 0x30, 0, 0}, "SLL B", 2});
    expect_disassembles(d, {{0xDD, 0x26, 0x12, 0}, "LD IXh,12H", 3});
    expect_disassembles(d, {{0xED, 0x4C, 0, 0}, "NEG", 2});
    expect_disassembles(d, {{0xFD, 0xCB, 0x05, 0x36}, "SLL (IY+05H)", 4});
  }
}

TEST(UndefinedOpcodes, ConvenienceFunctionMatchesAContext) {
  // The last two arguments are the undocumented-instruction setting and the hex setting for
  // relative jumps. The third call turns on just the latter: 0x7F is 127, plus 2 is 129, or 81H.
  EXPECT_EQ(disasm_instruction(0xDD, 0x00, 0, 0, 1, 0), "DD NOP");
  EXPECT_EQ(disasm_instruction(0xDD, 0x00, 0, 0, 0, 0), "UNRECOGNIZED");
  EXPECT_EQ(disasm_instruction(0x10, 0x7F, 0, 0, 0, 1), "DJNZ +81H");
}

}  // namespace
}  // namespace corvanta
