// The texts of the ED group, documented and undocumented, and its undefined opcodes.
#include "disasm_case.h"

namespace corvanta {
namespace {

// Each row holds the four bytes given to the disassembler, the expected text and the expected
// length. Addresses stand low byte first, so 34 12 reads as 1234H. A hex number whose first digit
// would be a letter gets a leading zero: 00 C0 becomes 0C000H, while A0 0B stays 0BA0H.
TEST(EdGroup, DocumentedInstructionsShowWhateverTheSetting) {
  const DisasmCase cases[] = {
      {{0xED, 0x40, 0, 0}, "IN B,(C)", 2},
      {{0xED, 0x78, 0, 0}, "IN A,(C)", 2},
      {{0xED, 0x41, 0, 0}, "OUT (C),B", 2},
      {{0xED, 0x69, 0, 0}, "OUT (C),L", 2},
      {{0xED, 0x42, 0, 0}, "SBC HL,BC", 2},
      {{0xED, 0x72, 0, 0}, "SBC HL,SP", 2},
      {{0xED, 0x4A, 0, 0}, "ADC HL,BC", 2},
      {{0xED, 0x6A, 0, 0}, "ADC HL,HL", 2},
      {{0xED, 0x44, 0, 0}, "NEG", 2},
      {{0xED, 0x45, 0, 0}, "RETN", 2},
      {{0xED, 0x4D, 0, 0}, "RETI", 2},
      {{0xED, 0x46, 0, 0}, "IM 0", 2},
      {{0xED, 0x56, 0, 0}, "IM 1", 2},
      {{0xED, 0x5E, 0, 0}, "IM 2", 2},
      {{0xED, 0x47, 0, 0}, "LD I,A", 2},
      {{0xED, 0x4F, 0, 0}, "LD R,A", 2},
      {{0xED, 0x57, 0, 0}, "LD A,I", 2},
      {{0xED, 0x5F, 0, 0}, "LD A,R", 2},
      {{0xED, 0x67, 0, 0}, "RRD", 2},
      {{0xED, 0x6F, 0, 0}, "RLD", 2},
      {{0xED, 0xA0, 0, 0}, "LDI", 2},
      {{0xED, 0xA1, 0, 0}, "CPI", 2},
      {{0xED, 0xA2, 0, 0}, "INI", 2},
      {{0xED, 0xA3, 0, 0}, "OUTI", 2},
      {{0xED, 0xA8, 0, 0}, "LDD", 2},
      {{0xED, 0xA9, 0, 0}, "CPD", 2},
      {{0xED, 0xAA, 0, 0}, "IND", 2},
      {{0xED, 0xAB, 0, 0}, "OUTD", 2},
      {{0xED, 0xB0, 0, 0}, "LDIR", 2},
      {{0xED, 0xB1, 0, 0}, "CPIR", 2},
      {{0xED, 0xB2, 0, 0}, "INIR", 2},
      {{0xED, 0xB3, 0, 0}, "OTIR", 2},
      {{0xED, 0xB8, 0, 0}, "LDDR", 2},
      {{0xED, 0xB9, 0, 0}, "CPDR", 2},
      {{0xED, 0xBA, 0, 0}, "INDR", 2},
      {{0xED, 0xBB, 0, 0}, "OTDR", 2},
      {{0xED, 0x43, 0x34, 0x12}, "LD (1234H),BC", 4},
      {{0xED, 0x4B, 0x34, 0x12}, "LD BC,(1234H)", 4},
      {{0xED, 0x53, 0x00, 0xC0}, "LD (0C000H),DE", 4},
      {{0xED, 0x5B, 0xFF, 0xFF}, "LD DE,(0FFFFH)", 4},
      {{0xED, 0x73, 0x00, 0x00}, "LD (0000H),SP", 4},
      {{0xED, 0x7B, 0xA0, 0x0B}, "LD SP,(0BA0H)", 4},
  };
  expect_all_whatever_the_setting(cases);
}

// The CPU runs ED 63 and ED 6B as four-byte loads of HL; showing them as two-byte NOPs would
// misstate what executes and throw a listing off the following instruction.
TEST(EdGroup, HlLoadsThroughMemoryAreFourByteInstructions) {
  // The length matters as much as the text here: with 2 instead of 4, the address bytes 34 12
  // would be decoded as instructions of their own.
  const DisasmCase cases[] = {
      {{0xED, 0x63, 0x34, 0x12}, "LD (1234H),HL", 4},
      {{0xED, 0x6B, 0x00, 0xC0}, "LD HL,(0C000H)", 4},
  };
  expect_all_whatever_the_setting(cases);
}

// These opcodes are further encodings of NEG, RETN and IM, plus the two (C) forms that have no
// register operand. Their texts for NEG, RETN and IM equal those of the documented opcodes, so the
// text alone does not tell which encoding was in memory.
TEST(EdGroup, UndocumentedInstructionsOnlyWithTheSetting) {
  const DisasmCase cases[] = {
      {{0xED, 0x4C, 0, 0}, "NEG", 2},    {{0xED, 0x7C, 0, 0}, "NEG", 2},       {{0xED, 0x55, 0, 0}, "RETN", 2},
      {{0xED, 0x7D, 0, 0}, "RETN", 2},   {{0xED, 0x4E, 0, 0}, "IM 0", 2},      {{0xED, 0x66, 0, 0}, "IM 0", 2},
      {{0xED, 0x6E, 0, 0}, "IM 0", 2},   {{0xED, 0x76, 0, 0}, "IM 1", 2},      {{0xED, 0x7E, 0, 0}, "IM 2", 2},
      {{0xED, 0x70, 0, 0}, "IN (C)", 2}, {{0xED, 0x71, 0, 0}, "OUT (C),0", 2},
  };
  // The 2 agrees with the length the sweep below expects for UNRECOGNIZED: with the setting off,
  // an ED opcode still keeps its prefix and second byte together.
  expect_only_with_unofficial(cases, 2);
}

TEST(EdGroup, EveryOpcodeOutsideTheTablesIsUndefined) {
  Disassembler on = with_unofficial(1);
  Disassembler off = with_unofficial(0);
  // Restates the table's layout as two ranges. From 40H to 7FH only 77H and 7FH are undefined.
  // From A0H to BFH the low three bits must be below 4, so ABH (low bits 3) is defined and A4H
  // (low bits 4) is not.
  const auto is_defined = [](int32_t op) {
    if (op >= 0x40 && op <= 0x7F) return op != 0x77 && op != 0x7F;
    return op >= 0xA0 && op <= 0xBF && (op & 7) < 4;
  };
  for (int32_t op = 0; op < 256; ++op) {
    if (is_defined(op)) continue;
    // The bytes 34 12 are there to show that an undefined opcode takes no operand: they must
    // change neither the text nor the length of 2.
    expect_disassembles(on, {{0xED, op, 0x34, 0x12}, "ED NOP NOP", 2});
    expect_disassembles(off, {{0xED, op, 0x34, 0x12}, "UNRECOGNIZED", 2});
  }
}

}  // namespace
}  // namespace corvanta
