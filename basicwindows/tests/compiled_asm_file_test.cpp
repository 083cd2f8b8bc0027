// Whether the .asm a compile writes would replace a file of the user's, and include files that
// are not regular files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "basicwindows/compiled_asm_file.h"
#include "basicwindows/source_index.h"
#include "foundation/tests/odd_files.h"

namespace corvanta {
namespace {

TEST(CompiledAsmFile, OnlyAFileWithoutTheCompilersHeadingIsTheUsers) {
  const struct {
    const char* name;
    const char* contents;  // nullptr: no file
    bool users;
  } cases[] = {
      {"no file", nullptr, false},
      {"compiled", "; Compiled with: Corvanta v14.92\r\n; Microprocessor model: Z80\r\n", false},
      {"compiled, LF", "; Compiled with: Corvanta v1.0\n", false},
      {"assembly example", "; Counts from 0 to 255 in register A.\n        .ORG 0000H\n", true},
      {"heading further down", "; mine\r\n; Compiled with: Corvanta v14.92\r\n", true},
      {"empty", "", true},
  };
  for (const auto& c : cases) {
    QTemporaryDir folder;
    const QString path = folder.filePath("prog.asm");
    if (c.contents) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.contents);
    }
    EXPECT_EQ(holds_users_assembly(path), c.users) << c.name;
  }
}

TEST(CompiledAsmFile, AFolderOfThatNameIsNoUsersFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkdir("prog.asm"));
  EXPECT_FALSE(holds_users_assembly(folder.filePath("prog.asm")));
}

// The heading is read from a regular file only: an odd file of that name answers at once.
TEST(CompiledAsmFile, WhatIsNotARegularFileAnswersAtOnce) {
  QTemporaryDir folder;
  OddFiles odd;
  for (const OddKind kind : all_odd_kinds) {
    const QString path = folder.filePath(QString::number(static_cast<int>(kind)) + ".asm");
    odd.make(kind, QFile::encodeName(path).toStdString());
    EXPECT_TRUE(odd.returns_in_time([&] { EXPECT_FALSE(holds_users_assembly(path)); })) << odd_kind_name(kind);
  }
}

// The Source Explorer's include reader: an odd file is no include, and nothing waits for it.
TEST(IncludeFileReader, WhatIsNotARegularFileIsNoInclude) {
  QTemporaryDir folder;
  OddFiles odd;
  const IncludeReader read = include_file_reader(folder.path() + "/");
  for (const OddKind kind : all_odd_kinds) {
    const QString name = QString::number(static_cast<int>(kind)) + ".bas";
    odd.make(kind, QFile::encodeName(folder.filePath(name)).toStdString());
    EXPECT_TRUE(odd.returns_in_time([&] { EXPECT_FALSE(read(name)); })) << odd_kind_name(kind);
  }
}

}  // namespace
}  // namespace corvanta
