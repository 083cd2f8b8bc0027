// What a memory editor decides at each repaint: where the tracking scrolls, when the Ultimate
// rate skips, and the tracked range.
#include <gtest/gtest.h>

#include "peripherals/memory_view.h"

namespace corvanta {
namespace {

// Calls the repaint decisions with made-up run states and no window. A scroll is a new top row,
// and nullopt means that the view stays.
TEST(MemoryTracking, ScrollsToWritesInRangeAndOutOfView) {
  struct Case {
    const char* name;
    MemoryTracking tracking;
    RunView run;
    int32_t top_row;
    std::optional<int32_t> scroll;
  };
  // Rows hold 16 bytes and the target lands 8 rows below the top: 8000h is row 2048, so the top
  // row is 2040. FFF0h would give 4087 and is held at last_top_row.
  const std::vector<Case> cases = {
      {"write far away", {}, {false, false, -1, 0x8000}, 0, 2040},
      {"write in view", {}, {false, false, -1, 0x0010}, 0, std::nullopt},
      {"write out of range", {1, 0, 0x0FFF}, {false, false, -1, 0x8000}, 0, std::nullopt},
      {"tracking off", {0}, {false, false, -1, 0x8000}, 0, std::nullopt},
      {"write near the top", {}, {false, false, -1, 0xFFF0}, 0, last_top_row},
      {"write near the bottom", {}, {false, false, -1, 0x0300}, 100, 40},
      {"reads not followed with the optimisation", {}, {false, false, 0x9000, -1}, 0, std::nullopt},
      {"reads followed without it", {1, 0, 0xFFFF, 0}, {false, false, 0x9000, 0}, 0, 2296},
  };
  // Each case is copied because tracking_scroll changes the tracking it is given.
  for (Case c : cases) EXPECT_EQ(tracking_scroll(c.tracking, c.run, c.top_row), c.scroll) << c.name;
}

TEST(MemoryTracking, UltimateSkipWhileTheWrittenAddressStays) {
  MemoryTracking t;
  RunView run{true, true, 0x100, 0x2000};
  EXPECT_FALSE(ultimate_skip(t, run));
  // This call notes the written address; until then there is nothing to compare with and no
  // repaint is skipped.
  tracking_scroll(t, run, 0);
  EXPECT_TRUE(ultimate_skip(t, run));
  run.ultimate = false;
  EXPECT_FALSE(ultimate_skip(t, run));
  run.ultimate = true;
  t.ultimate_optimization = 0;
  EXPECT_FALSE(ultimate_skip(t, run));
}

// An end below the start is raised to it, and both are kept within 0..FFFFh.
TEST(MemoryTracking, RangeIsKeptInOrder) {
  MemoryTracking t{1, 0x9000, 0x8000};
  normalize_range(t);
  EXPECT_EQ(t.range_end, 0x9000);
  t = {1, -5, 0x20000};
  normalize_range(t);
  EXPECT_EQ(t.range_start, 0);
  EXPECT_EQ(t.range_end, 0xFFFF);
}

}  // namespace
}  // namespace corvanta
