// Breakpoints on lines of included files: the addresses their marks take, made again after
// edits and rebuilds, and the file each belongs to.
#include "asmwindows/quick_asm_breakpoints.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "assembler/code_tracking.h"

namespace corvanta {
namespace {

class QuickAsmBreakpointsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    map.init();
    map.set(0x100, 0, 3, 5);
    map.set(0x200, 1, 4, 9);  // lib.asm line 4
    map.set(0x203, 1, 6, 10);
    map.set(0x300, 2, 2, 12);  // io.asm line 2
  }
  static LineAddressLookup lookup(const TrackingMap& tracking) {
    return [&tracking](int32_t file, int32_t line) { return tracking.find_address_of_file_line(file, line); };
  }
  TrackingMap map;
  LineAddressLookup address_of = lookup(map);
  QuickAsmBreakpoints list;
};

const QStringList kIncludes{"", "/src/lib.asm", "/src/io.asm"};

TEST_F(QuickAsmBreakpointsTest, CommentLinesTakeTheNextLineWithCodeOfTheirFile) {
  list.take_from_marks({{"/src/lib.asm", {5, 7}}}, kIncludes, address_of);
  ASSERT_EQ(list.entries().size(), 1u);  // line 7 lies after the last code of the file
  EXPECT_EQ(list.entries()[0].address, 0x203);
  EXPECT_EQ(list.entries()[0].line, 5);
  list.take_from_marks({{"/src/lib.asm", {}}}, kIncludes, address_of);  // the mark toggled off
  EXPECT_TRUE(list.entries().empty());
}

TEST_F(QuickAsmBreakpointsTest, ClearingOneFileKeepsTheOthers) {
  list.take_from_marks({{"/src/lib.asm", {4, 6}}, {"/src/io.asm", {1}}}, kIncludes, address_of);
  EXPECT_EQ(list.entries().size(), 3u);
  list.take_from_marks({{"/src/lib.asm", {}}, {"/src/io.asm", {1}}}, kIncludes, address_of);
  ASSERT_EQ(list.entries().size(), 1u);
  EXPECT_EQ(list.entries()[0].address, 0x300);
  EXPECT_EQ(list.at_address(0x300)->line, 1);
  EXPECT_EQ(list.at_address(0x200), nullptr);
}

TEST_F(QuickAsmBreakpointsTest, AddressesFollowANewAssembly) {
  const std::vector<FileBreakpointLines> marks{{"/src/lib.asm", {4}}, {"/src/io.asm", {2}}};
  list.take_from_marks(marks, kIncludes, address_of);
  EXPECT_EQ(list.entries().size(), 2u);
  // Assembled again: lib.asm moved and is now the second include, io.asm is gone.
  TrackingMap next;
  next.init();
  next.set(0x400, 2, 4, 7);
  list.take_from_marks(marks, {"", "/src/other.asm", "/src/lib.asm"}, lookup(next));
  EXPECT_EQ(list.at_address(0x200), nullptr);
  ASSERT_NE(list.at_address(0x400), nullptr);
  EXPECT_EQ(list.at_address(0x400)->file, 2);
  EXPECT_EQ(list.at_address(0x300), nullptr);
  EXPECT_EQ(list.entries().size(), 1u);
  EXPECT_EQ(list.at_address(-1), nullptr);  // marks without code never stop the run
}

// At every start the entries are made again from the marks of the open tabs: marks that moved
// with an edit and a new build's addresses and include order both count, files the program no
// longer includes and lines past the last code of their file give no entry.
TEST_F(QuickAsmBreakpointsTest, EntriesAreTakenAgainFromTheMarksAfterARebuild) {
  list.take_from_marks({{"/src/lib.asm", {6}}}, kIncludes, address_of);
  list.take_from_marks({{"/src/lib.asm", {4}}, {"/src/io.asm", {2}}, {"/src/notes.asm", {1}}},
                       {"", "/src/lib.asm", "/src/io.asm"}, address_of);
  ASSERT_EQ(list.entries().size(), 2u);
  EXPECT_EQ(list.at_address(0x203), nullptr);  // the entry of a mark since taken away
  EXPECT_EQ(list.at_address(0x200)->path, "/src/lib.asm");
  EXPECT_EQ(list.at_address(0x300)->file, 2);

  // Rebuilt after a line was inserted above line 4 of lib.asm (the mark moved to line 5) and
  // with io.asm now included first.
  TrackingMap next;
  next.init();
  next.set(0x500, 1, 2, 7);  // io.asm line 2
  next.set(0x600, 2, 5, 9);  // lib.asm line 5
  list.take_from_marks({{"/src/lib.asm", {5, 40}}, {"/src/io.asm", {2}}}, {"", "/src/io.asm", "/src/lib.asm"},
                       lookup(next));
  ASSERT_EQ(list.entries().size(), 2u);
  EXPECT_EQ(list.at_address(0x200), nullptr);
  EXPECT_EQ(list.at_address(0x300), nullptr);
  EXPECT_EQ(list.at_address(0x600)->line, 5);
  EXPECT_EQ(list.at_address(0x600)->file, 2);
  EXPECT_EQ(list.at_address(0x500)->file, 1);
}

// lib.asm and LIB.asm are two files, each with breakpoints of its own; a file named through a
// link or ".." is the included file it leads to.
TEST_F(QuickAsmBreakpointsTest, FilesAreToldApartAsTheFileSystemDoes) {
  const QTemporaryDir dir;
  const QString lib = dir.filePath("lib.asm"), upper = dir.filePath("LIB.asm");
  for (const QString& name : {lib, upper}) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
  ASSERT_TRUE(QFile::link(lib, dir.filePath("link.asm")));
  const QStringList includes{"", upper, lib};
  struct Case {
    QString path;
    int32_t index;
  };
  const Case cases[] = {{lib, 2},
                        {upper, 1},
                        {dir.filePath("sub/../lib.asm"), 2},
                        {dir.filePath("link.asm"), 2},
                        {dir.filePath("Lib.asm"), 0},
                        {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(include_index_of(c.path, includes), c.index) << c.path.toStdString();

  list.take_from_marks({{lib, {2}}, {upper, {4}}}, {"", lib, upper}, address_of);
  ASSERT_EQ(list.entries().size(), 1u);  // LIB.asm, the second include, has no code at line 4
  EXPECT_EQ(list.entries()[0].path, lib);
  list.take_from_marks({{lib, {2}}, {upper, {2}}}, {"", lib, upper}, address_of);
  ASSERT_EQ(list.entries().size(), 2u);
  EXPECT_EQ(list.at_address(0x300)->path, upper);
  list.take_from_marks({{dir.filePath("link.asm"), {4}}}, {"", lib, upper}, address_of);
  ASSERT_EQ(list.entries().size(), 1u);  // the mark of the file opened through the link is lib.asm's
  EXPECT_EQ(list.entries()[0].file, 1);
  EXPECT_EQ(list.entries()[0].address, 0x200);
}

TEST(IncludeIndexOf, TheMainFileIsNoInclude) {
  const QStringList includes{"/src/main.asm", "/src/lib.asm"};
  EXPECT_EQ(include_index_of("/src/lib.asm", includes), 1);
  EXPECT_EQ(include_index_of("/src/main.asm", includes), 0);
  EXPECT_EQ(include_index_of("/src/x.asm", includes), 0);
}

}  // namespace
}  // namespace corvanta
