// The single precision groups and the math functions' copies of their blocks, run on the
// engine through a small caller: the first operand pushed, the second in BCDE, the result
// read back from BCDE and the error word at FF00h (cleared before each run).
#include "codegen/runtime_library.h"
#include "codegen/single_blocks.h"
#include "compiler_core/routine_group_flags.h"
#include "routine_runner.h"

namespace corvanta::testing {
namespace {

using namespace routine_group;

// Runs each Single operation twice, once through the library's routine groups and once through the
// math functions' copies, and holds both to one table of result bytes and error words.
// SingleRoutines::run builds the caller and collects the registers and the error word after HALT;
// expect_case compares them with the case. The comparison routines answer in flags, so their test
// has a caller of its own that turns flags into bits. The remaining tests run nothing: they check
// the emitted text for label order and for the address of the error word.
constexpr uint16_t kErrorWord = 0xFF00;
// Loaded into HL right before the CALL, so finding it there after HALT shows that the routine
// preserved HL.
constexpr uint16_t kCallerHl = 0x1234;

struct SingleResult {
  uint32_t value;
  uint16_t error_word;
  uint16_t hl;
  uint16_t sp;
};

// The high word goes to BC and the low word to DE, in decimal: 0x3F800000 gives LD BC,16256 and LD
// DE,0. The closing newline lets callers append further instructions directly.
std::string load_bcde(uint32_t value) {
  return "LD BC," + std::to_string(value >> 16) + "\nLD DE," + std::to_string(value & 0xFFFF) + "\n";
}

class SingleRoutines : public RoutineRunner {
 protected:
  // With two operands, first is pushed BC before DE, which puts its low word at the lower address,
  // and second is then loaded over the same registers. With one operand, first stays in BCDE and
  // second is ignored.
  SingleResult run(const std::string& entry, uint32_t first, uint32_t second, bool two_operands,
                   const std::function<void(AsmOutput&)>& routines) {
    std::string caller = two_operands ? load_bcde(first) + "PUSH BC\nPUSH DE\n" + load_bcde(second) : load_bcde(first);
    caller += "LD HL," + std::to_string(kCallerHl) + "\nCALL " + entry;
    const Machine m = run_caller({}, caller, routines, [](Machine& machine) {
      machine.memory[kErrorWord] = 0;
      machine.memory[kErrorWord + 1] = 0;
    });
    // The error word is stored low byte first. SP is returned too, so that a test can tell whether
    // the pushed operand was removed.
    return {static_cast<uint32_t>(m.bc()) << 16 | m.de(),
            static_cast<uint16_t>(m.memory[kErrorWord] | m.memory[kErrorWord + 1] << 8), m.hl(), m.reg_sp};
  }
};

// Every Single group of the library.
void single_groups(AsmOutput& out) {
  // All these groups are emitted together, so one function serves every library entry in the
  // tables. No settings are passed: the default error word address has to be the one run reads,
  // kErrorWord.
  RoutineFlags flags{};
  for (int flag : {single_addition, single_subtraction, single_multiplication, single_division, single_comparison,
                   single_to_long, long_to_single})
    flags[flag] = true;
  emit_runtime_routines(flags, StringPartFlags{}, out);
}

// The math functions' copies of the same blocks, under their F labels.
void math_copies(AsmOutput& out) {
  // The order of this list decides the label order that SingleMathCopyLabels expects. The base
  // passed to each copy equals kErrorWord, since run looks for the error word there.
  for (SingleBlock block :
       {SingleBlock::sign_flip, SingleBlock::two_operand_entry, SingleBlock::align_and_add, SingleBlock::normalize,
        SingleBlock::equality, SingleBlock::multiplication, SingleBlock::division, SingleBlock::single_to_long,
        SingleBlock::long_negation, SingleBlock::long_to_single})
    emit_math_copy(out, block, 0xFF00);
}

struct OperationCase {
  const char* name;
  const char* entry;       // in the library's groups
  const char* math_entry;  // the math functions' copy, or "" where there is none
  uint32_t first;          // the pushed operand, or the only one
  uint32_t second;
  // When false, nothing is pushed and second has no effect.
  bool two_operands;
  uint32_t result;
  uint16_t error_word;
};

class SingleOperations : public SingleRoutines, public ::testing::WithParamInterface<OperationCase> {
 protected:
  // The case's operation through entry: its result and error word, HL kept, the pushed
  // operand taken off the stack.
  void expect_case(const std::string& entry, const std::function<void(AsmOutput&)>& routines) {
    const OperationCase& c = GetParam();
    const SingleResult r = run(entry, c.first, c.second, c.two_operands, routines);
    EXPECT_EQ(r.value, c.result) << std::hex << r.value;
    EXPECT_EQ(r.error_word, c.error_word);
    EXPECT_EQ(r.hl, kCallerHl);
    // run_caller starts SP at F000H and the two pushes lower it by 4. The caller has no POP after
    // the CALL, so SP is back at F000H only if the routine dropped the operand itself.
    EXPECT_EQ(r.sp, 0xF000);
  }
};

TEST_P(SingleOperations, GiveTheResultBytesAndErrorWord) { expect_case(GetParam().entry, single_groups); }

// Failures show in the error word: 1 for a nonzero value divided by zero, 2 for a product or
// quotient out of range, while 0 / 0 gives zero without an error. 2^24 + 1 lies halfway between
// two Singles and goes up to 4B800001, where rounding ties to even would give 4B800000. FFFFFFFE
// is -2 to the signed entry X101; the unsigned X111 takes FFFFFFFF as 4294967295, which rounds up
// to 2^32, 4F800000. Conversion to Long cuts the fraction, so -2.7 becomes -2, and 5E9 gives 0.
const OperationCase kOperations[] = {
    {"SumOfOppositesIsPlusZero", "A201", "F072", 0x3F800000, 0xBF800000, true, 0x00000000, 0},
    {"SumOfMinusZeros", "A201", "F072", 0x80000000, 0x80000000, true, 0x00000000, 0},
    {"SumOfFractions", "A201", "F072", 0x3F000000, 0x3E800000, true, 0x3F400000, 0},
    {"SumOfMixedSizes", "A201", "F072", 0x3FC00000, 0x40100000, true, 0x40700000, 0},              // 1.5 + 2.25
    {"SumBeyondTheLargestExponent", "A201", "F072", 0x7F61B1E6, 0x7F61B1E6, true, 0x7FE1B1E6, 0},  // 3E38 + 3E38
    {"SumWithZeroOfFarExponent", "A201", "F072", 0x00000000, 0x4B000001, true, 0x4B000001, 0},
    {"DifferenceGoesNegative", "S201", "F054", 0x40400000, 0x40A00000, true, 0xC0000000, 0},  // 3 - 5
    {"DifferenceOfEquals", "S201", "F054", 0x40400000, 0x40400000, true, 0x00000000, 0},
    {"ProductWithZero", "M201", "F053", 0x40000000, 0x00000000, true, 0x00000000, 0},
    {"ProductOfMixedSizes", "M201", "F053", 0x3FC00000, 0x40100000, true, 0x40580000, 0},  // 3.375
    {"ProductOverflows", "M201", "F053", 0x7149F2CA, 0x7149F2CA, true, 0x7FFFFFFF, 2},     // 1E30 * 1E30
    {"ProductUnderflows", "M201", "F053", 0x0D000000, 0x0D000000, true, 0x00000000, 2},
    {"QuotientByZero", "D201", "F050", 0x3F800000, 0x00000000, true, 0x00008000, 1},
    {"QuotientOfZeroByZero", "D201", "F050", 0x00000000, 0x00000000, true, 0x00000000, 0},
    {"QuotientRoundsToNearest", "D201", "F050", 0x3F800000, 0x40400000, true, 0x3EAAAAAB, 0},  // 1 / 3
    {"QuotientOfNegative", "D201", "F050", 0xC0E00000, 0x40000000, true, 0xC0600000, 0},       // -7 / 2
    {"QuotientOverflows", "D201", "F050", 0x7F000000, 0x00800000, true, 0x00000000, 2},
    {"ToLongTruncatesTowardZero", "X001", "F051", 0xC02CCCCD, 0, false, 0xFFFFFFFE, 0},  // -2.7
    {"ToLongOfAFraction", "X001", "F051", 0x3F7D70A4, 0, false, 0x00000000, 0},          // 0.99
    {"ToLongBeyond2To32", "X001", "F051", 0x4F9502F9, 0, false, 0x00000000, 0},          // 5E9
    {"ToLongOfLargeMagnitude", "X001", "F051", 0x4F000000, 0, false, 0x80000000, 0},     // 2^31
    {"LongToSingleRoundsHalfUp", "X101", "F052", 0x01000001, 0, false, 0x4B800001, 0},   // 2^24 + 1
    {"LongToSingleOfNegative", "X101", "F052", 0xFFFFFFFE, 0, false, 0xC0000000, 0},
    {"LongToSingleOfZero", "X101", "F052", 0x00000000, 0, false, 0x00000000, 0},
    {"ULongToSingleOfMaximum", "X111", "", 0xFFFFFFFF, 0, false, 0x4F800000, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, SingleOperations, ::testing::ValuesIn(kOperations),
                         [](const auto& info) { return std::string(info.param.name); });

// A suite of its own, so that it can be instantiated with fewer cases than SingleOperations while
// inheriting expect_case and the parameter type.
class SingleMathCopies : public SingleOperations {};

TEST_P(SingleMathCopies, GiveTheSameResults) { expect_case(GetParam().math_entry, math_copies); }

std::vector<OperationCase> cases_with_math_copy() {
  std::vector<OperationCase> cases;
  for (const OperationCase& c : kOperations)
    if (*c.math_entry != 0) cases.push_back(c);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, SingleMathCopies, ::testing::ValuesIn(cases_with_math_copy()),
                         [](const auto& info) { return std::string(info.param.name); });

struct ComparisonCase {
  const char* name;
  const char* entry;
  uint32_t first;
  uint32_t second;
  bool zero;
  bool sign;  // C202 only: C201 leaves the sign flag of its last byte compared
};

class SingleComparisons : public SingleRoutines, public ::testing::WithParamInterface<ComparisonCase> {};

// The flags are read through a jump into A: bit 0 the zero flag, bit 1 the sign flag.
TEST_P(SingleComparisons, SetTheFlags) {
  const ComparisonCase& c = GetParam();
  // LD B,0 and SET leave the Z80's zero and sign flags alone, so both survive until they are
  // tested; clearing B with an arithmetic instruction would destroy them. Each jump skips the SET
  // after it: JR takes 2 bytes and SET 2, hence PC+4, and JP takes 3, hence PC+5. Less-than
  // therefore ends with A = 2, equality through C202 with A = 1.
  const std::string caller = load_bcde(c.first) + "PUSH BC\nPUSH DE\n" + load_bcde(c.second) + "CALL " + c.entry +
                             "\nLD B,0\nJR NZ,PC+4\nSET 0,B\nJP P,PC+5\nSET 1,B\nLD A,B";
  const Machine m = run_caller({}, caller, single_groups);
  EXPECT_EQ(m.reg_a & 1, c.zero ? 1 : 0);
  if (std::string(c.entry) == "C202") {
    EXPECT_EQ(m.reg_a >> 1 & 1, c.sign ? 1 : 0);
  }
  EXPECT_EQ(m.reg_sp, 0xF000);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SingleComparisons,
    ::testing::Values(ComparisonCase{"PlusAndMinusZeroAreEqual", "C201", 0x00000000, 0x80000000, true, false},
                      ComparisonCase{"DifferentValuesAreNotEqual", "C201", 0x3F800000, 0x40000000, false, false},
                      ComparisonCase{"EqualValues", "C201", 0xC0490FDB, 0xC0490FDB, true, false},
                      ComparisonCase{"OrderOfLessThan", "C202", 0x3F800000, 0x40000000, false, true},
                      ComparisonCase{"OrderOfGreaterThan", "C202", 0x40000000, 0xBF800000, false, false},
                      ComparisonCase{"OrderOfEquals", "C202", 0x40000000, 0x40000000, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The comment line and the labels of a text, in order ("X001:\tPUSH HL" gives X001).
std::string comment_and_labels(const std::vector<std::string>& lines) {
  // The first line is taken whole as the comment line, so the list must start with one; a label
  // there would appear twice, once with its instruction. Lines starting with a tab are
  // instructions and are passed over, and a comment without a colon and tab adds no label.
  std::string result = lines.empty() ? "" : lines[0];
  for (const std::string& line : lines) {
    const size_t colon = line.find(":\t");
    if (!line.starts_with("\t") && colon != std::string::npos) result += " " + line.substr(0, colon);
  }
  return result;
}

struct LabelCase {
  int flag;
  std::string labels;  // the comment line and the labels in emitted order
};

class SingleGroupLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(SingleGroupLabels, FollowTheBlocksOrder) {
  AsmOutput out;
  RoutineFlags flags{};
  // One flag at a time, so that the labels found belong to that group alone.
  flags[GetParam().flag] = true;
  emit_runtime_routines(flags, StringPartFlags{}, out);
  out.asm_lines.resize(out.asm_lines.size() - 2);  // the protection markers
  EXPECT_EQ(comment_and_labels(out.asm_lines), GetParam().labels);
}

// The numbers are not ascending because the strings give the order of emission, not of numbering.
// Addition and subtraction list the same number sequence under A and S, so a change to the order
// of their blocks is likely to show in both cases.
INSTANTIATE_TEST_SUITE_P(
    Groups, SingleGroupLabels,
    ::testing::Values(
        LabelCase{single_addition,
                  "; Single Precision Addition Routine A201 A202 A205 A204 A210 A206 A209 A208 A207 A203 A213 A211 "
                  "A212 A214"},
        LabelCase{single_subtraction,
                  "; Single Precision Subtraction Routine S201 S202 S205 S204 S210 S206 S209 S208 S207 S203 S213 "
                  "S211 S212 S214"},
        LabelCase{single_multiplication,
                  "; Single Precision Multiplication Routine M201 M202 M203 M206 M205 M208 M207 M209 M204 M212 "
                  "M210 M211 M213"},
        LabelCase{single_division,
                  "; Single Precision Division Routine D201 D203 D202 D204 D205 D207 D211 D208 D209 D210 D206 D214 "
                  "D212 D213 D215"},
        LabelCase{single_comparison,
                  "; Single Precision Comparison Routine C202 C203 C206 C205 C211 C207 C210 C209 C208 C201 C212 "
                  "C213 C204 C216 C214 C215 C217"},
        LabelCase{single_to_long, "; Single To Long Conversion Routine X001 X005 X002 X006 X004 X003 X007"},
        LabelCase{long_to_single, "; Long To Single Conversion Routine X111 X101 X102 X104 X107 X105 X106 X108 X103"}),
    [](const auto& info) { return "Flag" + std::to_string(info.param.flag); });

// The math functions' copies carry the F labels in the order of their group.
TEST(SingleMathCopyLabels, FollowTheBlocksOrder) {
  AsmOutput out;
  // Stands in for the group's comment line, since emit_math_copy is called directly here and
  // comment_and_labels takes the first line whole.
  out.emit_line(";");
  math_copies(out);
  EXPECT_EQ(comment_and_labels(out.asm_lines),
            "; F054 F072 F009 F018 F012 F011 F017 F013 F016 F015 F014 F010 F048 F046 F047 F049 F065 F019 F020 F053 "
            "F021 F022 F024 F023 F026 F025 F027 F050 F029 F028 F030 F031 F032 F036 F033 F034 F035 F051 F040 F037 "
            "F041 F039 F038 F042 F052 F045");
}

// The error word follows the IX base when RAMEND is lowered.
TEST(SingleGroupsText, ErrorWordFollowsTheBase) {
  AsmOutput out;
  RoutineFlags flags{};
  // These are the two groups whose cases in kOperations expect a nonzero error word.
  flags[single_multiplication] = flags[single_division] = true;
  RuntimeSettings settings;
  settings.ix_base = 0x7F00;
  emit_runtime_routines(flags, StringPartFlags{}, out, settings);
  int stores = 0;
  for (const std::string& line : out.asm_lines) {
    EXPECT_EQ(line.find("0FF00H"), std::string::npos) << line;
    // The whole line has to match, tab included. Counting the stores keeps the test from passing
    // merely because the old address is absent.
    stores += line == "\tLD (7F00H),HL" ? 1 : 0;
  }
  EXPECT_EQ(stores, 3);
}

}  // namespace
}  // namespace corvanta::testing
