#include "watch_write_history.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

TEST(WatchWriteHistory, FirstEntryAtAddressMovesHistoryOnce) {
  const WatchList list = {{"flag", 12, 0x100, 0},  {"n", 3, 0x101, 0},  {"odd", 7, 0x200, 0},
                          {"total", 4, 0x300, 0}, {"again", 3, 0x101, 0}, {"big", 3, 0xFFFF, 0}};
  WatchWriteHistory history;
  history.rebuild_index(list);
  EXPECT_EQ(history.entry_at(0x100), 0);
  EXPECT_EQ(history.entry_at(0x101), 1);  // the byte entry does not reach one address up
  EXPECT_EQ(history.entry_at(0x102), 1);
  EXPECT_EQ(history.entry_at(0x200), -1);  // no display line, never hit
  EXPECT_EQ(history.entry_at(0x302), -1);  // only the first two bytes of a Long count
  EXPECT_EQ(history.entry_at(0xFFFF), 5);

  EXPECT_EQ(history.note_write(0x101), 1);
  EXPECT_EQ(history.note_write(0x101), -1);  // same address again: not examined
  EXPECT_EQ(history.note_write(0x102), -1);  // high byte of the same entry
  EXPECT_EQ(history.note_write(0x300), 3);
  EXPECT_EQ(history.note_write(0x100), 0);
  EXPECT_EQ(history.note_write(0x5000), -1);
  EXPECT_EQ(history.watch_recent, (std::array<int32_t, 3>{0, 3, 1}));
  history.reset();
  EXPECT_EQ(history.watch_recent, (std::array<int32_t, 3>{-1, -1, -1}));
  EXPECT_EQ(history.watch_last_write_seen, -1);
}

TEST(WatchWriteHistory, FocusPutsEntryInMiddleRow) {
  struct Case {
    int32_t index, first, visible, expected;
  };
  const Case cases[] = {
      {20, 0, 9, 16},  // below the shown rows: fifth row
      {5, 0, 9, 0},    // already shown
      {8, 0, 9, 0},
      {9, 0, 9, 5},
      {2, 10, 9, 0},   // above: never before the first entry
  };
  for (const Case& c : cases)
    EXPECT_EQ(watch_focus_first(c.index, c.first, c.visible), c.expected) << c.index << " " << c.first;
}

}  // namespace
}  // namespace corvanta
