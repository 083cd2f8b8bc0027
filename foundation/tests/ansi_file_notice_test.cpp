// The notice that a file is read as Windows-1252: once per file, across starts.
#include "foundation/ansi_file_notice.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/settings_store.h"
#include "temp_folder.h"

namespace corvanta {
namespace {

class AnsiFileNoticeTest : public TempFolderTest {
 protected:
  // An editor opened the file `name`, reading it as Windows-1252 or not; `store` is the
  // settings of this start of the program.
  bool opened(SettingsStore& store, const QString& name, bool read_as_windows_1252) {
    return ansi_file_notice(store, path(name), read_as_windows_1252,
                            [this](const QString& text, int32_t style, const QString& title) {
                              shown_.push_back(text);
                              EXPECT_EQ(style, kMsgboxInformation);
                              EXPECT_EQ(title, "");
                            });
  }

  SettingsStore store_{path("settings.ini")};
  std::vector<QString> shown_;
};

TEST_F(AnsiFileNoticeTest, EachFileReadAsWindows1252IsToldOnceAcrossStarts) {
  EXPECT_TRUE(opened(store_, "first.asm", true));
  EXPECT_TRUE(opened(store_, "second.bas", true));  // the other window's file at the same start
  EXPECT_FALSE(opened(store_, "first.asm", true));  // opened again
  EXPECT_FALSE(opened(store_, "utf8.asm", false));
  SettingsStore next_start(path("settings.ini"));
  EXPECT_FALSE(opened(next_start, "first.asm", true));  // the auto-start of the next start
  EXPECT_FALSE(opened(next_start, "second.bas", true));
  EXPECT_TRUE(opened(next_start, "third.asm", true));
  ASSERT_EQ(shown_.size(), 3u);
  EXPECT_EQ(shown_[0], ansi_file_notice_text(path("first.asm")));
  EXPECT_EQ(shown_[1], ansi_file_notice_text(path("second.bas")));
}

// Reset Windows Layout Settings and the layout reset at start delete the windows' layouts, not
// what the user was told: no file gets its notice a second time.
TEST_F(AnsiFileNoticeTest, AFileToldAboutStaysToldThroughALayoutReset) {
  EXPECT_TRUE(opened(store_, "old.asm", true));
  store_.save_setting_num(QStringLiteral("Form17\\Left"), 3);
  EXPECT_EQ(store_.delete_setting_subkeys(), 1);
  SettingsStore next_start(path("settings.ini"));
  EXPECT_FALSE(opened(next_start, "old.asm", true));
  EXPECT_EQ(shown_.size(), 1u);
}

TEST_F(AnsiFileNoticeTest, TheNoticeSaysWhatHappensToTheFile) {
  const QString text = ansi_file_notice_text(QStringLiteral("/home/u/old.asm"));
  EXPECT_TRUE(text.startsWith(QStringLiteral("/home/u/old.asm\r\n\r\n"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("it was read as Windows-1252 and will be saved in it")))
      << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("saved with ANSI encoding"))) << text.toStdString();
}

}  // namespace
}  // namespace corvanta
