// The IEEE 754 conversion both ways: bits, bytes, the exact value, rounding and subnormals,
// agreeing with the compiler's Single constants.
#include "codetools/ieee754_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "foundation/number_texts.h"
#include "foundation/real_numbers.h"
#include "foundation/tests/comma_decimal_locale.h"

namespace corvanta {
namespace {

struct ForwardCase {
  double value;
  const char* bits;
  const char* hex;
  const char* exact;
  const char* resolution;
};

TEST(Ieee754Conversion, ShowsBitsBytesExactValueAndResolution) {
  const ForwardCase cases[] = {
      {1, "00111111  10000000  00000000  00000000", "3F 80 00 00", " 1", " 0"},
      {0.1, "00111101  11001100  11001100  11001101", "3D CC CC CD", " 0.100000001490116", " 7.45058059692383E-09"},
      {-2.5, "11000000  00100000  00000000  00000000", "C0 20 00 00", "-2.5", " 0"},
      // Halfway between 2^24 and 2^24 + 2 stays down.
      {16777217, "01001011  10000000  00000000  00000000", "4B 80 00 00", " 16777216", " 2"},
      // Rounding up carries through every mantissa bit into the exponent.
      {1.99999998, "01000000  00000000  00000000  00000000", "40 00 00 00", " 2", " 1.19209289550781E-07"},
      // Just below a power of two the exponent is the lower one; rounding then reaches 1024.
      {1023.9999999999999, "01000100  10000000  00000000  00000000", "44 80 00 00", " 1024", " 6.103515625E-05"},
      {0, "00000000  00000000  00000000  00000000", "00 00 00 00", "0", "0"},
  };
  for (const ForwardCase& c : cases) {
    SCOPED_TRACE(c.value);
    const Ieee754Conversion result = convert_to_ieee754(c.value);
    EXPECT_EQ(result.bits, std::string(ieee754_bit_header) + "\r\n" + c.bits);
    EXPECT_EQ(result.hex, c.hex);
    EXPECT_EQ(result.exact, c.exact);
    EXPECT_EQ(result.resolution, c.resolution);
  }
}

TEST(Ieee754Conversion, EnteredValueIsShownWithTheLeadingBlankOfANonNegativeNumber) {
  EXPECT_EQ(convert_to_ieee754(0.1).entered, " 0.1");
  EXPECT_EQ(convert_to_ieee754(-2.5).entered, "-2.5");
  EXPECT_EQ(convert_to_ieee754(0).entered, "0");
}

// The bytes shown read back as real_to_ieee754's pattern, and the exact value as its real.
void expect_agrees_with_the_compiler(double value) {
  SCOPED_TRACE(value);
  const Ieee754Conversion result = convert_to_ieee754(value);
  const double pattern = real_to_ieee754(value);
  ASSERT_LT(pattern, invalid_real);
  const std::string bytes = hex8(pattern);
  EXPECT_EQ(result.hex,
            bytes.substr(0, 2) + ' ' + bytes.substr(2, 2) + ' ' + bytes.substr(4, 2) + ' ' + bytes.substr(6, 2));
  EXPECT_EQ(result.exact, ieee754_decimal_text(ieee754_to_real(pattern)));
}

TEST(Ieee754Conversion, ExactValueKeepsThePointUnderACommaLocale) {
  const CommaDecimalLocale locale;
  EXPECT_EQ(ieee754_decimal_text(-2.5), "-2.5");
  EXPECT_EQ(ieee754_decimal_text(7.450580596923828e-09), " 7.45058059692383E-09");
}

TEST(Ieee754Conversion, AgreesWithTheCompilersSinglePatternOverASweep) {
  for (int power = -125; power <= 127; ++power) {
    const double two = std::ldexp(1.0, power);
    expect_agrees_with_the_compiler(std::nextafter(two, 0.0));
    expect_agrees_with_the_compiler(-std::nextafter(two, 0.0));
    // Halfway between two neighbouring singles, and just above it.
    const double halfway = two * (1 + std::ldexp(1.0, -24));
    expect_agrees_with_the_compiler(halfway);
    expect_agrees_with_the_compiler(std::nextafter(halfway, 4 * two));
  }
  std::mt19937_64 random(21);
  std::uniform_real_distribution<double> mantissa(1.0, 2.0);
  std::uniform_int_distribution<int> exponent(-126, 127);
  for (int i = 0; i < 20000; ++i) expect_agrees_with_the_compiler(std::ldexp(mantissa(random), exponent(random)));
}

struct AnswerCase {
  const char* answer;
  const char* entered;
  const char* hex;
  const char* exact;
  const char* resolution;
};

// Every number converts to its true binary32 bits: subnormals below 2^-126, zero below half the
// smallest subnormal, infinity (with no resolution) from where rounding passes the largest
// single, each signed; words and empty answers are 0.
TEST(Ieee754Conversion, EveryAnswerConvertsToItsTrueSinglePattern) {
  const char* const smallest = " 1.40129846432482E-45";  // 2^-149
  const AnswerCase cases[] = {
      {"1e-45", " 1E-45", "00 00 00 01", smallest, smallest},
      {"-1e-45", "-1E-45", "80 00 00 01", "-1.40129846432482E-45", smallest},
      {"1e-40", " 1E-40", "00 01 16 C2", " 9.99994610111476E-41", smallest},
      // 2^-126 - 2^-150 lies halfway between the largest subnormal and 2^-126: it stays down.
      {"1.1754942807573643E-38", " 1.17549428075736E-38", "00 7F FF FF", " 1.17549421069244E-38", smallest},
      {"1.1754943508222875E-38", " 1.17549435082229E-38", "00 80 00 00", " 1.17549435082229E-38", " 0"},
      {"1e-46", " 1E-46", "00 00 00 00", " 0", smallest},
      {"-1e-50", "-1E-50", "80 00 00 00", "-0", smallest},
      {"1e-400", " 1e-400", "00 00 00 00", " 0", smallest},
      // The largest single, halfway to 2^128 (stays down), and just past that (infinity).
      {"3.4028235677973366e38", " 3.40282356779734E+38", "7F 7F FF FF", " 3.40282346638529E+38",
       " 2.02824096036517E+31"},
      {"3.402823567797337e38", " 3.40282356779734E+38", "7F 80 00 00", " Infinity", ""},
      {"1e39", " 1E+39", "7F 80 00 00", " Infinity", ""},
      {"-1e39", "-1E+39", "FF 80 00 00", "-Infinity", ""},
      {"1e400", " 1e400", "7F 80 00 00", " Infinity", ""},
      {"-1e400", "-1e400", "FF 80 00 00", "-Infinity", ""},
      {"nan", "0", "00 00 00 00", "0", "0"},
      {"inf", "0", "00 00 00 00", "0", "0"},
      {"-inf", "0", "00 00 00 00", "0", "0"},
      {"", "0", "00 00 00 00", "0", "0"},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.answer);
    const Ieee754Conversion result = convert_answer_to_ieee754(c.answer);
    EXPECT_EQ(result.entered, c.entered);
    EXPECT_EQ(result.hex, c.hex);
    EXPECT_EQ(result.exact, c.exact);
    EXPECT_EQ(result.resolution, c.resolution);
  }
  // Exactly half the smallest subnormal rounds to zero, anything above it to the smallest.
  EXPECT_EQ(convert_to_ieee754(std::ldexp(1.0, -150)).hex, "00 00 00 00");
  EXPECT_EQ(convert_to_ieee754(std::nextafter(std::ldexp(1.0, -150), 1.0)).hex, "00 00 00 01");
  EXPECT_EQ(convert_to_ieee754(std::ldexp(2.0 - std::ldexp(1.0, -23), 127)).hex, "7F 7F FF FF");
}

// The bytes of every subnormal read back as a value that converts to those bytes again.
TEST(Ieee754Conversion, SubnormalPatternsReadBackToThemselves) {
  for (uint32_t pattern : {0x00000001u, 0x00000002u, 0x00012345u, 0x007FFFFFu, 0x80000001u, 0x807FFFFFu}) {
    const std::string bytes = hex8(pattern);
    const std::string spaced =
        bytes.substr(0, 2) + ' ' + bytes.substr(2, 2) + ' ' + bytes.substr(4, 2) + ' ' + bytes.substr(6, 2);
    EXPECT_EQ(convert_to_ieee754(ieee754_to_real(pattern)).hex, spaced);
  }
}

TEST(Ieee754Conversion, ReadsTheNumberAnAnswerBeginsWith) {
  const std::pair<const char*, double> answers[] = {{"0.1", 0.1},
                                                    {"  -2.5xyz", -2.5},
                                                    {"+7", 7},
                                                    {"2e", 2},
                                                    {"1E3", 1000},
                                                    {"", 0},
                                                    {"abc", 0},
                                                    {".", 0},
                                                    {"nan", 0},
                                                    {"Infinity", 0},
                                                    {"-inf", 0},
                                                    {"1e400", HUGE_VAL},
                                                    {"-1e400", -HUGE_VAL}};
  for (const auto& [answer, value] : answers) EXPECT_EQ(ieee754_entered_value(answer), value) << answer;
  EXPECT_EQ(ieee754_entered_value("-1e-400"), -std::numeric_limits<double>::denorm_min());
}

TEST(Ieee754Conversion, FourTypedBytesGiveTheExactReal) {
  const std::pair<const char*, double> readable[] = {{"3F 80 00 00", 1},
                                                     {"3f 80 00 00", 1},
                                                     {" 3F800000 ", 1},
                                                     {"C0200000", -2.5},
                                                     {"3DCCCCCD", 0.100000001490116119384765625}};
  for (const auto& [typed, value] : readable) EXPECT_EQ(ieee754_bytes_to_real(typed), value) << typed;
  for (const char* typed : {"3F80000", "3F80000G", "3F8000000", "", "3F-80000", "+3F80000"}) {
    EXPECT_FALSE(ieee754_bytes_to_real(typed)) << typed;
  }
  EXPECT_EQ(ieee754_exact_notice(1), "The exact represented real number is: 1");
  EXPECT_EQ(ieee754_exact_notice(-0.1), "The exact represented real number is: -0.1");
}

// Infinity reads the same whichever way it is converted; the NaN patterns read as NaN.
TEST(Ieee754Conversion, InfinityAndNaNAreSpelledAlikeBothWays) {
  const std::pair<const char*, const char*> patterns[] = {
      {"7F800000", "Infinity"}, {"FF800000", "-Infinity"}, {"7FC00000", "NaN"}, {"FFFFFFFF", "NaN"}};
  for (const auto& [typed, shown] : patterns) {
    const auto value = ieee754_bytes_to_real(typed);
    ASSERT_TRUE(value) << typed;
    EXPECT_EQ(ieee754_exact_notice(*value), std::string("The exact represented real number is: ") + shown) << typed;
  }
  EXPECT_EQ(convert_answer_to_ieee754("1e39").exact, " Infinity");
  EXPECT_EQ(convert_answer_to_ieee754("-1e39").exact, "-Infinity");
}

}  // namespace
}  // namespace corvanta
