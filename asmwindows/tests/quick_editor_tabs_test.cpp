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

// A name too long for its tab loses its beginning, not its extension, and only whole characters:
// a cut by UTF-16 units left a skin tone without its hand, or an accent without its letter. Each
// UTF-16 unit is one unit wide here, so a cut inside a character would fit where the whole one
// does not; the tab leaves 6 of its width free.
TEST(FitTabCaption, LongNamesLoseTheirBeginningInWholeCharacters) {
  const auto units = [](const QString& text) { return static_cast<int>(text.size()); };
  const QString lead = QStringLiteral("\u2026 ");
  const QString waving = QString::fromUtf8("\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD");  // a hand with a skin tone
  const QString accented = QStringLiteral("e\u0301");                            // é as e and its accent
  const struct {
    QString name;
    int width;
    QString caption;
  } cases[] = {
      {"lib.asm", 13, "lib.asm"},
      {"library.asm", 17, "library.asm"},
      {"library.asm", 16, lead + "rary.asm"},
      {"library.asm", 12, lead + ".asm"},
      {"library.asm", 10, lead + "sm"},
      // No end fits: the last character.
      {"library.asm", 8, lead + "m"},
      {"library.asm", 0, lead + "m"},
      // A name of one character that does not fit: the ellipsis and the blank alone.
      {"a", 7, "a"},
      {"a", 6, lead},
      {waving, 5, lead},
      // The cut never falls inside a character.
      {"abc" + waving + "yz.bas", 18, lead + waving + "yz.bas"},
      {"abc" + waving + "yz.bas", 17, lead + "yz.bas"},
      {"abc" + waving + "yz.bas", 16, lead + "yz.bas"},
      {"x" + waving, 9, lead + waving},
      {"caf" + accented + ".bas", 14, lead + accented + ".bas"},
      {"caf" + accented + ".bas", 13, lead + ".bas"},
      {"caf" + accented, 8, lead + accented},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fit_tab_caption(c.name, c.width, units), c.caption) << c.name.toStdString() << " in " << c.width;
}

}  // namespace
}  // namespace corvanta
