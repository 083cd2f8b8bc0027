// When tracking applies, breakpoint lines to addresses, and Display Mode's answer.
#include "asmwindows/tracking_rules.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

// The first case keeps the source's spelling, /d/SRC/Prog, though the bases are compared without
// case; prog.OBJ fails because the program's extension must match exactly.
TEST(TrackedSourceBase, TheProgramMustBeTheSourcesBuild) {
  const struct {
    const char* program;
    const char* source;
    const char* base;
  } cases[] = {
      {"/d/src/prog.obj", "/d/SRC/Prog.asm", "/d/SRC/Prog"},
      {"/d/src/prog.hex", "/d/src/prog.ASM", "/d/src/prog"},
      {"/d/src/prog.OBJ", "/d/src/prog.asm", ""},
      {"/d/src/prog.bin", "/d/src/prog.asm", ""},
      {"/d/src/other.obj", "/d/src/prog.asm", ""},
      {"/d/src/prog.obj", "/d/src/prog.txt", ""},
      {"/d/src/prog.obj", "", ""},
      {"", "/d/src/prog.asm", ""},
  };
  for (const auto& c : cases) {
    // A refused pair gives a null QString, which compares equal to an empty one.
    EXPECT_EQ(tracked_source_base(c.program, c.source), QString(c.base)) << c.program << " " << c.source;
  }
}

TEST(BreakpointAddresses, LinesWithoutCodeTakeTheNextLineThatHasIt) {
  TrackingMap map;
  map.init();
  map.set(0x100, 0, 7, 11);
  map.set(0x102, 0, 9, 13);
  map.set(0x050, 1, 5, 12);  // an included file's line 5 is no main-file line 5
  EXPECT_EQ(breakpoint_addresses({5, 9, 10, 7}, map), (std::vector<int32_t>{0x100, 0x102, 0x100}));
  TrackingMap empty;
  EXPECT_TRUE(breakpoint_addresses({7}, empty).empty());
}

// 2.6 rounds to 3 and is stored as 2, while 2.5 goes to the even 2 and is stored as 1.
TEST(DisplayModeAnswer, WholeNumbersOneToFour) {
  const struct {
    const char* answer;
    int32_t mode;
  } cases[] = {{"1", 0}, {"4", 3}, {"2.6", 2}, {"2.5", 1}, {" 3 ", 2}, {"0", -1}, {"5", -1}, {"x", -1}, {"", -1}};
  for (const auto& c : cases) EXPECT_EQ(display_mode_from_answer(c.answer), c.mode) << c.answer;
}

}  // namespace
}  // namespace corvanta
