// The auto save's copies: their names, the tick that writes them, rotation and the text written.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "asmwindows/auto_save.h"
#include "asmwindows/source_names.h"

namespace corvanta {
namespace {

// Pins down how a copy gets its path, when AutoSaveRotation says one is due and which number it
// takes, and what lands on disk. Only an .asm ending, in either case, is dropped from the base
// name, so prog.z80 keeps its ending inside the copy's name.
TEST(AutoSaveTest, CopyNames) {
  EXPECT_EQ(autosave_copy_path("/src/", source_base_name("prog.asm"), 1, ".asm"), "/src/autosave/prog.autosave1.asm");
  EXPECT_EQ(autosave_copy_path("/src/", source_base_name("PROG.ASM"), 2, ".asm"), "/src/autosave/PROG.autosave2.asm");
  EXPECT_EQ(autosave_copy_path("/src/", source_base_name("UNTITLED"), 1, ".asm"),
            "/src/autosave/UNTITLED.autosave1.asm");
  EXPECT_EQ(autosave_copy_path("/src/", source_base_name("prog.z80"), 3, ".asm"),
            "/src/autosave/prog.z80.autosave3.asm");
}

TEST(AutoSaveTest, SavesOnTheTickThatReachesTheInterval) {
  AutoSaveRotation rotation;
  rotation.autosave_minutes = 10;
  int saves = 0, first = 0;
  for (int tick = 1; tick <= 80; ++tick) {
    if (rotation.tick()) {
      ++saves;
      if (first == 0) first = tick;
    }
  }
  // Four ticks count as one minute: 10 minutes is tick 40, and the count starts over after a save,
  // so tick 80 gives the second.
  EXPECT_EQ(first, 40);
  EXPECT_EQ(saves, 2);
  rotation.autosave_minutes = 0;  // stored outside the menu: never matches
  for (int tick = 0; tick < 500; ++tick) EXPECT_FALSE(rotation.tick());
}

TEST(AutoSaveTest, CopiesRotateAndRestartForANewName) {
  struct Case {
    int32_t copies;
    std::vector<int32_t> expected;
  };
  for (const Case& c : {Case{3, {1, 2, 3, 1, 2, 3, 1}}, Case{1, {1, 1, 1}}}) {
    AutoSaveRotation rotation;
    rotation.autosave_copies = c.copies;
    std::vector<int32_t> got;
    for (size_t i = 0; i < c.expected.size(); ++i) got.push_back(rotation.next_copy("prog"));
    EXPECT_EQ(got, c.expected);
  }
  AutoSaveRotation rotation;
  rotation.next_copy("prog");
  rotation.next_copy("prog");
  // Names compare by case, and only the latest one is remembered, so going back to "prog" starts
  // at 1 instead of 3.
  EXPECT_EQ(rotation.next_copy("PROG"), 1);
  EXPECT_EQ(rotation.next_copy("prog"), 1);
}

TEST(AutoSaveTest, WritesTheBytesAndReplacesALongerCopy) {
  QTemporaryDir dir;
  const QString path = autosave_copy_path(dir.path() + "/", "prog", 1, ".asm");
  ASSERT_TRUE(write_autosave_copy(path, "ld a,1 ; caf\xC3\xA9\r\nnop\r\nnop"));
  // The second text is shorter, so bytes left over from the first would show up in the comparison.
  ASSERT_TRUE(write_autosave_copy(path, "db \"\xC3\xA9\""));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("db \"\xC3\xA9\""));
}

}  // namespace
}  // namespace corvanta
