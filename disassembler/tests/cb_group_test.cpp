// The texts of the CB group: rotations, shifts and bit operations, and SLL only as unofficial.
#include "disasm_case.h"

namespace corvanta {
namespace {

// The rows cover x fields 0 to 3 with register and (HL) operands; 5Ch, for example, splits into x
// 1, y 3, z 4 and so reads BIT 3,H.
TEST(CbGroup, RotationsShiftsAndBitOperations) {
  const DisasmCase cases[] = {
      {{0xCB, 0x00, 0, 0}, "RLC B", 2},    {{0xCB, 0x0F, 0, 0}, "RRC A", 2},      {{0xCB, 0x11, 0, 0}, "RL C", 2},
      {{0xCB, 0x1E, 0, 0}, "RR (HL)", 2},  {{0xCB, 0x22, 0, 0}, "SLA D", 2},      {{0xCB, 0x2B, 0, 0}, "SRA E", 2},
      {{0xCB, 0x3E, 0, 0}, "SRL (HL)", 2}, {{0xCB, 0x40, 0, 0}, "BIT 0,B", 2},    {{0xCB, 0x7E, 0, 0}, "BIT 7,(HL)", 2},
      {{0xCB, 0x5C, 0, 0}, "BIT 3,H", 2},  {{0xCB, 0x86, 0, 0}, "RES 0,(HL)", 2}, {{0xCB, 0xBD, 0, 0}, "RES 7,L", 2},
      {{0xCB, 0xC7, 0, 0}, "SET 0,A", 2},  {{0xCB, 0xFE, 0, 0}, "SET 7,(HL)", 2},
  };
  expect_all_whatever_the_setting(cases);
}

// The opcodes 30h to 37h run through all eight register fields, (HL) at 36h included. With the
// setting off each row must read UNRECOGNIZED and still take 2 bytes, prefix and opcode.
TEST(CbGroup, SllExistsOnlyWithUnofficialInstructions) {
  const DisasmCase cases[] = {
      {{0xCB, 0x30, 0, 0}, "SLL B", 2},    {{0xCB, 0x31, 0, 0}, "SLL C", 2}, {{0xCB, 0x32, 0, 0}, "SLL D", 2},
      {{0xCB, 0x33, 0, 0}, "SLL E", 2},    {{0xCB, 0x34, 0, 0}, "SLL H", 2}, {{0xCB, 0x35, 0, 0}, "SLL L", 2},
      {{0xCB, 0x36, 0, 0}, "SLL (HL)", 2}, {{0xCB, 0x37, 0, 0}, "SLL A", 2},
  };
  expect_only_with_unofficial(cases, 2);
}

}  // namespace
}  // namespace corvanta
