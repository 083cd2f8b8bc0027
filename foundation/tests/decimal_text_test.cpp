// Decimal numbers read and written with a point whatever the locale.
#include "foundation/decimal_text.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "comma_decimal_locale.h"
#include "foundation/checked_number.h"
#include "foundation/leading_decimal.h"

namespace corvanta {
namespace {

TEST(DecimalText, WholeDecimalTakesOnlyCanonicalSignedDigits) {
  const struct {
    const char* text;
    std::optional<int64_t> value;
  } cases[] = {
      {"0", 0},
      {"-12", -12},
      {"300", 300},
      {"9223372036854775807", INT64_MAX},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"--1", std::nullopt},
      {"1-", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1.0", std::nullopt},
      {"9223372036854775808", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(whole_decimal(c.text), c.value) << c.text;
}

TEST(DecimalText, DecimalRealReadsDigitFormsOnly) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"1.5", 1.5},          {"-.25", -0.25},       {"2e3", 2000.0},        {"7.", 7.0},        {"1,5", std::nullopt},
      {"inf", std::nullopt}, {"nan", std::nullopt}, {"0x10", std::nullopt}, {"", std::nullopt}, {"1e999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(decimal_real(c.text), c.value) << c.text;
}

// Each entry read or written with the C library's own functions under de_DE would come out
// wrong: strtod stops at the point and printf writes a comma.
TEST(DecimalText, NumbersKeepThePointUnderACommaLocale) {
  const CommaDecimalLocale locale;
  EXPECT_EQ(std::strtod("7.5", nullptr), 7.0);  // the fault these readers avoid

  EXPECT_EQ(leading_decimal("7.5"), 7.5);
  EXPECT_EQ(round_half_even(leading_decimal("7.5")), 8);
  EXPECT_EQ(round_half_even(leading_decimal("40.6")), 41);
  EXPECT_EQ(round_half_even(leading_decimal(" +255.5 bytes")), 256);
  EXPECT_EQ(leading_decimal("-1.25e2x"), -125.0);
  EXPECT_EQ(decimal_real("1.5"), 1.5);

  EXPECT_EQ(fixed_decimal(3.75, 3), "3.750");
  EXPECT_EQ(fixed_decimal(-0.5, 10), "-0.5000000000");
  EXPECT_EQ(fixed_decimal(4294967295.0, 0), "4294967295");
  EXPECT_EQ(general_decimal(1.5, 15), "1.5");
  EXPECT_EQ(general_decimal(1.5e20, 15), "1.5E+20");
  EXPECT_EQ(general_decimal(0.0001, 15), "0.0001");
}

}  // namespace
}  // namespace corvanta
