// The quick editors' tab list: open files found by the file their path names, new labels,
// twenty tabs at most.
#include "asmwindows/quick_editor_tabs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace corvanta {
namespace {

// lib.asm and LIB.asm are two files; one file is found under another spelling of its path.
TEST(QuickEditorTabs, FindsOpenFilesByTheFileTheirPathNames) {
  const QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  for (const char* name : {"lib.asm", "LIB.asm"}) {
    QFile file(folder + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
  ASSERT_TRUE(QFile::link(folder + "lib.asm", folder + "link.asm"));
  QuickEditorTabs tabs;
  tabs.add_untitled();
  tabs.tab(1).folder = folder;
  tabs.tab(1).name = "lib.asm";
  tabs.add_untitled();
  struct Case {
    QString folder, name;
    int32_t tab;
  };
  const Case cases[] = {{folder, "lib.asm", 1},  {folder, "LIB.asm", 0},          {folder + "sub/../", "lib.asm", 1},
                        {folder, "link.asm", 1}, {folder, "other.asm", 0},        {"", "<untitled2>", 2},
                        {"/src/", "lib.asm", 0}, {folder.toUpper(), "LIB.ASM", 0}};
  for (const Case& c : cases) EXPECT_EQ(tabs.find_tab(c.folder, c.name), c.tab) << (c.folder + c.name).toStdString();
  EXPECT_TRUE(tabs.tab(2).untitled());
  tabs.tab(2).folder = folder;
  tabs.tab(2).name = "LIB.asm";
  EXPECT_EQ(tabs.find_tab(folder, "LIB.asm"), 2);
  EXPECT_EQ(tabs.find_tab(folder, "link.asm"), 1);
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
