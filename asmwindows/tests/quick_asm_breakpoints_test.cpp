#include "quick_asm_breakpoints.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

class QuickAsmBreakpointsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    map.init();
    map.set(0x100, 0, 3, 5);
    map.set(0x200, 1, 4, 9);  // lib.asm line 4
    map.set(0x203, 1, 6, 10);
    map.set(0x300, 2, 2, 12);  // io.asm line 2
  }
  TrackingMap map;
  QuickAsmBreakpoints list;
};

TEST_F(QuickAsmBreakpointsTest, CommentLinesTakeTheNextLineWithCodeOfTheirFile) {
  EXPECT_TRUE(list.toggle("/src/lib.asm", 5, 1, map));
  ASSERT_EQ(list.entries().size(), 1u);
  EXPECT_EQ(list.entries()[0].address, 0x203);
  EXPECT_FALSE(list.toggle("/src/lib.asm", 7, 1, map));  // after the last code of the file
  EXPECT_TRUE(list.toggle("/SRC/LIB.ASM", 5, 1, map));   // the same line again removes it
  EXPECT_TRUE(list.entries().empty());
}

TEST_F(QuickAsmBreakpointsTest, ClearingOneFileKeepsTheOthers) {
  list.toggle("/src/lib.asm", 4, 1, map);
  list.toggle("/src/io.asm", 1, 2, map);
  list.toggle("/src/lib.asm", 6, 1, map);
  list.remove_file("/src/LIB.asm");
  ASSERT_EQ(list.entries().size(), 1u);
  EXPECT_EQ(list.entries()[0].address, 0x300);
  EXPECT_EQ(list.at_address(0x300)->line, 1);
  EXPECT_EQ(list.at_address(0x200), nullptr);
}

TEST_F(QuickAsmBreakpointsTest, AddressesFollowANewAssembly) {
  list.toggle("/src/lib.asm", 4, 1, map);
  list.toggle("/src/io.asm", 2, 2, map);
  // Assembled again: lib.asm moved and is now the second include, io.asm is gone.
  TrackingMap next;
  next.init();
  next.set(0x400, 2, 4, 7);
  list.recompute({"", "/src/other.asm", "/src/lib.asm"}, next);
  EXPECT_EQ(list.at_address(0x200), nullptr);
  ASSERT_NE(list.at_address(0x400), nullptr);
  EXPECT_EQ(list.at_address(0x400)->file, 2);
  EXPECT_EQ(list.at_address(0x300), nullptr);
  EXPECT_EQ(list.entries()[1].file, 0);
  EXPECT_EQ(list.at_address(-1), nullptr);  // entries without code never stop the run
}

TEST(IncludeIndexOf, CaseIsIgnoredAndTheMainFileIsNoInclude) {
  const QStringList includes{"/src/main.asm", "/src/lib.asm"};
  EXPECT_EQ(include_index_of("/SRC/Lib.Asm", includes), 1);
  EXPECT_EQ(include_index_of("/src/main.asm", includes), 0);
  EXPECT_EQ(include_index_of("/src/x.asm", includes), 0);
}

}  // namespace
}  // namespace corvanta
