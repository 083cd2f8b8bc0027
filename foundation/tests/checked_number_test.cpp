// Doubles read into a 32-bit integer, rounded half to even, at the edges of the range.
#include "foundation/checked_number.h"

#include <gtest/gtest.h>

#include <limits>

namespace corvanta {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(CheckedNumber, NearestAndWholeAtTheEdgesOfTheRange) {
  const struct {
    double value;
    std::optional<int32_t> nearest, whole;
  } cases[] = {
      {0.0, 0, 0},
      {2.5, 2, std::nullopt},
      {3.5, 4, std::nullopt},
      {-2.5, -2, std::nullopt},
      {2147483647.0, 2147483647, 2147483647},
      {2147483647.4, 2147483647, std::nullopt},
      {2147483647.5, std::nullopt, std::nullopt},  // rounds to 2^31, one past the top
      {2147483648.0, std::nullopt, std::nullopt},
      {-2147483648.0, -2147483648, -2147483648},
      {-2147483648.5, -2147483648, std::nullopt},  // the half goes to the even neighbour
      {-2147483649.0, std::nullopt, std::nullopt},
      {1e10, std::nullopt, std::nullopt},
      {1e99, std::nullopt, std::nullopt},
      {-1e99, std::nullopt, std::nullopt},
      {kInf, std::nullopt, std::nullopt},
      {-kInf, std::nullopt, std::nullopt},
      {kNaN, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(nearest_int32(c.value), c.nearest) << c.value;
    EXPECT_EQ(whole_int32(c.value), c.whole) << c.value;
  }
}

}  // namespace
}  // namespace corvanta
