// The number a typed answer begins with, halves rounded to even.
#include "foundation/windows/leading_number.h"

#include <gtest/gtest.h>

#include <limits>

namespace corvanta {
namespace {

struct NumberCase {
  const char* text;
  double value;
};

class LeadingNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(LeadingNumber, ReadsTheNumberATextBeginsWith) {
  // The text goes through fromUtf8 because the last case spells one non-ASCII character as two
  // bytes. EXPECT_DOUBLE_EQ allows a difference of four units in the last place.
  EXPECT_DOUBLE_EQ(leading_number(QString::fromUtf8(GetParam().text)), GetParam().value);
}

// Reading stops at the first character that cannot continue the number: "1 2" gives 1, and "2e"
// gives 2 because an exponent without digits is left out. A text with no number at its start gives
// 0, not an error.
INSTANTIATE_TEST_SUITE_P(Texts, LeadingNumber,
                         testing::Values(NumberCase{"15", 15}, NumberCase{"  7", 7}, NumberCase{"12abc", 12},
                                         NumberCase{"abc", 0}, NumberCase{"", 0}, NumberCase{"-15", -15},
                                         NumberCase{"2.5", 2.5}, NumberCase{".5", 0.5}, NumberCase{"3.5MHz", 3.5},
                                         NumberCase{"1e3", 1000}, NumberCase{"2e", 2}, NumberCase{"-", 0},
                                         NumberCase{"1 2", 1}, NumberCase{"+4", 4}, NumberCase{"\xd9\xa3", 0}));

struct RoundCase {
  double value;
  int32_t rounded;
};

class RoundHalfEven : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEven, SendsHalvesToTheEvenNeighbour) {
  EXPECT_EQ(round_half_even(GetParam().value), GetParam().rounded);
}

// A half goes to the even side, so 2.5 gives 2 but 3.5 gives 4. Values beyond 32 bits, such as
// 1e12, stop at the nearest int32_t limit instead of wrapping.
INSTANTIATE_TEST_SUITE_P(Values, RoundHalfEven,
                         testing::Values(RoundCase{2.5, 2}, RoundCase{3.5, 4}, RoundCase{-2.5, -2}, RoundCase{0.4, 0},
                                         RoundCase{0.6, 1}, RoundCase{1e12, std::numeric_limits<int32_t>::max()},
                                         RoundCase{-1e12, std::numeric_limits<int32_t>::min()}));

}  // namespace
}  // namespace corvanta
