// The simulator's loader reads a compiled program back: the numbered source-line comments map
// code addresses to BASIC lines (included files too) and the #sim lines become directives.
#include <gtest/gtest.h>

#include <QString>

#include "compiler/tests/basic_program_fixture.h"
#include "mainwindow/basic_map_loader.h"

namespace corvanta::testing {
namespace {

using ListingReadback = BasicProgramTest;

TEST_F(ListingReadback, LinesAndDirectivesComeBackFromTheListing) {
  write("lib.bas", "#simio (7) = 9\r\nASM: nop\r\n");
  ASSERT_NE(compile("Dim count As Byte\r\n#sim (4000h) = 5\r\nASM: ld a,(count)\r\n#sim (4001h.2) = 1\r\n"
                    "Include \"lib.bas\"\r\n"),
            "")
      << host_.messages[0];
  ASSERT_EQ(assemble(), 0);
  BasicLineMap map;
  SimDirectives directives;
  const QString base = QString::fromStdString((folder_ / "prog").string());
  EXPECT_TRUE(loadbasicstepbystep(base + ".obj", base + ".bas", map, directives));
  ASSERT_EQ(map.basic_include_files.size(), 1u);
  EXPECT_EQ(map.basic_include_files[0].toStdString(), (folder_ / "lib.bas").string());

  // Code starts after the prologue: LD IX (4 bytes) and LD SP (3 bytes); lines without code
  // share the address of the next line that has some, and the last of them keeps it.
  EXPECT_EQ(map.line_at(0x0007), 3);
  EXPECT_EQ(map.line_at(0x000A), 2);  // ASM: nop, the second line of lib.bas
  EXPECT_EQ(map.basic_track_file[0x000A], 1);
  const std::vector<SimDirective> expected{
      {0x0007, 1, 0x4000, -1, 5}, {0x000A, 1, 0x4001, 2, 1}, {0x000A, 2, 7, -1, 9}};
  EXPECT_EQ(directives.entries(), expected);
  const ProgramRun run = run_program();
  EXPECT_TRUE(run.halted);
}

}  // namespace
}  // namespace corvanta::testing
