// The simulated time of a clock-cycle count: rounding, large counts, counts beyond 32 bits.
#include "foundation/cycle_time_text.h"

#include <gtest/gtest.h>

#include <string>

namespace corvanta {
namespace {

struct TimeCase {
  int64_t cycles;
  float clock_mhz;
  std::string expected;
};

TEST(CyclesToMicroseconds, TwoDecimalsAndTheUnit) {
  const TimeCase cases[] = {
      {0, 4, "0.00\u00B5s"},       {1, 4, "0.25\u00B5s"},
      {4, 4, "1.00\u00B5s"},       {10'000'000, 4, "2500000.00\u00B5s"},
      {1, 3, "0.33\u00B5s"},       {2, 3, "0.67\u00B5s"},
      {1, 100, "0.01\u00B5s"},     {1, 120, "0.01\u00B5s"},  // 0.8333 hundredths round up
      {1, 0.01f, "100.00\u00B5s"}, {123456, 100, "1234.56\u00B5s"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cycles_to_us_text(c.cycles, c.clock_mhz), c.expected)
        << c.cycles << " cycles at " << c.clock_mhz << " MHz";
  }
}

TEST(CyclesToMicroseconds, HalvesRoundToEvenBelowTenMillionCycles) {
  // At 8 MHz one cycle is 12.5 hundredths of a microsecond.
  const TimeCase cases[] = {
      {1, 8, "0.12\u00B5s"},  // 12.5 -> 12
      {3, 8, "0.38\u00B5s"},  // 37.5 -> 38
      {5, 8, "0.62\u00B5s"},  // 62.5 -> 62
  };
  for (const auto& c : cases) EXPECT_EQ(cycles_to_us_text(c.cycles, c.clock_mhz), c.expected);
}

TEST(CyclesToMicroseconds, LargeCountsAreCutOffNotRounded) {
  // 10,000,001 cycles at 8 MHz are 125000012.5 hundredths.
  EXPECT_EQ(cycles_to_us_text(10'000'001, 8), "1250000.12\u00B5s");
  // 10,000,001 cycles at 3 MHz are 333333366.67 hundredths.
  EXPECT_EQ(cycles_to_us_text(10'000'001, 3), "3333333.66\u00B5s");
}

TEST(CyclesToMicroseconds, CountsBeyondThirtyTwoBits) {
  // Counters run past 2^31 in long runs; the text must not wrap.
  EXPECT_EQ(cycles_to_us_text(8'000'000'000, 4), "2000000000.00\u00B5s");
  EXPECT_EQ(cycles_to_us_text(1'000'000'000'000, 1), "1000000000000.00\u00B5s");
}

}  // namespace
}  // namespace corvanta
