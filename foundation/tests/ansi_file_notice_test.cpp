#include "foundation/ansi_file_notice.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/settings_store.h"
#include "temp_folder.h"

namespace corvanta {
namespace {

class AnsiFileNoticeTest : public TempFolderTest {
 protected:
  bool open(const QString& name) {
    return ansi_file_notice(store_, path(name), [this](const QString& text, int32_t style, const QString& title) {
      shown_.push_back(text);
      EXPECT_EQ(style, kMsgboxError);
      EXPECT_EQ(title, "");
    });
  }

  SettingsStore store_{path("settings.ini")};
  std::vector<QString> shown_;
};

TEST_F(AnsiFileNoticeTest, AnAnsiFileIsNoticedOnceUntilAnotherFileIsOpened) {
  make_file("ansi.asm", "; caf\xE9 ok\r\n NOP\r\n");
  make_file("utf8.asm", "; caf\xC3\xA9 ok\r\n NOP\r\n");

  EXPECT_TRUE(open("ansi.asm"));
  EXPECT_FALSE(open("ansi.asm"));  // the same file again: not examined
  EXPECT_FALSE(open("utf8.asm"));
  EXPECT_TRUE(open("ansi.asm"));  // another file in between: examined again
  ASSERT_EQ(shown_.size(), 2u);
  EXPECT_EQ(shown_[0], ansi_file_notice_text());
  EXPECT_TRUE(shown_[0].startsWith("This file was most likely saved with ANSI encoding."));
  EXPECT_EQ(store_.get_setting("Editor ANSI Test Last File", ""), path("ansi.asm"));
}

TEST_F(AnsiFileNoticeTest, AFileThatCannotBeReadGivesNoNotice) {
  EXPECT_FALSE(open("missing.asm"));
  EXPECT_TRUE(shown_.empty());
  EXPECT_EQ(store_.get_setting("Editor ANSI Test Last File", ""), path("missing.asm"));
}

}  // namespace
}  // namespace corvanta
