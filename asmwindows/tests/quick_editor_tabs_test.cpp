// The quick editors' tab list: open files found in any letter case, new labels, twenty tabs
// at most.
#include "asmwindows/quick_editor_tabs.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

TEST(QuickEditorTabs, FindsOpenFilesWithoutRegardToCase) {
  QuickEditorTabs tabs;
  tabs.add_untitled();
  tabs.tab(1).folder = "/src/";
  tabs.tab(1).name = "Lib.asm";
  tabs.add_untitled();
  EXPECT_EQ(tabs.find_tab("/SRC/", "lib.ASM"), 1);
  EXPECT_EQ(tabs.find_tab("/src/", "other.asm"), 0);
  EXPECT_EQ(tabs.find_tab("", "<untitled2>"), 2);
  EXPECT_TRUE(tabs.tab(2).untitled());
}

TEST(QuickEditorTabs, NewLabelsAreOneAboveTheHighestInUse) {
  QuickEditorTabs tabs;
  for (int i = 0; i < 3; ++i) tabs.add_untitled();
  EXPECT_EQ(tabs.tab(3).name, "<untitled3>");
  EXPECT_EQ(tabs.remove(2), 2);  // the next tab moves into its place
  EXPECT_EQ(tabs.tab(2).label, 3);
  EXPECT_EQ(tabs.remove(2), 1);  // the last one closed: the one before
  EXPECT_EQ(tabs.add_untitled(), 2);
  EXPECT_EQ(tabs.tab(2).name, "<untitled2>");
  EXPECT_EQ(tabs.remove(1), 1);
  EXPECT_EQ(tabs.remove(1), 0);
  EXPECT_EQ(tabs.add_untitled(), 1);
  EXPECT_EQ(tabs.tab(1).label, 1);
}

TEST(QuickEditorTabs, TwentyAtMost) {
  QuickEditorTabs tabs;
  while (!tabs.full()) tabs.add_untitled();
  EXPECT_EQ(tabs.count(), QuickEditorTabs::kMaxTabs);
  EXPECT_EQ(tabs.tab(20).name, "<untitled20>");
}

}  // namespace
}  // namespace corvanta
