// The texts of the DD CB and FD CB groups: documented forms, register copies and SLL, bit tests.
#include "disasm_case.h"

namespace corvanta {
namespace {

// The displacement is the third byte and the operation the fourth. It is signed and shown with its
// sign: FEH reads as -02H, 80H as -80H and 7FH as +7FH. Each operation byte in this table has 6 in
// its low three bits, the value that names no register copy.
TEST(IndexBitGroup, DocumentedFormsShowWhateverTheSetting) {
  const DisasmCase cases[] = {
      {{0xDD, 0xCB, 0x05, 0x06}, "RLC (IX+05H)", 4},   {{0xDD, 0xCB, 0x05, 0x0E}, "RRC (IX+05H)", 4},
      {{0xDD, 0xCB, 0x05, 0x16}, "RL (IX+05H)", 4},    {{0xDD, 0xCB, 0x05, 0x1E}, "RR (IX+05H)", 4},
      {{0xDD, 0xCB, 0x80, 0x26}, "SLA (IX-80H)", 4},   {{0xDD, 0xCB, 0x7F, 0x2E}, "SRA (IX+7FH)", 4},
      {{0xDD, 0xCB, 0x00, 0x3E}, "SRL (IX+00H)", 4},   {{0xDD, 0xCB, 0x05, 0x46}, "BIT 0,(IX+05H)", 4},
      {{0xFD, 0xCB, 0x10, 0x46}, "BIT 0,(IY+10H)", 4}, {{0xFD, 0xCB, 0xFE, 0x7E}, "BIT 7,(IY-02H)", 4},
      {{0xDD, 0xCB, 0x01, 0x86}, "RES 0,(IX+01H)", 4}, {{0xFD, 0xCB, 0xFF, 0xBE}, "RES 7,(IY-01H)", 4},
      {{0xDD, 0xCB, 0x01, 0xC6}, "SET 0,(IX+01H)", 4}, {{0xFD, 0xCB, 0x02, 0xFE}, "SET 7,(IY+02H)", 4},
  };
  expect_all_whatever_the_setting(cases);
}

// The low three bits pick the register that also receives the result: 00H gives B, 3CH gives H and
// 85H gives L. Bit tests store no result, so 40H and 7FH show no register.
TEST(IndexBitGroup, RegisterCopiesAndSllOnlyWithTheSetting) {
  const DisasmCase cases[] = {
      {{0xDD, 0xCB, 0xFE, 0x00}, "RLC (IX-02H),B", 4},   {{0xDD, 0xCB, 0x05, 0x00}, "RLC (IX+05H),B", 4},
      {{0xDD, 0xCB, 0x05, 0x36}, "SLL (IX+05H)", 4},     {{0xFD, 0xCB, 0x05, 0x37}, "SLL (IY+05H),A", 4},
      {{0xDD, 0xCB, 0x05, 0x3C}, "SRL (IX+05H),H", 4},   {{0xDD, 0xCB, 0x05, 0x40}, "BIT 0,(IX+05H)", 4},
      {{0xFD, 0xCB, 0x05, 0x7F}, "BIT 7,(IY+05H)", 4},   {{0xDD, 0xCB, 0x05, 0x85}, "RES 0,(IX+05H),L", 4},
      {{0xFD, 0xCB, 0xFE, 0xFF}, "SET 7,(IY-02H),A", 4}, {{0xDD, 0xCB, 0xFF, 0xFF}, "SET 7,(IX-01H),A", 4},
  };
  // The ED group passes 2 here. An index form that is not recognized counts for its prefix byte
  // alone.
  expect_only_with_unofficial(cases, 1);
}

TEST(IndexBitGroup, AllBitTestsOfOneBitShowTheSameText) {
  Disassembler on = with_unofficial(1);
  for (int32_t op = 0x40; op < 0x80; ++op) {
    // Bits 3 to 5 hold the bit number and the low three bits are ignored: 4DH shifted right by 3
    // is 9, and 9 & 7 gives BIT 1, as for 48H to 4FH.
    const std::string expected = "BIT " + std::to_string((op >> 3) & 7) + ",(IY-80H)";
    expect_disassembles(on, {{0xFD, 0xCB, 0x80, op}, expected.c_str(), 4});
  }
}

}  // namespace
}  // namespace corvanta
