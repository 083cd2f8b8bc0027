// The file-exists test, the quiet delete and telling files apart, on Qt's types.
#include "foundation/file_helpers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "qstring_printer.h"
#include "temp_folder.h"

namespace corvanta {
namespace {

class ExistingFileNameTest : public TempFolderTest {
 protected:
  void SetUp() override {
    make_file("prog.asm");
    make_file("b.manifest");
    make_file("A.manifest");
    make_file("noext");
    make_file(".hidden.manifest");
    make_file("odd[1].asm");
    make_folder("sub.manifest");
    make_folder("folder");
  }
};

TEST_F(ExistingFileNameTest, Lookups) {
  struct Case {
    QString path;  // relative to the folder unless it starts with "/"
    QString expected;
  };
  const Case cases[] = {
      {"prog.asm", "prog.asm"},
      {"PROG.ASM", ""},  // a plain name must name the file exactly
      {"missing.asm", ""},
      {"folder", ""},
      {"folder/", ""},
      {" prog.asm", ""},
      {"prog.asm ", ""},
      {"*.manifest", "A.manifest"},  // first by name, folders and dot files left out
      {"*.MANIFEST", "A.manifest"},
      {"b.*", "b.manifest"},
      {"p?og.asm", "prog.asm"},
      {"noext.*", "noext"},
      {"*.*", "A.manifest"},
      {"odd[1].asm", "odd[1].asm"},
      {"odd[1]*", "odd[1].asm"},
      {"*.bas", ""},
      {".hidden.manifest", ".hidden.manifest"},
      {"nowhere/*.asm", ""},
      {"folder/*", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(existing_file_name(path(c.path)), c.expected) << c.path.toStdString();
  }
}

TEST_F(ExistingFileNameTest, EmptyAndBlankPaths) {
  EXPECT_EQ(existing_file_name(""), "");
  EXPECT_EQ(existing_file_name(" "), "");
  EXPECT_EQ(existing_file_name("/"), "");
}

class DeleteFileTest : public TempFolderTest {};

TEST_F(DeleteFileTest, DeletesFileEvenWhenReadOnly) {
  make_file("a.lst");
  QFile::setPermissions(path("a.lst"), QFileDevice::ReadOwner);
  delete_file(path("a.lst"));
  EXPECT_FALSE(QFile::exists(path("a.lst")));
}

TEST_F(DeleteFileTest, IgnoresWhatCannotBeDeleted) {
  make_folder("folder");
  delete_file(path("missing.lst"));
  delete_file(path("folder"));
  delete_file("");
  EXPECT_TRUE(QFileInfo(path("folder")).isDir());
}

class SameFileTest : public TempFolderTest {};

// Names that differ only in letter case are two files here; one file reached through "..", a
// link or a hard link is one. Where letter case does not matter a name in another letter case is
// the file, unless a second file has that name.
TEST_F(SameFileTest, PathsThatNameOneFile) {
  make_file("lib.asm");
  make_file("LIB.asm");
  make_file("Prog.BAS");
  make_folder("sub");
  ASSERT_TRUE(QFile::link(path("lib.asm"), path("link.asm")));
  ASSERT_EQ(::link(QFile::encodeName(path("lib.asm")).constData(), QFile::encodeName(path("hard.asm")).constData()), 0);
  struct Case {
    QString a, b;  // relative to the folder
    bool same, same_ignoring_case;
  };
  const Case cases[] = {
      {"lib.asm", "lib.asm", true, true},         {"lib.asm", "LIB.asm", false, false},
      {"lib.asm", "sub/../lib.asm", true, true},  {"lib.asm", "link.asm", true, true},
      {"LIB.asm", "link.asm", false, false},      {"lib.asm", "hard.asm", true, true},
      {"missing.asm", "missing.asm", true, true}, {"missing.asm", "MISSING.asm", false, true},
      {"lib.asm", "Lib.asm", false, false},  // which of the two is meant is not known
      {"Prog.BAS", "prog.bas", false, true},      {"Prog.BAS", "other.bas", false, false},
      {"Prog.BAS", "sub/prog.bas", false, false},
  };
  for (const Case& c : cases) {
    for (const auto& [a, b] : {std::pair(c.a, c.b), std::pair(c.b, c.a)}) {
      EXPECT_EQ(same_file(path(a), path(b)), c.same) << a.toStdString() << " " << b.toStdString();
      EXPECT_EQ(same_file_ignoring_case(path(a), path(b)), c.same_ignoring_case)
          << a.toStdString() << " " << b.toStdString();
    }
  }
  EXPECT_FALSE(same_file("", path("lib.asm")));
  EXPECT_TRUE(same_file("", ""));
}

}  // namespace
}  // namespace corvanta
