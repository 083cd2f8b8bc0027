// The file-exists test and the quiet delete on Qt's types.
#include "foundation/file_helpers.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace corvanta
