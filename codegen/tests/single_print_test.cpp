// The Single print routine run on the engine for each setting of decimals: the text left in
// the print buffer, and the byte after the buffer (sized 8 + decimals, at least 12) untouched.
#include "codegen/runtime_library.h"
#include "compiler_core/routine_group_flags.h"
#include "routine_runner.h"

namespace corvanta::testing {
namespace {

using namespace routine_group;

// Prints one Single per case on the engine and compares the zero-terminated text with the expected
// one. The caller loads the value into BC (high word) and DE (low word) and calls P501; the
// routine groups are emitted with the case's decimals and the matching power of ten. A guard byte
// placed just past the buffer before the run must still be there after it.
constexpr uint8_t kGuard = 0xAA;

// 10^decimals as a Single, for decimals 1 to 6.
const char* const kScaleHex[] = {"", "41200000", "42C80000", "447A0000", "461C4000", "47C35000", "49742400"};

struct PrintCase {
  const char* name;
  int32_t decimals;
  uint32_t value;
  std::string text;
};

class SinglePrint : public RoutineRunner, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(SinglePrint, WritesTheText) {
  const PrintCase& c = GetParam();
  // The text starts one byte after the index at kPrintInd. Up to 4 decimals the size is 12, with 6
  // it is 14: exactly "-12345.500000", 13 characters, and its closing zero.
  const uint16_t after_buffer = kPrintInd + 1 + std::max(12, 8 + c.decimals);
  const std::string caller =
      "LD BC," + std::to_string(c.value >> 16) + "\nLD DE," + std::to_string(c.value & 0xFFFF) + "\nCALL P501";
  const Machine m = run_caller(
      {"REG_R0\t.EQU 0A000H", "REG_R1\t.EQU 0A001H", "PRINT_IND\t.EQU 0A010H", "PRINT_STR\t.EQU 0A011H"}, caller,
      [&c](AsmOutput& out) {
        RoutineFlags flags{};
        for (int flag : {long_division, single_subtraction, single_multiplication, single_to_long, long_to_single,
                         print_routines, long_print, single_print})
          flags[flag] = true;
        RuntimeSettings settings;
        // The decimals and the scale have to agree: 3 goes with 447A0000, which is 1000. The table
        // is indexed directly, so a case must stay within 1 to 6.
        settings.single_print_decimals = c.decimals;
        settings.single_print_scale_hex = kScaleHex[c.decimals];
        emit_runtime_routines(flags, StringPartFlags{}, out, settings);
      },
      [after_buffer](Machine& machine) { machine.memory[after_buffer] = kGuard; });
  std::string printed;
  // The limit of 20 characters ends the loop when the closing zero is missing.
  for (uint16_t at = kPrintInd + 1; m.memory[at] != 0 && printed.size() < 20; ++at)
    printed += static_cast<char>(m.memory[at]);
  EXPECT_EQ(printed, c.text);
  EXPECT_EQ(m.memory[after_buffer], kGuard);
}

// Surplus decimals are cut, not rounded: 2.75 with one decimal gives 2.7. From six whole digits
// on, the point and decimals are dropped, so about 123456.7 prints as 123456.
const PrintCase kPrints[] = {
    {"OneDecimalTruncates", 1, 0x40300000, "2.7"},  // 2.75
    {"TwoDecimals", 2, 0x40580000, "3.37"},         // 3.375
    {"ThreeDecimals", 3, 0x3FC00000, "1.500"},
    {"FourDecimalsOfNegative", 4, 0xBFC00000, "-1.5000"},
    {"FiveDecimals", 5, 0x41480000, "12.50000"},
    {"SixDecimals", 6, 0x40580000, "3.375000"},
    {"NegativeFractionKeepsLeadingZero", 3, 0xBE800000, "-0.250"},
    {"ZeroPrintsItsDecimals", 3, 0x00000000, "0.000"},
    {"MinusZeroPrintsAsZero", 2, 0x80000000, "0.00"},
    {"SmallestPrintedMagnitude", 3, 0x35800000, "0.000"},  // 2^-20
    {"BelowTheRangeIsE", 3, 0x350637BD, "E"},              // 5E-7
    {"From2To23IsE", 3, 0x4B000000, "E"},
    {"LargeNegativeIsE", 3, 0xF149F2CA, "E"},  // -1E30
    {"SixDigitsEndTheText", 3, 0x47F1205A, "123456"},
    {"SevenDigitsEndTheText", 6, 0x4AF42400, "8000000"},
    {"FiveDigitsNegativeWithSixDecimals", 6, 0xC640E600, "-12345.500000"},
    {"FiveDigitsWithSixDecimals", 6, 0x4640E600, "12345.500000"},
    {"FiveDigitsNegativeWithFiveDecimals", 5, 0xC640E600, "-12345.50000"},
};

INSTANTIATE_TEST_SUITE_P(Table, SinglePrint, ::testing::ValuesIn(kPrints),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvanta::testing
