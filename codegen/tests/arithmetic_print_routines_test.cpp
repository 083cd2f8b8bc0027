// The arithmetic and print groups of the run-time library, assembled by our assembler and run
// on the engine through a small caller that computes a value and formats it with a print
// routine; the text is read back from the print buffer. The Long subtraction's flags are read
// from the registers it returns with.
#include <cstdio>
#include <utility>

#include "codegen/runtime_library.h"
#include "compiler_core/routine_group_flags.h"
#include "routine_runner.h"

namespace corvanta::testing {
namespace {

using namespace routine_group;

struct RoutineCase {
  const char* name;
  std::string caller;    // instructions, one per line, leaving the text in PRINT_STR
  std::string expected;  // the printed text
};

class ArithmeticPrintRoutines : public RoutineRunner, public ::testing::WithParamInterface<RoutineCase> {
 protected:
  // Runs the caller with every arithmetic and print group; the text left in PRINT_STR.
  std::string run(const std::string& caller) {
    const Machine m =
        run_caller({"REG_R0\t.EQU 0A000H", "REG_R1\t.EQU 0A001H", "PRINT_IND\t.EQU 0A010H", "PRINT_STR\t.EQU 0A011H"},
                   caller, [](AsmOutput& out) {
                     RoutineFlags flags{};
                     for (int flag : {integer_multiplication, integer_division, integer_comparison, long_addition,
                                      long_subtraction, long_multiplication, long_division, long_comparison,
                                      short_multiplication, short_division, short_comparison, print_routines,
                                      integer_print, short_print, bit_print, long_print})
                       flags[flag] = true;
                     emit_runtime_routines(flags, StringPartFlags{}, out);
                   });
    std::string printed;
    for (uint16_t at = kPrintInd + 1; m.memory[at] != 0 && printed.size() < 16; ++at)
      printed += static_cast<char>(m.memory[at]);
    return printed;
  }
};

TEST_P(ArithmeticPrintRoutines, PrintsTheResult) { EXPECT_EQ(run(GetParam().caller), GetParam().expected); }

// Long operands: the first pushed (high word first), the second in BCDE.
#define LONG_PAIR(first_bc, first_de, second_bc, second_de) \
  "LD BC," first_bc "\nLD DE," first_de "\nPUSH BC\nPUSH DE\nLD BC," second_bc "\nLD DE," second_de "\n"

const RoutineCase kCases[] = {
    {"IntegerDivisionTruncatesTowardZero", "LD HL,-7\nLD DE,2\nCALL D001\nEX DE,HL\nCALL P101", "-3"},
    {"IntegerModIsMagnitudeRemainder", "LD HL,-7\nLD DE,2\nCALL D001\nCALL P101", "1"},
    {"IntegerDivisionByNegative", "LD HL,7\nLD DE,-2\nCALL D001\nEX DE,HL\nCALL P101", "-3"},
    {"IntegerProductWraps", "LD HL,300\nLD DE,300\nCALL M001\nEX DE,HL\nCALL P101", "24464"},
    {"IntegerPrintOfMinimum", "LD DE,8000H\nCALL P101", "-32768"},
    {"IntegerPrintOfZero", "LD DE,0\nCALL P101", "0"},
    {"IntegerPrintKeepsInnerZeros", "LD DE,10203\nCALL P101", "10203"},
    {"UIntegerPrintOfMaximum", "LD DE,0FFFFH\nCALL P111", "65535"},
    {"UIntegerDivision", "LD HL,65535\nLD DE,10\nCALL D011\nEX DE,HL\nCALL P111", "6553"},
    {"ShortDivisionOfMinimumByMinusOne", "LD A,80H\nLD L,0FFH\nCALL D01\nLD E,A\nCALL P201", "-128"},
    {"ShortProductWraps", "LD A,16\nLD L,16\nCALL M01\nLD E,L\nCALL P201", "0"},
    {"ShortModOfNegative", "LD A,-7\nLD L,2\nCALL D01\nLD E,H\nCALL P201", "1"},
    {"UShortPrintOfMaximum", "LD E,0FFH\nCALL P211", "255"},
    {"BitPrintOfNonZero", "LD E,7\nCALL P301", "1"},
    {"BitPrintOfZero", "LD E,0\nCALL P301", "0"},
    {"LongDivisionOfMinimumByMinusOne", LONG_PAIR("8000H", "0000H", "0FFFFH", "0FFFFH") "CALL D101\nCALL P401",
     "-2147483648"},
    {"ULongDivision", LONG_PAIR("0FFFFH", "0FFFFH", "0000H", "000AH") "CALL D121\nCALL P411", "429496729"},
    {"ULongDivisionRemainder", LONG_PAIR("0FFFFH", "0FFFFH", "0000H", "000AH") "CALL D121\nEXX\nCALL P411", "5"},
    {"ULongPrintOfMaximum", "LD BC,0FFFFH\nLD DE,0FFFFH\nCALL P411", "4294967295"},
    {"LongPrintOfZero", "LD BC,0\nLD DE,0\nCALL P401", "0"},
    {"LongSum", LONG_PAIR("0000H", "0FFFFH", "0000H", "0001H") "CALL A101\nCALL P401", "65536"},
    {"LongDifference", LONG_PAIR("0000H", "0000H", "0000H", "0001H") "OR A\nCALL S101\nCALL P401", "-1"},
    {"LongProduct", LONG_PAIR("0000H", "100", "0001H", "0000H") "CALL M101\nCALL P401", "6553600"},
    {"IntegerComparisonOfSigns", "LD HL,-1\nLD DE,1\nCALL C001\nLD E,0\nJR NC,PC+4\nLD E,1\nCALL P301", "1"},
    {"LongComparisonOfSigns",
     LONG_PAIR("0FFFFH", "0FFFFH", "0000H", "0001H") "CALL C101\nLD E,0\nJR NC,PC+4\nLD E,1\nCALL P301", "1"},
    {"ShortComparisonOfEqual", "LD A,5\nLD L,5\nCALL C01\nLD E,0\nJR NZ,PC+4\nLD E,1\nCALL P301", "1"},
};

#undef LONG_PAIR

INSTANTIATE_TEST_SUITE_P(Table, ArithmeticPrintRoutines, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The Long subtraction's flags as its callers read them: the borrow in the carry, a result of 0
// in the zero flag, and the signed overflow in P/V, on which a Long For loop counting down ends.
TEST_F(RoutineRunner, LongSubtractionLeavesBorrowZeroAndSignedOverflow) {
  const std::pair<uint32_t, uint32_t> pairs[] = {{0, 0},
                                                 {0, 1},
                                                 {1, 0},
                                                 {4, 1},
                                                 {5, 4},
                                                 {0x12345678, 0x12345678},
                                                 {0x80000001, 1},
                                                 {0x80000000, 1},
                                                 {0x80000000, 5},
                                                 {0x80000000, 0x7FFFFFFF},
                                                 {0x80FFFFFF, 0x7FFFFFFF},
                                                 {0, 0x80000000},
                                                 {0x7FFFFFFF, 0xFFFFFFFF},
                                                 {0x7FFFFFFF, 0x80000000},
                                                 {5, 0xFFFFFFFF},
                                                 {0xFFFFFFFF, 0x7FFFFFFF},
                                                 {0x80000000, 0x80000000},
                                                 {0x00FFFFFF, 0x01000000}};
  for (const auto& [first, second] : pairs) {
    char caller[200];
    std::snprintf(caller, sizeof caller,
                  "LD BC,0%04XH\nLD DE,0%04XH\nPUSH BC\nPUSH DE\nLD BC,0%04XH\nLD DE,0%04XH\nOR A\nCALL S101",
                  first >> 16, first & 0xFFFF, second >> 16, second & 0xFFFF);
    const Machine m = run_caller({}, caller, [](AsmOutput& out) {
      RoutineFlags flags{};
      flags[routine_group::long_subtraction] = true;
      emit_runtime_routines(flags, StringPartFlags{}, out);
    });
    const uint32_t difference = first - second;
    const std::string what = std::to_string(first) + " - " + std::to_string(second);
    EXPECT_EQ(static_cast<uint32_t>(m.reg_b << 24 | m.reg_c << 16 | m.reg_d << 8 | m.reg_e), difference) << what;
    EXPECT_EQ(m.flag_c(), first < second ? 1 : 0) << what;
    EXPECT_EQ(m.flag_z(), difference == 0 ? 1 : 0) << what;
    EXPECT_EQ(m.flag_p(), static_cast<int>(((first ^ second) & (first ^ difference)) >> 31)) << what;
  }
}

}  // namespace
}  // namespace corvanta::testing
