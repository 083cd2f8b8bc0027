// The math functions group assembled by our assembler and run on the engine through a small
// caller: the argument pushed, the function called with IX holding a marker, the argument
// dropped; the result bytes, the error word (cleared first) and IX are read back.
#include <bit>
#include <cmath>
#include <cstdio>

#include "codegen/runtime_math.h"
#include "routine_runner.h"

namespace corvanta::testing {
namespace {

constexpr int32_t kIxBase = 0xFF00;
constexpr uint16_t kIxMarker = 0xABCD;
constexpr uint16_t kSavedIx = 0xE000;
constexpr uint16_t kResults = 0xE100;

uint32_t bits(float value) { return std::bit_cast<uint32_t>(value); }
float single(uint32_t value) { return std::bit_cast<float>(value); }

std::string hex8(uint32_t value) {
  char text[12];
  std::snprintf(text, sizeof text, "%08X", value);
  return text;
}

// One call of entry on argument, its result stored at `at`.
std::string call_line(const std::string& entry, uint32_t argument, uint16_t at) {
  char text[200];
  std::snprintf(text, sizeof text,
                "LD BC,0%04XH\nLD DE,0%04XH\nPUSH BC\nPUSH DE\nCALL %s\nPOP HL\nPOP HL\nLD (0%04XH),DE\n"
                "LD (0%04XH),BC\n",
                argument >> 16, argument & 0xFFFF, entry.c_str(), at, at + 2);
  return text;
}

uint32_t word32(const Machine& m, uint16_t at) {
  return static_cast<uint32_t>(m.memory[at]) | m.memory[at + 1] << 8 | m.memory[at + 2] << 16 |
         static_cast<uint32_t>(m.memory[at + 3]) << 24;
}
uint16_t word16(const Machine& m, uint16_t at) { return static_cast<uint16_t>(m.memory[at] | m.memory[at + 1] << 8); }

class MathRoutines : public RoutineRunner {
 protected:
  // Runs the caller with the group emitted for ix_base; the error word starts at `error_word`.
  Machine run_math(const std::string& caller, int32_t ix_base = kIxBase, uint16_t error_word = 0) {
    return run_caller(
        {}, caller, [ix_base](AsmOutput& out) { emit_single_math_functions(out, ix_base); },
        [ix_base, error_word](Machine& m) {
          m.memory[ix_base] = static_cast<uint8_t>(error_word);
          m.memory[ix_base + 1] = static_cast<uint8_t>(error_word >> 8);
        });
  }
};

struct ExactCase {
  const char* name;
  const char* entry;
  uint32_t argument;
  uint32_t result;
  uint16_t error_word;
};

class MathExact : public MathRoutines, public ::testing::WithParamInterface<ExactCase> {};

TEST_P(MathExact, GivesTheResultAndErrorWordAndKeepsIx) {
  const ExactCase& c = GetParam();
  const Machine m =
      run_math("LD IX,0" + std::string("ABCDH\n") + call_line(c.entry, c.argument, kResults) + "LD (0E000H),IX");
  EXPECT_EQ(hex8(word32(m, kResults)), hex8(c.result));
  EXPECT_EQ(word16(m, kIxBase), c.error_word);
  EXPECT_EQ(word16(m, kSavedIx), kIxMarker);
}

const ExactCase kExactCases[] = {
    {"SqrOfFour", "F001", 0x40800000, 0x40000000, 0},
    {"SqrOfTwo", "F001", 0x40000000, 0x3FB504F3, 0},
    {"SqrOfZero", "F001", 0x00000000, 0x00000000, 0},
    {"SqrOfNegative", "F001", 0xBF800000, 0x00000000, 1},
    {"CosOfZero", "F003", 0x00000000, 0x3F800000, 0},
    {"CosOfHalfPi", "F003", 0x3FC90FDB, 0x00000000, 0},
    {"CosNearTwoPiUnderflowsAPower", "F003", 0x40C90FDA, 0x3F800000, 2},
    {"SinOfPi", "F002", 0x40490FDB, 0x00000000, 0},
    {"SinOfTiny", "F002", 0x322BCC77, 0x00000000, 0},
    {"TanOfHalfPi", "F004", 0x3FC90FDB, 0x7F7FFFFF, 2},
    {"TanOfMinusHalfPi", "F004", 0xBFC90FDB, 0x7F7FFFFF, 2},
    {"TanBelowSmallest", "F004", 0x24E69595, 0x00000000, 0},
    {"ExpOfZero", "F005", 0x00000000, 0x3F7FFFFF, 0},
    {"ExpOfOne", "F005", 0x3F800000, 0x402DF855, 0},
    {"ExpBeyondLargest", "F005", 0x42B20000, 0x7F7FFFFF, 2},
    {"ExpBelowSmallest", "F005", 0xC2B20000, 0x00000000, 0},
    {"ExpOfLargestArgumentOverflows", "F005", 0x42B17218, 0x7F7FFFFF, 2},
    {"ExpOfMinusLargestArgument", "F005", 0xC2B17218, 0x00000000, 0},
    {"LnOfOne", "F006", 0x3F800000, 0x00000000, 0},
    {"LnOfTwo", "F006", 0x40000000, 0x3F317218, 0},
    {"LnOfZero", "F006", 0x00000000, 0xFF7FFFFF, 2},
    {"LnOfMinusZero", "F006", 0x80000000, 0xFF7FFFFF, 2},
    {"LnOfNegative", "F006", 0xBF800000, 0xFF7FFFFF, 1},
    {"LnOfTinyPositive", "F006", 0x00800000, 0xFF7FFFFF, 1},
    {"LogOfHundred", "F007", 0x42C80000, 0x40000000, 0},
    {"LogOfZero", "F007", 0x00000000, 0xFF7FFFFF, 1},
    {"LogOfNegative", "F007", 0xC2C80000, 0xFF7FFFFF, 1},
};

INSTANTIATE_TEST_SUITE_P(Table, MathExact, ::testing::ValuesIn(kExactCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each function over a spread of arguments, all in one run, against the C library.
struct SweepCase {
  const char* name;
  const char* entry;
  double (*reference)(double);
  std::vector<float> arguments;
  double tolerance;  // relative, or absolute below 1
};

class MathSweep : public MathRoutines, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(MathSweep, FollowsTheLibraryFunction) {
  const SweepCase& c = GetParam();
  std::string caller;
  for (size_t i = 0; i < c.arguments.size(); ++i)
    caller += call_line(c.entry, bits(c.arguments[i]), static_cast<uint16_t>(kResults + 4 * i));
  const Machine m = run_math(caller);
  for (size_t i = 0; i < c.arguments.size(); ++i) {
    const double expected = c.reference(c.arguments[i]);
    const double got = single(word32(m, static_cast<uint16_t>(kResults + 4 * i)));
    EXPECT_NEAR(got, expected, c.tolerance * std::max(1.0, std::fabs(expected)))
        << c.entry << "(" << c.arguments[i] << ")";
  }
}

double sqrt_of(double x) { return std::sqrt(x); }
double sin_of(double x) { return std::sin(x); }
double cos_of(double x) { return std::cos(x); }
double tan_of(double x) { return std::tan(x); }
double exp_of(double x) { return std::exp(x); }
double ln_of(double x) { return std::log(x); }
double log_of(double x) { return std::log10(x); }

const SweepCase kSweepCases[] = {
    {"Sqr", "F001", sqrt_of, {1e-30f, 0.01f, 0.5f, 3.0f, 10.0f, 12345.0f, 1e30f, 3e38f}, 1e-6},
    {"Sin", "F002", sin_of, {0.3f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, -1.0f, -4.0f, 10.0f, 20.0f}, 2e-6},
    {"Cos", "F003", cos_of, {0.3f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, -1.0f, -4.0f, 10.0f, 20.0f}, 2e-6},
    // A 2 pi reduction in Single loses about an ulp of the argument per turn.
    {"SinOfLargerArguments", "F002", sin_of, {100.0f, -1000.0f}, 5e-5},
    {"Tan", "F004", tan_of, {0.1f, 1.0f, 1.5f, -1.5f, 2.0f, 4.0f}, 1e-5},
    // e^x carries the rounding of x itself: about x ulps relative.
    {"Exp", "F005", exp_of, {-10.0f, -1.0f, -0.1f, 0.1f, 0.5f, 2.0f, 10.0f, 50.0f, 88.0f, 88.7228317f}, 6e-6},
    {"Ln", "F006", ln_of, {1e-20f, 0.1f, 0.5f, 0.75f, 1.5f, 3.0f, 10.0f, 1e20f}, 2e-6},
    {"Log", "F007", log_of, {0.001f, 0.5f, 2.0f, 10.0f, 1000.0f, 1e30f}, 2e-6},
};

INSTANTIATE_TEST_SUITE_P(Table, MathSweep, ::testing::ValuesIn(kSweepCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Beyond about 2^24 the reduction by 2 pi leaves a quotient by pi/2 of 5, 10 or 20 instead of
// one below 4: its whole turns are dropped, so the result is a cosine whatever the work area
// held from the call before.
TEST_F(MathRoutines, CosOfAQuotientBeyondFourTurnsIsACosineOfItsOwn) {
  for (const float x : {1.247e8f, 2.209e8f, 4.281e8f}) {
    const Machine m = run_math(call_line("F003", bits(0.3f), kResults) + call_line("F003", bits(x), kResults + 4) +
                               call_line("F003", bits(2.0f), kResults + 8) + call_line("F003", bits(x), kResults + 12));
    const float first = single(word32(m, kResults + 4));
    EXPECT_LE(std::fabs(first), 1.0f) << x;
    EXPECT_EQ(word32(m, kResults + 12), word32(m, kResults + 4)) << x;
  }
}

// The group's labels come out in their fixed order, each label line carrying an instruction.
TEST(MathGroupText, LabelsInOrder) {
  AsmOutput out;
  emit_single_math_functions(out, kIxBase);
  std::string labels;
  for (const std::string& line : out.asm_lines) {
    const size_t colon = line.find(':');
    if (line.empty() || line[0] == '\t' || line[0] == ';' || colon == std::string::npos) continue;
    labels += line.substr(0, colon) + " ";
    EXPECT_GT(line.size(), colon + 2) << line;
  }
  EXPECT_EQ(labels,
            "F064 F071 F054 F072 F008 F009 F018 F012 F011 F017 F013 F016 F015 F014 F078 F070 F065 F019 F020 F053 F021 "
            "F022 F024 F023 F026 F025 F027 F050 F029 F028 F030 F031 F032 F036 F033 F034 F035 F051 F040 F037 F041 F039 "
            "F038 F086 F043 F044 F052 F045 F010 F048 F046 F047 F049 F063 F095 F055 F056 F087 F077 F001 F057 F062 F059 "
            "F061 F060 F058 F042 F003 F066 F073 F074 F075 F076 F068 F069 F079 F067 F005 F080 F081 F083 F084 F082 F088 "
            "F085 F006 F089 F091 F092 F090 F094 F096 F097 F093 F007 F098 F099 F100 F002 F004 F101 F103 F102 ");
  EXPECT_EQ(out.asm_lines.front(), "; Single Precision Mathematical Functions");
}

// A good result leaves the error word as it was: only failures write it.
TEST_F(MathRoutines, SuccessLeavesTheErrorWord) {
  const Machine m = run_math(call_line("F001", 0x40800000, kResults), kIxBase, 7);
  EXPECT_EQ(word16(m, kIxBase), 7);
}

// With another IX base the error word and the work area move with it and nothing is written at
// FF00H.
TEST_F(MathRoutines, WorkAreaFollowsTheIxBase) {
  constexpr int32_t kBase = 0xBF00;
  const Machine m =
      run_math(call_line("F003", bits(1.0f), kResults) + call_line("F005", bits(-1.0f), kResults + 4) +
                   call_line("F006", bits(3.0f), kResults + 8) + call_line("F001", bits(-2.0f), kResults + 12),
               kBase);
  EXPECT_NEAR(single(word32(m, kResults)), std::cos(1.0), 2e-6);
  EXPECT_NEAR(single(word32(m, kResults + 4)), std::exp(-1.0), 2e-6);
  EXPECT_NEAR(single(word32(m, kResults + 8)), std::log(3.0), 2e-6);
  EXPECT_EQ(word16(m, kBase), 1);
  for (int32_t at = 0xFF00; at <= 0xFFFF; ++at) ASSERT_EQ(m.memory[at], 0) << std::hex << at;
}

}  // namespace
}  // namespace corvanta::testing
