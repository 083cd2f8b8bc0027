// The Breakpoints Manager's view rules on a listing whose line n shows address 0x1000 + n, and where
// the listing may move during a run.
#include "debugging/listing_view.h"

#include "debugging/listing_scroll_marks.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

// Line n shows 1000h + n % repeat; with label_every, every such line is a label line, which has
// an address but no code.
std::string disassembly_listing(int32_t lines, int32_t repeat = 0x10000, int32_t label_every = 0) {
  std::string text = "--------------------------------------------------\n Z80 DISASSEMBLER LISTING\n";
  for (int32_t n = 3; n <= lines; ++n) {
    char line[64];
    const int32_t address = 0x1000 + n % repeat;
    if (label_every > 0 && n % label_every == 0)
      std::snprintf(line, sizeof line, "%04X                 L%d:\n", address, n);
    else std::snprintf(line, sizeof line, "%04X   00                  NOP\n", address);
    text += line;
  }
  return text;
}

class ListingViewTest : public ::testing::Test {
 protected:
  void load(int32_t lines, int32_t rows = 20) {
    view_.listing_rows = rows;
    view_.listing.load_listing_text(disassembly_listing(lines));
    view_.set_listing(list_);
  }
  ListingView view_;
  MachineCodeBreakpointList list_;
};

TEST_F(ListingViewTest, ScrollRangeFollowsTheListing) {
  load(100);
  EXPECT_TRUE(view_.scroll_enabled);
  EXPECT_EQ(view_.upper_bound, 81);
  view_.set_first_line(80);
  view_.wheel(-120);
  EXPECT_EQ(view_.first_line, 81);
  view_.set_first_line(2);
  view_.wheel(120);
  EXPECT_EQ(view_.first_line, 1);

  load(30, 40);
  EXPECT_FALSE(view_.scroll_enabled);
  EXPECT_EQ(view_.visible_rows(), 30);
  EXPECT_EQ(view_.line_at_row(29), 30);
  EXPECT_EQ(view_.line_at_row(30), 0);
}

TEST_F(ListingViewTest, HeldPcBecomesTheFourthRowWhenItLeavesRows2To17) {
  load(100);
  EXPECT_TRUE(view_.drawlines(0, 0x1000 + 50, true, true));
  EXPECT_EQ(view_.first_line, 47);
  EXPECT_EQ(view_.pc_row, 3);
  // Inside rows 2..17 the listing stays.
  for (int32_t line : {49, 50, 64}) {
    EXPECT_FALSE(view_.drawlines(0, 0x1000 + line, true, true));
    EXPECT_EQ(view_.first_line, 47);
    EXPECT_EQ(view_.pc_row, line - 47);
  }
  EXPECT_TRUE(view_.drawlines(0, 0x1000 + 65, true, true));
  EXPECT_EQ(view_.pc_row, 3);
  // A PC no code line shows goes to the first line.
  EXPECT_TRUE(view_.drawlines(0, 0x9000, true, true));
  EXPECT_EQ(view_.first_line, 1);
  EXPECT_EQ(view_.pc_row, -1);
}

TEST_F(ListingViewTest, PcNotHeldWithoutRunOrOption) {
  load(100);
  struct {
    int32_t full;
    bool run;
    bool hold;
  } cases[] = {{0, false, true}, {0, true, false}, {1, true, true}};
  for (const auto& c : cases) {
    view_.set_first_line(1);
    EXPECT_FALSE(view_.drawlines(c.full, 0x1000 + 50, c.run, c.hold));
    EXPECT_EQ(view_.first_line, 1);
    EXPECT_EQ(view_.pc_row, -1);
  }
}

TEST_F(ListingViewTest, TogglingAndFocusingBreakpoints) {
  load(100);
  EXPECT_FALSE(view_.toggle_row(0, list_));  // header line
  EXPECT_TRUE(view_.toggle_row(4, list_));   // line 5
  EXPECT_EQ(list_.addresses(), (std::vector<int32_t>{0x1005}));
  view_.set_first_line(60);
  view_.focus_breakpoint(0, list_);
  EXPECT_EQ(view_.first_line, 1);  // 5 - 8, raised to 1
  view_.toggle_row(49, list_);     // beyond the rows: nothing
  view_.set_first_line(30);
  view_.toggle_row(10, list_);  // line 40
  list_.top_entry = 2;
  view_.focus_breakpoint(0, list_);
  EXPECT_EQ(view_.first_line, 32);
  view_.set_first_line(1);
  EXPECT_TRUE(view_.toggle_row(4, list_));
  EXPECT_EQ(list_.addresses(), (std::vector<int32_t>{0x1028}));
}

// The keyboard's row moves within the rows and the listing scrolls under it at their ends, a
// page at a time for the page keys, never past the listing's ends.
TEST_F(ListingViewTest, TheKeyboardsRowScrollsTheListingAtTheEdges) {
  load(100);
  struct Move {
    int32_t step;
    int32_t first_line, cursor_row;
  } moves[] = {{-1, 1, 0},  {1, 1, 1},   {18, 1, 19},   {1, 2, 19},   {20, 22, 19}, {-20, 2, 19},
               {-1, 2, 18}, {-20, 1, 0}, {100, 81, 19}, {20, 81, 19}, {-1, 81, 18}};
  for (const Move& move : moves) {
    view_.move_cursor(move.step);
    EXPECT_EQ(view_.first_line, move.first_line) << move.step;
    EXPECT_EQ(view_.cursor_row, move.cursor_row) << move.step;
  }
  // A shorter listing keeps the row on its lines.
  load(10);
  EXPECT_EQ(view_.cursor_row, 9);
  view_.move_cursor(-20);
  EXPECT_EQ(view_.cursor_row, 0);
  view_.move_cursor(20);
  EXPECT_EQ(view_.cursor_row, 9);
}

// Up and Down walk the breakpoint rows, the ten rows scrolling over a longer list at their
// ends; Delete takes every entry of the row's address and the mark of its line.
TEST_F(ListingViewTest, BreakpointRowsAreWalkedAndRemoved) {
  load(100);
  for (int32_t row = 3; row <= 14; ++row) view_.toggle_row(row, list_);  // lines 4..15
  list_.top_entry = 1;
  EXPECT_EQ(step_breakpoint_row(list_, 0, -1), 0);
  EXPECT_EQ(step_breakpoint_row(list_, 8, 1), 9);
  EXPECT_EQ(step_breakpoint_row(list_, 9, 1), 9);
  EXPECT_EQ(list_.top_entry, 2);
  EXPECT_EQ(step_breakpoint_row(list_, 9, 1), 9);
  EXPECT_EQ(list_.top_entry, 3);
  EXPECT_EQ(step_breakpoint_row(list_, 9, 1), 9);  // entry 12 is the last
  EXPECT_EQ(list_.top_entry, 3);
  EXPECT_EQ(step_breakpoint_row(list_, 0, -1), 0);
  EXPECT_EQ(list_.top_entry, 2);

  list_.add_address(0x1004);  // a saved value may name an address twice
  list_.top_entry = 1;
  EXPECT_TRUE(view_.remove_breakpoint(0, list_));
  EXPECT_EQ(list_.count(), 11);
  EXPECT_EQ(list_.entry(1), 0x1005);
  EXPECT_FALSE(view_.listing.has_breakpoint(4));
  EXPECT_FALSE(view_.remove_breakpoint(11, list_));
  EXPECT_EQ(list_.count(), 11);
}

TEST(BreakpointRowsTest, TopIsBroughtIntoRange) {
  MachineCodeBreakpointList list;
  list.load_saved_form("000100020003");
  list.top_entry = -2;
  BreakpointRows rows = draw_breakpoint_list(list);
  EXPECT_EQ(list.top_entry, 1);
  EXPECT_EQ(rows.addresses[2], "0003");
  EXPECT_EQ(rows.addresses[3], "");
  EXPECT_EQ(rows.numbers[9], 10);
  EXPECT_EQ(rows.total, "total: 3");
  list.top_entry = 9;
  rows = draw_breakpoint_list(list);
  EXPECT_EQ(rows.numbers[0], 3);
  list.reset_breakpoint_list();
  EXPECT_EQ(draw_breakpoint_list(list).total, "total: 0");
}

TEST(ListingRowsTest, StoredRowCounts) {
  const std::pair<int32_t, int32_t> cases[] = {{20, 20}, {25, 25}, {40, 40}, {45, 20}, {19, 20}, {22, 20}, {-5, 20}};
  for (const auto& [stored, used] : cases) EXPECT_EQ(ListingView::valid_listing_rows(stored), used) << stored;
}

// The addresses where the listing may move during a run: at none that the marks leave out does
// drawlines(0) move it, whatever the view, and those the held rows show are left out, so that a
// loop within them costs the run nothing. Each address stands on several lines, some of them
// label lines.
TEST(ListingScrollMarks, NoUnmarkedAddressMovesTheListing) {
  struct Case {
    int32_t lines, rows, first;
  };
  const Case cases[] = {{200, 20, 1}, {200, 20, 50}, {200, 20, 181}, {200, 40, 100}, {30, 40, 1}, {25, 20, 6}};
  ListingScrollMarks marks;
  for (const Case& c : cases) {
    ListingView view;
    MachineCodeBreakpointList list;
    view.listing_rows = c.rows;
    view.listing.load_listing_text(disassembly_listing(c.lines, 60, 7));
    view.set_listing(list);
    view.set_first_line(c.first);
    const AddressMarks& marked = marks.for_view(view);
    const int32_t first = view.first_line;
    int unmarked = 0;
    for (int32_t pc = 0; pc <= 0xFFFF; ++pc) {
      if (marked[static_cast<size_t>(pc)] != 0) continue;
      ++unmarked;
      EXPECT_FALSE(view.drawlines(0, pc, true, true)) << c.lines << " " << c.rows << " " << c.first << " " << pc;
      EXPECT_EQ(view.first_line, first);
      view.first_line = first;
    }
    // The held rows show a run of different addresses.
    EXPECT_GE(unmarked, std::min(c.rows - 4, c.lines - 4)) << c.lines << " " << c.rows << " " << c.first;
  }
}

TEST(ListingScrollMarks, TheRowsTheListingStopsAtAreLeftOutToo) {
  ListingView view;
  MachineCodeBreakpointList list;
  view.listing.load_listing_text(disassembly_listing(200, 60, 7));
  view.set_listing(list);
  view.set_first_line(view.upper_bound);
  ListingScrollMarks marks;
  // The last line, on the last row: the listing can go no further down.
  EXPECT_EQ(marks.for_view(view)[0x1000 + 200 % 60], 0);
  view.set_first_line(1);
  // The same address is on line 140 too, lower than the rows show now.
  EXPECT_EQ(marks.for_view(view)[0x1000 + 200 % 60], 1);
}

}  // namespace
}  // namespace corvanta
