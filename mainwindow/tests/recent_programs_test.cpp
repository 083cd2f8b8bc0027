// The ten recent program files: order, missing files, the switch, and the menu captions.
#include "mainwindow/recent_programs.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "foundation/settings_store.h"

namespace corvanta {
namespace {

// Checks the list of recently loaded programs through its public calls and through the settings it
// reads and writes. Each test gets a fresh temporary folder, a store on an ini file in it and a
// list built on that store; the members stand in this order because each one needs the one before
// it. Where entries matter, init() comes before the first look at them, and places are counted
// from 1.
class RecentProgramsTest : public testing::Test {
 protected:
  QTemporaryDir dir;
  SettingsStore store{dir.filePath(QStringLiteral("settings.ini"))};
  RecentPrograms recent{store};
  // Ends in a slash because add() joins folder and name with nothing between them.
  QString folder() const { return dir.path() + QStringLiteral("/"); }
  // An empty file is enough, as only its existence matters to the list.
  QString make_file(const QString& name) {
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    return dir.filePath(name);
  }
};

TEST_F(RecentProgramsTest, ElevenLoadsKeepTheTenNewestAndARepeatMovesToTheTop) {
  recent.init();
  for (int i = 1; i <= 11; ++i) recent.add(folder(), QStringLiteral("p%1.obj").arg(i));
  EXPECT_EQ(recent.entry(1), folder() + "p11.obj");
  EXPECT_EQ(recent.entry(10), folder() + "p2.obj");
  // p5.obj stands at place 7 here; moving it to 1 pushes places 1 to 6 down by one and leaves 8 to
  // 10 alone.
  recent.add(folder(), QStringLiteral("p5.obj"));
  const QStringList expected{"p5", "p11", "p10", "p9", "p8", "p7", "p6", "p4", "p3", "p2"};
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(recent.entry(n), folder() + expected[n - 1] + ".obj") << n;
  EXPECT_EQ(store.get_setting(QStringLiteral("Recent Files - Simulator - 1"), QString()), folder() + "p5.obj");
}

TEST_F(RecentProgramsTest, LoadingDropsMissingFilesOnlyWhenAskedAndCloseGaps) {
  const QString kept = make_file(QStringLiteral("kept.obj"));
  store.save_setting(QStringLiteral("Recent Files - Simulator - 1"), dir.filePath(QStringLiteral("gone.obj")));
  store.save_setting(QStringLiteral("Recent Files - Simulator - 3"), kept);
  recent.init();
  EXPECT_EQ(recent.entry(1), kept);
  EXPECT_TRUE(recent.entry(2).isEmpty());
  // The default x tells a slot rewritten as empty from a key that is not there.
  EXPECT_EQ(store.get_setting(QStringLiteral("Recent Files - Simulator - 3"), QStringLiteral("x")), QString());

  store.save_setting(QStringLiteral("Recent Files - Simulator - 1"), dir.filePath(QStringLiteral("gone.obj")));
  store.save_setting_num(QStringLiteral("Show Recent Files - Remove Deleted Files"), 0);
  recent.load();
  EXPECT_EQ(recent.entry(1), dir.filePath(QStringLiteral("gone.obj")));
}

TEST_F(RecentProgramsTest, SwitchedOffTheListIsErasedAndNothingIsRemembered) {
  recent.init();
  recent.add(folder(), QStringLiteral("a.obj"));
  recent.toggle_shown();
  EXPECT_EQ(recent.show_recent(), 0);
  EXPECT_TRUE(recent.entry(1).isEmpty());
  EXPECT_TRUE(store.get_setting(QStringLiteral("Recent Files - Simulator - 1"), QStringLiteral("x")).isEmpty());
  recent.add(folder(), QStringLiteral("b.obj"));
  EXPECT_TRUE(recent.entry(1).isEmpty());
  recent.toggle_shown();
  EXPECT_TRUE(recent.entry(1).isEmpty());
}

TEST_F(RecentProgramsTest, CaptionsShortenFoldersOverFortyFiveCharacters) {
  // The folders have 1 + 43 + 1 = 45 and 1 + 20 + 24 + 1 = 46 characters, either side of the
  // limit, which counts the folder without the file name.
  const QString folder45 = QStringLiteral("/") + QString(43, QLatin1Char('a')) + QStringLiteral("/");
  const QString folder46 =
      QStringLiteral("/") + QString(20, QLatin1Char('b')) + QString(24, QLatin1Char('c')) + QStringLiteral("/");
  EXPECT_EQ(recent.caption(folder45 + "x.obj"), folder45 + "x.obj");
  EXPECT_EQ(recent.caption(folder46 + "x.obj"),
            folder46.left(20) + QStringLiteral(" \u2026 ") + folder46.right(20) + "x.obj");
  // The switch counts from the next caption() call, with no load() between.
  store.save_setting_num(QStringLiteral("Show Recent Files - Shorten Long Paths"), 0);
  EXPECT_EQ(recent.caption(folder46 + "x.obj"), folder46 + "x.obj");
}

TEST_F(RecentProgramsTest, MenuCaptionsPutTheAccessKeyOnTheDigit) {
  recent.init();
  for (int i = 10; i >= 1; --i) recent.add(QStringLiteral("/p/"), QStringLiteral("f%1.obj").arg(i));
  EXPECT_EQ(recent.menu_caption(1), QStringLiteral("&1: /p/f1.obj"));
  EXPECT_EQ(recent.menu_caption(10), QStringLiteral("1&0: /p/f10.obj"));
}

}  // namespace
}  // namespace corvanta
