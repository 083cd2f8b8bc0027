// Clock cycles, length (PC afterwards) and R count of one step, across every prefix group.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/number_texts.h"
#include "test_machine.h"

namespace corvanta::testing {
namespace {

// Runs one instruction on a prepared machine and compares what it cost with a table row. A row
// carries the opcode bytes, the flags and BC that pick a branch, and the expected cycles, PC and R
// count. The single parameterised body builds a fresh machine per row, fixes the pointer
// registers, calls z80_step once and checks the result, so the suites differ in their rows alone.
// The registers have to be set between machine_with_code and the step, because the opcodes read
// them.
struct TimingCase {
  const char* what;
  std::vector<uint8_t> code;
  int cycles;
  // A taken JR with displacement FEh gives 2 - 2 = 0, the origin itself; with 05h it gives 2 + 5 =
  // 7.
  uint16_t pc_after;  // relative to the origin unless it is an absolute jump target
  // Not the number of bytes: a DD CB d op instruction is four bytes long but raises R by 2.
  int r_counted;
  // Picks the branch of a conditional: 40h is Z, so JP NZ falls through to 3; 01h is carry, so JR
  // C jumps.
  uint8_t f = 0x00;
  // B is the high byte: 0100h means B = 1, which DJNZ and OTIR count down to 0 and so finish.
  uint16_t bc = 0x0000;
  // Set where the target does not move with the origin: immediate addresses, RST vectors, the
  // contents of HL or IX, and words popped from the stack.
  bool absolute_target = false;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of TimingCase.
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.what; }

class InstructionTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(InstructionTiming, CyclesLengthAndR) {
  const TimingCase& c = GetParam();
  auto m = machine_with_code(c.code);
  m->reg_f = c.f;
  m->set_bc(c.bc);
  // JP (HL) and JP (IX) expect this value as their target, and (IX+5) resolves to 4005h, well away
  // from the code.
  m->set_hl(0x4000);
  m->reg_ix = m->reg_iy = 0x4000;
  // Far enough below 7Fh that the seven-bit count cannot wrap, so the plain difference checked
  // below is the number counted.
  m->reg_r = 0x10;
  z80_step(*m);
  EXPECT_EQ(m->instruction_tstates, c.cycles);
  // The running total starts at 0, so after one step it has to equal the cost of that step.
  EXPECT_EQ(m->clock_cycles, c.cycles);
  uint16_t want_pc = c.absolute_target ? c.pc_after : static_cast<uint16_t>(code_origin + c.pc_after);
  EXPECT_EQ(hex4(m->reg_pc), hex4(want_pc));
  EXPECT_EQ(m->reg_r - 0x10, c.r_counted);
  EXPECT_EQ(m->instruction_count, 1);
}

// Branches differ in cycles as well as in PC: JR takes 12 or 7, CALL 17 or 10, a conditional RET
// 11 or 5, while both JP nn rows take 10. The taken RET rows expect 0000h, the word found at the
// initial stack top.
INSTANTIATE_TEST_SUITE_P(
    Unprefixed, InstructionTiming,
    ::testing::Values(
        TimingCase{"NOP", {0x00}, 4, 1, 1}, TimingCase{"LD B,n", {0x06, 0x12}, 7, 2, 1},
        TimingCase{"LD (HL),n", {0x36, 0x12}, 10, 2, 1}, TimingCase{"LD A,(HL)", {0x7E}, 7, 1, 1},
        TimingCase{"LD A,(nn)", {0x3A, 0x00, 0x50}, 13, 3, 1}, TimingCase{"LD HL,(nn)", {0x2A, 0x00, 0x50}, 16, 3, 1},
        TimingCase{"LD SP,HL", {0xF9}, 6, 1, 1}, TimingCase{"INC BC", {0x03}, 6, 1, 1},
        TimingCase{"ADD HL,DE", {0x19}, 11, 1, 1}, TimingCase{"INC (HL)", {0x34}, 11, 1, 1},
        TimingCase{"EX (SP),HL", {0xE3}, 19, 1, 1}, TimingCase{"PUSH BC", {0xC5}, 11, 1, 1},
        TimingCase{"POP BC", {0xC1}, 10, 1, 1}, TimingCase{"JP nn", {0xC3, 0x34, 0x12}, 10, 0x1234, 1, 0x00, 0, true},
        TimingCase{"JP NZ not taken", {0xC2, 0x34, 0x12}, 10, 3, 1, 0x40}, TimingCase{"JR e", {0x18, 0x05}, 12, 7, 1},
        TimingCase{"JR NZ not taken", {0x20, 0x05}, 7, 2, 1, 0x40},
        TimingCase{"JR C taken", {0x38, 0xFE}, 12, 0, 1, 0x01},
        TimingCase{"DJNZ taken (B 0 becomes FF)", {0x10, 0x05}, 13, 7, 1, 0x00, 0x0000},
        TimingCase{"DJNZ falls through at B = 1", {0x10, 0x05}, 8, 2, 1, 0x00, 0x0100},
        TimingCase{"CALL nn", {0xCD, 0x00, 0x20}, 17, 0x2000, 1, 0x00, 0, true},
        TimingCase{"CALL Z not taken", {0xCC, 0x00, 0x20}, 10, 3, 1},
        TimingCase{"RET", {0xC9}, 10, 0x0000, 1, 0x00, 0, true}, TimingCase{"RET NZ not taken", {0xC0}, 5, 1, 1, 0x40},
        TimingCase{"RET Z taken", {0xC8}, 11, 0x0000, 1, 0x40, 0, true},
        TimingCase{"RST 38H", {0xFF}, 11, 0x0038, 1, 0x00, 0, true}, TimingCase{"IN A,(n)", {0xDB, 0x10}, 11, 2, 1},
        TimingCase{"OUT (n),A", {0xD3, 0x10}, 11, 2, 1}, TimingCase{"HALT stays", {0x76}, 4, 0, 1},
        TimingCase{"JP (HL)", {0xE9}, 4, 0x4000, 1, 0x00, 0, true}));

// LDIR with BC = 5 leaves 4, so PC returns to 0 after 21 cycles; with BC = 1 it reaches 0 and
// moves on after 16. CPIR also starts with BC = 5, so its 16 cycles can only come from A matching
// the byte at 4000h, both left as machine_with_code gives them.
INSTANTIATE_TEST_SUITE_P(
    Prefixed, InstructionTiming,
    ::testing::Values(
        TimingCase{"RLC B", {0xCB, 0x00}, 8, 2, 2}, TimingCase{"RLC (HL)", {0xCB, 0x06}, 15, 2, 2},
        TimingCase{"BIT 0,(HL)", {0xCB, 0x46}, 12, 2, 2}, TimingCase{"SET 0,(HL)", {0xCB, 0xC6}, 15, 2, 2},
        TimingCase{"IN B,(C)", {0xED, 0x40}, 12, 2, 2}, TimingCase{"SBC HL,BC", {0xED, 0x42}, 15, 2, 2},
        TimingCase{"LD (nn),BC", {0xED, 0x43, 0x00, 0x50}, 20, 4, 2},
        TimingCase{"LD SP,(nn)", {0xED, 0x7B, 0x00, 0x50}, 20, 4, 2}, TimingCase{"NEG", {0xED, 0x44}, 8, 2, 2},
        TimingCase{"RETN", {0xED, 0x45}, 14, 0x0000, 2, 0x00, 0, true}, TimingCase{"IM 2", {0xED, 0x5E}, 8, 2, 2},
        TimingCase{"LD I,A", {0xED, 0x47}, 9, 2, 2}, TimingCase{"RRD", {0xED, 0x67}, 18, 2, 2},
        TimingCase{"LDI", {0xED, 0xA0}, 16, 2, 2, 0x00, 0x0005},
        TimingCase{"LDIR repeating", {0xED, 0xB0}, 21, 0, 2, 0x00, 0x0005},
        TimingCase{"LDIR last", {0xED, 0xB0}, 16, 2, 2, 0x00, 0x0001},
        TimingCase{"CPIR match ends", {0xED, 0xB1}, 16, 2, 2, 0x00, 0x0005},
        TimingCase{"OTIR last", {0xED, 0xB3}, 16, 2, 2, 0x00, 0x0100}, TimingCase{"ADD IX,BC", {0xDD, 0x09}, 15, 2, 2},
        TimingCase{"LD IX,nn", {0xDD, 0x21, 0x00, 0x50}, 14, 4, 2},
        TimingCase{"LD IX,(nn)", {0xDD, 0x2A, 0x00, 0x50}, 20, 4, 2}, TimingCase{"INC IX", {0xDD, 0x23}, 10, 2, 2},
        TimingCase{"INC (IX+d)", {0xDD, 0x34, 0x05}, 23, 3, 2},
        TimingCase{"LD (IX+d),n", {0xDD, 0x36, 0x05, 0x99}, 19, 4, 2},
        TimingCase{"LD A,(IY+d)", {0xFD, 0x7E, 0x05}, 19, 3, 2}, TimingCase{"POP IX", {0xDD, 0xE1}, 14, 2, 2},
        TimingCase{"PUSH IY", {0xFD, 0xE5}, 15, 2, 2}, TimingCase{"EX (SP),IX", {0xDD, 0xE3}, 23, 2, 2},
        TimingCase{"JP (IX)", {0xDD, 0xE9}, 8, 0x4000, 2, 0x00, 0, true},
        TimingCase{"LD SP,IY", {0xFD, 0xF9}, 10, 2, 2}, TimingCase{"INC IXh", {0xDD, 0x24}, 8, 2, 2},
        TimingCase{"LD IYl,n", {0xFD, 0x2E, 0x12}, 11, 3, 2},
        TimingCase{"RLC (IX+d)", {0xDD, 0xCB, 0x05, 0x06}, 23, 4, 2},
        TimingCase{"BIT 0,(IY+d)", {0xFD, 0xCB, 0x05, 0x46}, 20, 4, 2},
        TimingCase{"RES 0,(IX+d),B", {0xDD, 0xCB, 0x05, 0x80}, 23, 4, 2}));

// Prefixes whose second byte is no instruction of the group.
INSTANTIATE_TEST_SUITE_P(ConsumedPrefix, InstructionTiming,
                         ::testing::Values(TimingCase{"DD before NOP is a NOP of its own", {0xDD, 0x00}, 4, 1, 1},
                                           TimingCase{"FD before FD", {0xFD, 0xFD}, 4, 1, 1},
                                           TimingCase{"ED NOP NOP", {0xED, 0x00}, 8, 2, 2},
                                           TimingCase{"ED 77h is never executed", {0xED, 0x77}, 8, 2, 2}));

}  // namespace
}  // namespace corvanta::testing
