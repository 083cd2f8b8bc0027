#include "foundation/line_endings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "qstring_printer.h"
#include "temp_folder.h"

namespace corvanta {
namespace {

TEST(CrLfLineEndings, EveryKindOfLineEnd) {
  struct Case {
    QByteArray text;
    QByteArray expected;
  };
  const Case cases[] = {
      {"", ""},
      {"a", "a"},
      {"a\r\nb\r\n", "a\r\nb\r\n"},
      {"a\nb\n", "a\r\nb\r\n"},
      {"a\rb\r", "a\r\nb\r\n"},  // lone CRs stay line ends
      {"a\r\n\nb", "a\r\n\r\nb"},
      {"a\n\rb", "a\r\n\r\nb"},
      {"a\r\r\nb", "a\r\n\r\nb"},
      {"\n", "\r\n"},
      {"\r", "\r\n"},
      {QByteArray("a\0\nb", 4), QByteArray("a\0\r\nb", 5)},
      {"\xC3\xA9\n\xFF", "\xC3\xA9\r\n\xFF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(crlf_line_endings(c.text), c.expected) << c.text.toStdString();
  }
}

TEST(LineEndingsBackupPath, InsertedBeforeExtensionOfFileName) {
  struct Case {
    QString path;
    QString expected;
  };
  const Case cases[] = {
      {"/home/u/prog.asm", "/home/u/prog_lf_orig.asm"},
      {"/home/u/prog.test.asm", "/home/u/prog.test_lf_orig.asm"},
      {"/home/u.v/makefile", "/home/u.v/makefile_lf_orig"},
      {"/home/u/.profile", "/home/u/.profile_lf_orig"},
      {"/home/u/prog.", "/home/u/prog_lf_orig."},
      {"prog.bas", "prog_lf_orig.bas"},
      {"noext", "noext_lf_orig"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(line_endings_backup_path(c.path), c.expected);
  }
}

class NormalizeLineEndingsTest : public TempFolderTest {};

TEST_F(NormalizeLineEndingsTest, LfFileGetsCrLfAndBackup) {
  make_file("prog.asm", "ld a,1\nhalt\n");
  EXPECT_EQ(normalize_line_endings(path("prog.asm")), LineEndingsResult::kConverted);
  EXPECT_EQ(content("prog.asm"), "ld a,1\r\nhalt\r\n");
  EXPECT_EQ(content("prog_lf_orig.asm"), "ld a,1\nhalt\n");

  EXPECT_EQ(normalize_line_endings(path("prog.asm")), LineEndingsResult::kAlreadyCrLf);
  EXPECT_EQ(content("prog.asm"), "ld a,1\r\nhalt\r\n");
  EXPECT_EQ(content("prog_lf_orig.asm"), "ld a,1\nhalt\n");
}

TEST_F(NormalizeLineEndingsTest, CrLfFileGetsNoBackup) {
  make_file("prog.asm", "nop\r\n");
  EXPECT_EQ(normalize_line_endings(path("prog.asm")), LineEndingsResult::kAlreadyCrLf);
  EXPECT_EQ(files(), QStringList{"prog.asm"});
}

TEST_F(NormalizeLineEndingsTest, LoneCrLinesStaySeparate) {
  make_file("prog.hex", ":00000001FF\r:00000001FF\r");
  EXPECT_EQ(normalize_line_endings(path("prog.hex")), LineEndingsResult::kConverted);
  EXPECT_EQ(content("prog.hex"), ":00000001FF\r\n:00000001FF\r\n");
}

TEST_F(NormalizeLineEndingsTest, OlderBackupIsReplaced) {
  make_file("prog_lf_orig.asm", "an older and much longer backup\n");
  make_file("prog.asm", "new\n");
  EXPECT_EQ(normalize_line_endings(path("prog.asm")), LineEndingsResult::kConverted);
  EXPECT_EQ(content("prog_lf_orig.asm"), "new\n");
}

TEST_F(NormalizeLineEndingsTest, DotInFolderNameStaysOutOfBackupName) {
  make_folder("v1.2");
  make_file("v1.2/makefile", "all:\n");
  EXPECT_EQ(normalize_line_endings(path("v1.2/makefile")), LineEndingsResult::kConverted);
  EXPECT_EQ(content("v1.2/makefile_lf_orig"), "all:\n");
  EXPECT_FALSE(QFile::exists(path("v1_lf_orig.2/makefile")));
}

TEST_F(NormalizeLineEndingsTest, LinkStaysLinkAndTargetIsConverted) {
  make_file("real.asm", "a\nb\n");
  ASSERT_TRUE(QFile::link(path("real.asm"), path("link.asm")));
  EXPECT_EQ(normalize_line_endings(path("link.asm")), LineEndingsResult::kConverted);
  EXPECT_TRUE(QFileInfo(path("link.asm")).isSymLink());
  EXPECT_EQ(content("real.asm"), "a\r\nb\r\n");
  EXPECT_EQ(content("link_lf_orig.asm"), "a\nb\n");
}

TEST_F(NormalizeLineEndingsTest, MissingOrUnusablePathChangesNothing) {
  make_folder("folder.asm");
  EXPECT_EQ(normalize_line_endings(path("missing.asm")), LineEndingsResult::kNoFile);
  EXPECT_EQ(normalize_line_endings(path("folder.asm")), LineEndingsResult::kNoFile);
  EXPECT_EQ(normalize_line_endings(path("*.asm")), LineEndingsResult::kNoFile);
  EXPECT_EQ(files(), QStringList{});
}

TEST_F(NormalizeLineEndingsTest, FailedBackupKeepsOriginal) {
  make_file("prog.asm", "a\nb\n");
  make_folder("prog_lf_orig.asm");  // a folder where the backup should go
  EXPECT_EQ(normalize_line_endings(path("prog.asm")), LineEndingsResult::kBackupFailed);
  EXPECT_EQ(content("prog.asm"), "a\nb\n");
}

TEST_F(NormalizeLineEndingsTest, FileWithoutReadOrWriteRightKeepsOriginal) {
  if (!permissions_bind()) GTEST_SKIP() << "file permissions do not bind root";
  struct Case {
    QFileDevice::Permissions permissions;
    LineEndingsResult expected;
  };
  const Case cases[] = {
      {QFileDevice::ReadOwner, LineEndingsResult::kWriteFailed},
      {QFileDevice::WriteOwner, LineEndingsResult::kReadFailed},
  };
  for (const Case& c : cases) {
    make_file("prog.asm", "a\nb\n");
    QFile::setPermissions(path("prog.asm"), c.permissions);
    EXPECT_EQ(normalize_line_endings(path("prog.asm")), c.expected);
    QFile::setPermissions(path("prog.asm"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(content("prog.asm"), "a\nb\n");
  }
}

TEST_F(NormalizeLineEndingsTest, ReadOnlyFolderKeepsOriginal) {
  if (!permissions_bind()) GTEST_SKIP() << "file permissions do not bind root";
  make_folder("locked");
  make_file("locked/prog.asm", "a\nb\n");
  QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(normalize_line_endings(path("locked/prog.asm")), LineEndingsResult::kBackupFailed);
  QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(content("locked/prog.asm"), "a\nb\n");
}

}  // namespace
}  // namespace corvanta
