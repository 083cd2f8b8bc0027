// Results and flags (F as a byte, bits 5 and 3 included) of the arithmetic, logic, rotate and
// bit-test instructions, one executed instruction per case.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/number_texts.h"
#include "test_machine.h"

namespace corvanta::testing {
namespace {

// One row: the machine before the step and what A and F must be after it. In the first row 7Fh +
// 01h gives 80h, which sets S (80), H (10) and, as two positive numbers gave a negative one, V
// (04): 94h in all.
struct FlagCase {
  const char* what;
  std::vector<uint8_t> code;
  uint8_t a, f, b;  // before: A, F and the operand register B
  uint8_t want_a, want_f;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FlagCase; without it a failing row is shown as raw bytes instead of its name.
void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.what; }

// Adds nothing to the base class; the name ties the TEST_P below to the four tables that
// instantiate it.
class ArithmeticFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(ArithmeticFlags, ResultAndFlags) {
  const FlagCase& c = GetParam();
  auto m = machine_with_code(c.code);
  // The registers are set after the machine is built, so the row's values are the ones the step
  // sees.
  m->reg_a = c.a;
  m->reg_f = c.f;
  m->reg_b = c.b;
  // A single step runs, so the code of a row must be one whole instruction; prefix bytes such as
  // CB or ED belong to it.
  z80_step(*m);
  // Compared as text, since a uint8_t would be printed as a character; in binary, a wrong flag
  // shows as its own digit.
  EXPECT_EQ(hex2(m->reg_a), hex2(c.want_a));
  EXPECT_EQ(bin8(m->reg_f), bin8(c.want_f)) << "F as SZYHXPNC";
}

// F bits: S 80, Z 40, Y 20, H 10, X 08, P/V 04, N 02, C 01.
INSTANTIATE_TEST_SUITE_P(
    Accumulator, ArithmeticFlags,
    ::testing::Values(FlagCase{"ADD A,B overflow into sign", {0x80}, 0x7F, 0x00, 0x01, 0x80, 0x94},
                      FlagCase{"ADD A,B carry out", {0x80}, 0xF0, 0x00, 0x20, 0x10, 0x01},
                      FlagCase{"ADC A,B with carry in", {0x88}, 0x0F, 0x01, 0x00, 0x10, 0x10},
                      FlagCase{"SUB B borrow", {0x90}, 0x00, 0x00, 0x01, 0xFF, 0xBB},
                      FlagCase{"SBC A,B overflow", {0x98}, 0x80, 0x01, 0x00, 0x7F, 0x3E},
                      FlagCase{"CP B takes 5 and 3 from the operand", {0xB8}, 0x10, 0x00, 0x28, 0x10, 0xBB},
                      FlagCase{"CP B equal", {0xB8}, 0x42, 0x00, 0x42, 0x42, 0x42},
                      FlagCase{"AND B sets H", {0xA0}, 0xF0, 0x00, 0x3C, 0x30, 0x34},
                      FlagCase{"XOR A clears", {0xAF}, 0x5A, 0xFF, 0x00, 0x00, 0x44},
                      FlagCase{"OR B odd parity", {0xB0}, 0x01, 0x00, 0x02, 0x03, 0x04},
                      FlagCase{"INC A wraps, keeps C", {0x3C}, 0xFF, 0x01, 0x00, 0x00, 0x51},
                      FlagCase{"INC A overflow", {0x3C}, 0x7F, 0x00, 0x00, 0x80, 0x94},
                      FlagCase{"DEC A overflow", {0x3D}, 0x80, 0x00, 0x00, 0x7F, 0x3E},
                      FlagCase{"DEC A wraps, keeps C clear", {0x3D}, 0x00, 0x00, 0x00, 0xFF, 0xBA},
                      FlagCase{"ADD A,n", {0xC6, 0x01}, 0x0F, 0x00, 0x00, 0x10, 0x10},
                      FlagCase{"NEG of 80h", {0xED, 0x44}, 0x80, 0x00, 0x00, 0x80, 0x87},
                      FlagCase{"NEG of 00h", {0xED, 0x44}, 0x00, 0x00, 0x00, 0x00, 0x42},
                      FlagCase{"NEG of 01h", {0xED, 0x44}, 0x01, 0x00, 0x00, 0xFF, 0xBB},
                      FlagCase{"undocumented NEG duplicate", {0xED, 0x4C}, 0x01, 0x00, 0x00, 0xFF, 0xBB}));

// DAA picks its correction from A and the H, N and C left by the instruction before, so each row
// plants these in F. After an addition 9Ah needs 66h: its low digit is above 9 and the whole is
// above 99h, which gives 00h with Z, H, P and C (55h). After a subtraction H stays set only if it
// was set and the low digit is below 6: 15h becomes 0Fh and keeps H, while 0Fh becomes 09h and
// loses it.
INSTANTIATE_TEST_SUITE_P(
    DecimalAdjust, ArithmeticFlags,
    ::testing::Values(FlagCase{"after ADD 9Ah", {0x27}, 0x9A, 0x00, 0x00, 0x00, 0x55},
                      FlagCase{"low digit above 9 sets H", {0x27}, 0x0B, 0x00, 0x00, 0x11, 0x14},
                      FlagCase{"H set but low digit small: H clears", {0x27}, 0x12, 0x10, 0x00, 0x18, 0x0C},
                      FlagCase{"subtract with H: H clears above 5", {0x27}, 0x0F, 0x12, 0x00, 0x09, 0x0E},
                      FlagCase{"subtract with H: H stays below 6", {0x27}, 0x15, 0x12, 0x00, 0x0F, 0x1E},
                      FlagCase{"subtract with C", {0x27}, 0xA0, 0x03, 0x00, 0x40, 0x03},
                      FlagCase{"subtract, no correction", {0x27}, 0x15, 0x02, 0x00, 0x15, 0x02},
                      FlagCase{"subtract, digits above 9 need both", {0x27}, 0x9B, 0x02, 0x00, 0x35, 0x27}));

// These leave S, Z and P/V as they were. RLCA starts with all three set (C4h) and only gains C,
// and RRA turns 01h into 80h without setting S.
INSTANTIATE_TEST_SUITE_P(
    AccumulatorFlagOps, ArithmeticFlags,
    ::testing::Values(FlagCase{"CPL", {0x2F}, 0x5A, 0x00, 0x00, 0xA5, 0x32},
                      FlagCase{"SCF takes 5 and 3 from A, clears H", {0x37}, 0x28, 0x10, 0x00, 0x28, 0x29},
                      FlagCase{"CCF moves C into H", {0x3F}, 0x00, 0x01, 0x00, 0x00, 0x10},
                      FlagCase{"RLCA", {0x07}, 0x81, 0xC4, 0x00, 0x03, 0xC5},
                      FlagCase{"RRA through carry", {0x1F}, 0x01, 0x01, 0x00, 0x80, 0x01},
                      FlagCase{"RLA through carry", {0x17}, 0x80, 0x00, 0x00, 0x00, 0x01}));

// In the rows that work on B, want_a only shows that A is untouched, and the result is seen
// through the flags: SLL of 80h shifts a 1 into bit 0, so B becomes 01h, Z stays clear and only C
// is set. BIT keeps C, hence 91h for BIT 7,B.
INSTANTIATE_TEST_SUITE_P(
    RotateShiftBit, ArithmeticFlags,
    ::testing::Values(FlagCase{"RL B of 80h", {0xCB, 0x10}, 0x00, 0x00, 0x80, 0x00, 0x45},
                      FlagCase{"SLL B of 80h", {0xCB, 0x30}, 0x00, 0x00, 0x80, 0x00, 0x01},
                      FlagCase{"SRA B of 81h", {0xCB, 0x28}, 0x00, 0x00, 0x81, 0x00, 0x85},
                      FlagCase{"SRL A", {0xCB, 0x3F}, 0x01, 0x00, 0x00, 0x00, 0x45},
                      FlagCase{"BIT 7,B of 80h", {0xCB, 0x78}, 0x00, 0x01, 0x80, 0x00, 0x91},
                      FlagCase{"BIT 3,A of 08h", {0xCB, 0x5F}, 0x08, 0x00, 0x00, 0x08, 0x18},
                      FlagCase{"BIT 0,A takes 5 and 3 from A", {0xCB, 0x47}, 0x28, 0x00, 0x00, 0x28, 0x7C},
                      FlagCase{"SET 0,A changes no flag", {0xCB, 0xC7}, 0xFF, 0x00, 0x00, 0xFF, 0x00}));

// The same scheme for HL and BC, with F given beforehand because ADC and SBC read C from it and
// ADD keeps some of its bits.
struct PairCase {
  const char* what;
  std::vector<uint8_t> code;
  uint16_t hl, bc;
  uint8_t f;
  uint16_t want_hl;
  uint8_t want_f;
};
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.what; }

class PairArithmetic : public ::testing::TestWithParam<PairCase> {};

TEST_P(PairArithmetic, ResultAndFlags) {
  const PairCase& c = GetParam();
  auto m = machine_with_code(c.code);
  m->set_hl(c.hl);
  m->set_bc(c.bc);
  m->reg_f = c.f;
  z80_step(*m);
  EXPECT_EQ(hex4(m->hl()), hex4(c.want_hl));
  EXPECT_EQ(bin8(m->reg_f), bin8(c.want_f)) << "F as SZYHXPNC";
}

// ADD HL leaves S, Z and P/V alone, so FFFFh + 0001h gives 0000h with the old Z still set, next to
// the new H and C (51h). ADC and SBC compute all flags from the 16-bit result: 7FFFh + 0 + carry
// gives 8000h with S, H and V (94h).
INSTANTIATE_TEST_SUITE_P(
    SixteenBit, PairArithmetic,
    ::testing::Values(PairCase{"ADD HL,BC keeps Z", {0x09}, 0xFFFF, 0x0001, 0x40, 0x0000, 0x51},
                      PairCase{"ADD HL,BC 5 and 3 from high byte", {0x09}, 0x2700, 0x0100, 0x00, 0x2800, 0x28},
                      PairCase{"ADC HL,BC overflow", {0xED, 0x4A}, 0x7FFF, 0x0000, 0x01, 0x8000, 0x94},
                      PairCase{"SBC HL,BC borrow", {0xED, 0x42}, 0x0000, 0x0001, 0x00, 0xFFFF, 0xBB},
                      PairCase{"SBC HL,BC zero", {0xED, 0x42}, 0x1234, 0x1234, 0x00, 0x0000, 0x42}));

}  // namespace
}  // namespace corvanta::testing
