// Watch Variables' display rows: entries without a line, bringing an entry into view, scroll
// step, sort toggles and the watch-list file name.
#include "debugging/watch_rows.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

// Entry 1 has a type without a line: it takes no row.
const WatchList kList = {{"a", 12, 1, 0}, {"odd", 9, 2, 0}, {"b", 12, 3, 0}, {"c", 3, 4, 0}, {"d", 6, 5, 17}};

TEST(WatchRows, RowsSkipEntriesWithoutLine) {
  struct Case {
    int32_t first, row, entry;
  };
  const Case cases[] = {{0, 0, 0}, {0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, -1}, {1, 0, 2}, {2, 1, 3}, {0, -1, -1}};
  WatchRowIndex rows;
  rows.count(kList);
  for (const Case& c : cases) {
    EXPECT_EQ(watch_entry_at_row(kList, c.first, c.row), c.entry) << c.first << " " << c.row;
    if (c.entry >= 0) {
      EXPECT_EQ(rows.row_of_entry(c.first, c.entry, 10), c.row);
    }
  }
  EXPECT_EQ(rows.row_of_entry(0, 1, 10), -1);  // no line
  EXPECT_EQ(rows.row_of_entry(2, 0, 10), -1);  // above the shown rows
  EXPECT_EQ(rows.row_of_entry(0, 4, 3), -1);   // below them
  EXPECT_EQ(rows.row_of_entry(0, 3, 3), 2);
}

TEST(WatchRows, BringIntoViewPlacesTheEntryOnTheMiddleRow) {
  WatchList list;
  for (int32_t i = 0; i < 40; ++i) list.push_back({"v" + std::to_string(i), 3, 2 * i, 0});
  WatchRowIndex rows;
  rows.count(list);
  // Nine visible rows: an entry below them lands on the fifth row.
  EXPECT_EQ(rows.focus_first_row(20, 0, 9), 16);
  EXPECT_EQ(rows.focus_first_row(8, 0, 9), 0);   // already in view
  EXPECT_EQ(rows.focus_first_row(2, 10, 9), 0);  // above: no first index below 0
  // Entries without a line take no row, so the entry still lands on the fifth row shown.
  list[18].type = 9;
  rows.count(list);
  const int32_t first = rows.focus_first_row(20, 0, 9);
  EXPECT_EQ(first, 15);
  EXPECT_EQ(rows.row_of_entry(first, 20, 9), 4);
  // Entries without a line at the list's start: the first entry with one, then the start.
  list[0].type = list[1].type = 9;
  rows.count(list);
  EXPECT_EQ(rows.focus_first_row(6, 30, 9), 2);
  EXPECT_EQ(rows.focus_first_row(5, 30, 9), 0);
}

TEST(WatchRows, ScrollStepSortTogglesAndSavePath) {
  EXPECT_EQ(watch_large_change(10), 1);
  EXPECT_EQ(watch_large_change(25), 2);
  EXPECT_EQ(toggled_sort_order(0, 1), 1);
  EXPECT_EQ(toggled_sort_order(1, 1), 2);
  EXPECT_EQ(toggled_sort_order(2, 5), 5);
  EXPECT_EQ(toggled_sort_order(0, 0), 7);
  EXPECT_EQ(toggled_sort_order(7, 0), 0);
  EXPECT_EQ(watch_list_save_path("/home/u/vars"), "/home/u/vars.txt");
  EXPECT_EQ(watch_list_save_path("/home/u/vars.TXT"), "/home/u/vars.txt");
  EXPECT_EQ(watch_list_save_path("/home/u/.hidden"), std::nullopt);
}

}  // namespace
}  // namespace corvanta
