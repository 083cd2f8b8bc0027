// The entries written last: the history, the entry brought into view, a run followed.
#include "debugging/watch_write_history.h"

#include <gtest/gtest.h>

#include <memory>

#include "debugging/watch_rows.h"
#include "debugging/watch_value_text.h"
#include "engine/machine_state.h"
#include "engine/z80_step.h"

namespace corvanta {
namespace {

TEST(WatchWriteHistory, FirstEntryAtAddressMovesHistoryOnce) {
  const WatchList list = {{"flag", 12, 0x100, 0}, {"n", 3, 0x101, 0},     {"odd", 7, 0x200, 0},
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
      {20, 0, 9, 16},                               // below the shown rows: fifth row
      {5, 0, 9, 0},                                 // already shown
      {8, 0, 9, 0},   {9, 0, 9, 5}, {2, 10, 9, 0},  // above: never before the first entry
  };
  WatchList list;  // every entry shown on a row of its own
  for (int32_t i = 0; i < 30; ++i) list.push_back({"v" + std::to_string(i), 3, 2 * i, 0});
  WatchRowIndex rows;
  rows.count(list);
  for (const Case& c : cases)
    EXPECT_EQ(rows.focus_first_row(c.index, c.first, c.visible), c.expected) << c.index << " " << c.first;
}

// A program counting in HL and storing it into an Integer and the low word of a Long, run step
// by step with the tracking after every step as at the Ultimate rate.
TEST(WatchWriteHistory, RunFollowsTheWrittenVariables) {
  const uint8_t program[] = {
      0x21, 0x00, 0x00,  // LD HL,0
      0x23,              // INC HL
      0x22, 0x00, 0x4F,  // LD (4F00H),HL
      0x22, 0x10, 0x4F,  // LD (4F10H),HL
      0x7C,              // LD A,H
      0xFE, 0x01,        // CP 1
      0x20, 0xF4,        // JR NZ,0003H
      0x76,              // HALT
  };
  auto m = std::make_unique<Machine>();
  std::copy(std::begin(program), std::end(program), m->memory.begin());
  m->settings.make_mnemonic = false;
  m->settings.halt_stops = true;

  WatchList list;
  for (int32_t i = 0; i < 30; ++i) list.push_back({"f" + std::to_string(i), 12, 0x6000 + i, 0});
  list[20] = {"count", 3, 0x4F00, 0};
  list[25] = {"total", 4, 0x4F10, 0};
  WatchWriteHistory history;
  history.rebuild_index(list);
  WatchRowIndex rows;
  rows.count(list);
  constexpr int32_t kVisibleRows = 9;
  int32_t first = 0;
  for (int32_t steps = 0; steps < 100000 && !m->stop_request; ++steps) {
    z80_step(*m);
    const int32_t hit = history.note_write(m->last_write_address);
    if (hit >= 0) first = rows.focus_first_row(hit, first, kVisibleRows);
  }
  ASSERT_TRUE(m->stop_request);
  EXPECT_EQ(watch_value_text(list[20], m->memory, 0), "256");
  EXPECT_EQ(watch_value_text(list[25], m->memory, 1), "00000100");
  EXPECT_EQ(history.watch_recent, (std::array<int32_t, 3>{25, 20, 25}));
  EXPECT_EQ(rows.row_of_entry(first, 25, kVisibleRows), kVisibleRows / 2);
}

}  // namespace
}  // namespace corvanta
