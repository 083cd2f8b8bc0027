// The Simulation Log Viewer's row store: colour runs, the row limit, the scroll bar and the
// wheel.
#include "debugging/log_rows.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

// Row text is stored at a fixed width with a colour state per row, and LogScroll turns a row count
// and a bar value into the rows shown in 15 slots. Rows and slots both count from 1, and slot_row
// gives 0 for a slot with no row.
TEST(LogRows, ColourRunsCoverTheRowOnce) {
  int32_t next = 0;
  for (const LogColourRun& run : log_colour_runs) {
    // A gap or an overlap between two runs makes a start differ from the summed lengths.
    EXPECT_EQ(run.start, next);
    next += run.length;
  }
  EXPECT_EQ(next, log_row_length);
  EXPECT_EQ(std::string(log_header_text).size(), static_cast<size_t>(log_row_length));
}

TEST(LogRows, StoreKeepsRowsAndTheirColourStateUpToTheLimit) {
  LogRowStore store;
  store.append(std::string(105, 'a'), true);
  store.append("short", false);
  EXPECT_EQ(store.row(1), std::string(105, 'a'));
  EXPECT_EQ(store.row(2), "short" + std::string(100, ' '));
  EXPECT_TRUE(store.coloured(1));
  EXPECT_FALSE(store.coloured(2));
  while (!store.full()) store.append("x", true);
  EXPECT_EQ(store.log_row_count(), log_row_limit);
  EXPECT_FALSE(store.append("dropped", true));
  store.clear();
  EXPECT_EQ(store.log_row_count(), 0);
}

struct ScrollCase {
  int32_t rows;
  int32_t value_before;
  bool keep_last;
  bool enabled;
  int32_t maximum;
  int32_t value;
  int32_t first_slot_row;
  int32_t last_slot_row;
};

TEST(LogRows, VerticalBarInRowAndPageMode) {
  // Up to 30000 rows a step is one row: 30000 - 14 = 29986. Above that it is a page of 15: 30001
  // rows need 2001 pages, and page 2001 starts at 2000 * 15 + 1 = 30001.
  const ScrollCase cases[] = {
      {0, 1, false, false, 1, 1, 0, 0},
      {15, 1, false, false, 1, 1, 1, 15},
      {7, 5, false, false, 1, 1, 1, 0},
      {16, 1, false, true, 2, 1, 1, 15},
      {16, 1, true, true, 2, 2, 2, 16},
      {30000, 1, true, true, 29986, 29986, 29986, 30000},
      {30001, 1, false, true, 2001, 1, 1, 15},
      {30001, 5000, false, true, 2001, 2001, 30001, 0},
      {45000, 1, true, true, 3000, 3000, 44986, 45000},
  };
  for (const auto& c : cases) {
    LogScroll bar;
    bar.value = c.value_before;
    bar.enabled = true;
    // Stale values that update must replace, even for an empty log.
    bar.maximum = 9999;
    bar.update(c.rows, c.keep_last);
    EXPECT_EQ(bar.enabled, c.enabled) << c.rows;
    EXPECT_EQ(bar.maximum, c.maximum) << c.rows;
    EXPECT_EQ(bar.value, c.value) << c.rows;
    EXPECT_EQ(bar.slot_row(c.rows, 1), c.first_slot_row) << c.rows;
    EXPECT_EQ(bar.slot_row(c.rows, 15), c.last_slot_row) << c.rows;
  }
}

TEST(LogRows, WheelStaysWithinTheBar) {
  LogScroll bar;
  bar.update(100, false);
  bar.wheel(-120);
  // One notch moves 3 rows, from 1 to 4; below, 85 + 3 stops at the maximum, 100 - 14 = 86.
  EXPECT_EQ(bar.value, 4);
  bar.value = 85;
  bar.wheel(-120);
  EXPECT_EQ(bar.value, 86);
  bar.value = 2;
  bar.wheel(120);
  EXPECT_EQ(bar.value, 1);
}

}  // namespace
}  // namespace corvanta
