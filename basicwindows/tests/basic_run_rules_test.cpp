// The BASIC line map's look-ups and the rules by which the BASIC Compiler window breaks and
// marks: which addresses breakpoint lines stand for, when a map belongs to the open source,
// and where the program-position mark goes.
#include <gtest/gtest.h>

#include "basicwindows/basic_run_rules.h"
#include "run/basic_breakpoint_list.h"
#include "run/basic_line_map.h"

namespace corvanta {
namespace {

// A program of the main file and one included file:
//   line 1  Dim (no code)      -> shares 0010h with line 2, which keeps it
//   line 2  x = 1              0010h
//   line 3  ' comment          -> shares 0014h with line 4
//   line 4  x = 2              0014h
//   line 6  the routine below  0008h, compiled before the main code
//   included line 1            0020h
//   line 9  End                0024h
BasicLineMap sample_map() {
  BasicLineMap map;
  const auto put = [&map](uint16_t address, int32_t file, int32_t line) {
    map.basic_track_file[address] = file;
    map.basic_track_line[address] = line;
    ++map.mapped_count;
  };
  put(0x0008, 0, 6);
  put(0x0010, 0, 2);
  put(0x0014, 0, 4);
  put(0x0020, 1, 1);
  put(0x0024, 0, 9);
  map.basic_include_files = {"/src/lib.bas"};
  map.basic_source = "/src/Prog.bas";
  return map;
}

TEST(BasicLineMap, FindsTheNearestLineWithCodeInTheFileAsked) {
  const BasicLineMap map = sample_map();
  const struct {
    int32_t file, line, address;
  } cases[] = {
      {0, 1, 0x0010},                                  // a line without code: the next one with code
      {0, 2, 0x0010}, {0, 3, 0x0014}, {0, 5, 0x0008},  // the nearest later line, although code of line 9 sits higher
      {0, 7, 0x0024}, {0, 10, -1},                     // past the last code
      {1, 1, 0x0020}, {1, 2, -1},     {2, 1, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(map.find_address_of_basic_file_line(c.file, c.line), c.address) << c.file << ":" << c.line;
    if (c.file == 0) {
      EXPECT_EQ(map.find_address_of_basic_line(c.line), c.address) << c.line;
    }
  }
  EXPECT_EQ(BasicLineMap().find_address_of_basic_line(1), -1);
}

TEST(BasicBreakpoints, LinesBecomeStopAddressesInTheirOrder) {
  const BasicLineMap map = sample_map();
  const struct {
    const char* what;
    std::vector<int> lines;
    std::vector<int32_t> addresses;
  } cases[] = {
      {"a statement", {4}, {0x0014}},
      {"a comment stops at the next statement, listed twice with it", {3, 4}, {0x0014, 0x0014}},
      {"a declaration", {1}, {0x0010}},
      {"past the last code is dropped", {9, 12}, {0x0024}},
      {"order of the editor's list", {9, 2}, {0x0024, 0x0010}},
      {"none", {}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(basic_breakpoint_addresses(c.lines, map, true), c.addresses) << c.what;
  EXPECT_TRUE(basic_breakpoint_addresses({2, 4}, map, false).empty());
}

TEST(BasicBreakpoints, TheListKeepsItsOrderAndAnswersForEveryAddress) {
  BasicBreakpointList list;
  list.assign({0x0014, 0x0010, 0x0014, 0xFFFF});
  EXPECT_EQ(list.addresses(), (std::vector<int32_t>{0x0014, 0x0010, 0x0014, 0xFFFF}));
  for (const uint16_t pc : {0x0010, 0x0014, 0xFFFF}) EXPECT_TRUE(list.hit(pc)) << pc;
  for (const uint16_t pc : {0x0000, 0x0011, 0xFFFE}) EXPECT_FALSE(list.hit(pc)) << pc;
  list.assign({0x0011});
  EXPECT_FALSE(list.hit(0x0010));
  EXPECT_TRUE(list.hit(0x0011));
  list.clear();
  EXPECT_TRUE(list.empty());
  EXPECT_FALSE(list.hit(0x0011));
}

TEST(BasicBreakpoints, OnlyAMapBuiltFromTheOpenSourceIsReady) {
  const BasicLineMap map = sample_map();
  const struct {
    bool loaded_ready;
    const char* source;
    bool ready;
  } cases[] = {
      {true, "/src/Prog.bas", true},
      {true, "/SRC/prog.BAS", true},
      {false, "/src/Prog.bas", false},
      {true, "/src/other.bas", false},  // another source's map
      {true, "", false},                // an untitled source
  };
  for (const auto& c : cases) EXPECT_EQ(basic_map_ready_for(c.loaded_ready, map, c.source), c.ready) << c.source;
  BasicLineMap empty;
  empty.basic_source = "/src/Prog.bas";
  EXPECT_FALSE(basic_map_ready_for(true, empty, "/src/Prog.bas"));
  // The breakpoints of another source's map stop nowhere.
  EXPECT_TRUE(basic_breakpoint_addresses({2, 4}, map, basic_map_ready_for(true, map, "/src/other.bas")).empty());
}

TEST(BasicTracking, MarksTheMainFileAndLeavesIncludedFilesClearingOnTheWayBack) {
  BasicLineMap map = sample_map();
  map.basic_track_file[0x0030] = 2;  // an index beyond the included files
  map.basic_track_line[0x0030] = 1;
  const struct {
    uint16_t pc, previous;
    bool unmark_first;
    int32_t file, line;
  } cases[] = {
      {0x0010, 0, false, 0, 2},       {0x0014, 0x0010, false, 0, 4},
      {0x0020, 0x0014, false, 1, 1},                                   // into the included file
      {0x0024, 0x0020, true, 0, 9},                                    // back in the main file
      {0x0030, 0x0024, false, -1, 1}, {0x0012, 0x0010, false, -1, 0},  // no line starts there
  };
  for (const auto& c : cases) {
    const LineMark mark = markline_decision(map, c.pc, c.previous, 1);
    EXPECT_EQ(mark.unmark_first, c.unmark_first) << c.pc;
    EXPECT_EQ(mark.file, c.file) << c.pc;
    if (c.file >= 0) {
      EXPECT_EQ(mark.line, c.line) << c.pc;
    }
  }
}

TEST(BasicTracking, ScrollFollowsTheModeAndTheFrameTimerTheRate) {
  EXPECT_EQ(markline_decision(sample_map(), 0x0010, 0, 0).scroll, MarkScroll::show);
  EXPECT_EQ(markline_decision(sample_map(), 0x0010, 0, 1).scroll, MarkScroll::center);
  EXPECT_EQ(markline_decision(sample_map(), 0x0010, 0, 2).scroll, MarkScroll::none);
  for (int32_t rate = 1; rate <= 6; ++rate) EXPECT_EQ(mark_waits_for_frame(rate), rate >= 4) << rate;
}

}  // namespace
}  // namespace corvanta
