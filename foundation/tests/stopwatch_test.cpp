// The millisecond stopwatch.
#include "foundation/stopwatch.h"

#include <gtest/gtest.h>

#include <thread>

namespace corvanta {
namespace {

TEST(Stopwatch, MeasuresMillisecondsSinceTheLastStart) {
  Stopwatch watch;
  watch.perf_start();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const double first = watch.perf_elapsed_ms();
  EXPECT_GE(first, 50.0);  // milliseconds, not seconds or counter ticks

  watch.perf_start();
  EXPECT_LT(watch.perf_elapsed_ms(), first);  // a restart measures afresh
}

}  // namespace
}  // namespace corvanta
