// Output names from a source name and the output options, the OBJ copy's extensions, and the
// outputs of an earlier build that may be deleted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "asmwindows/source_names.h"
#include "asmwindows/stale_outputs.h"
#include "foundation/tests/test_scratch_folder.h"

namespace corvanta {
namespace {

TEST(SourceNamesTest, BaseAndSaveNames) {
  EXPECT_EQ(source_base_name("prog.ASM"), "prog");
  EXPECT_EQ(source_base_name("prog.z80"), "prog.z80");
  EXPECT_EQ(asm_save_name("demo.ASM"), "demo.asm");
  EXPECT_EQ(asm_save_name("demo"), "demo.asm");
  EXPECT_TRUE(refused_source_extension("/x/prog.LST"));
  EXPECT_TRUE(refused_source_extension("/x/prog.hex"));
  EXPECT_FALSE(refused_source_extension("/x/prog.inc"));
}

TEST(SourceNamesTest, OutputNamesFollowTheOptions) {
  EXPECT_EQ(assembler_output_names("prog", true, true, "bin"),
            (QStringList{"prog.lst", "prog.obj", "prog.hex", "prog.bin"}));
  EXPECT_EQ(assembler_output_names("prog.z80", false, false, "bin"), (QStringList{"prog.z80.lst", "prog.z80.obj"}));
  // A copy under a source's extension, or one not of the copy's form, is never made, so no file
  // of that name is stale; a copy under an output's name is that output.
  for (const char* extension : {"asm", "inc", "bas", "lst", "obj", "x/y", ""}) {
    EXPECT_EQ(assembler_output_names("prog", false, true, extension), (QStringList{"prog.lst", "prog.obj"}));
  }
  EXPECT_EQ(assembler_output_names("prog", true, true, "hex"), (QStringList{"prog.lst", "prog.obj", "prog.hex"}));
  EXPECT_EQ(assembler_output_names("prog", false, true, "hex"), (QStringList{"prog.lst", "prog.obj", "prog.hex"}));
  EXPECT_EQ(assembler_output_names("prog", false, true, "txt"), (QStringList{"prog.lst", "prog.obj", "prog.txt"}));
}

TEST(StaleOutputsTest, TheSourceAndItsIncludesAreNeverDeleted) {
  const std::filesystem::path folder = test_scratch_folder("corvanta_stale_");
  std::filesystem::create_directories(folder);
  for (const char* name : {"prog.lst", "prog.obj", "prog.asm", "prog.inc", "keep.bin"})
    std::ofstream(folder / name) << "x";
  const QString base = QString::fromStdString(folder.string()) + "/";
  delete_stale_outputs(base, {"prog.lst", "prog.obj", "prog.hex", "prog.asm", "prog.INC"},
                       {base + "prog.asm", base + "prog.inc"});
  EXPECT_FALSE(std::filesystem::exists(folder / "prog.lst"));
  EXPECT_FALSE(std::filesystem::exists(folder / "prog.obj"));
  EXPECT_TRUE(std::filesystem::exists(folder / "prog.asm"));
  EXPECT_TRUE(std::filesystem::exists(folder / "prog.inc"));
  EXPECT_TRUE(std::filesystem::exists(folder / "keep.bin"));
  std::filesystem::remove_all(folder);
}

TEST(SourceNamesTest, ObjCopyExtensions) {
  struct Case {
    const char* answer;
    const char* extension;
    bool valid;
  };
  for (const Case& c :
       {Case{".HEX", "hex", true}, Case{"com", "com", true}, Case{"b1n2", "b1n2", true}, Case{"a.b", "a.b", false},
        Case{"ab", "ab", false}, Case{"abcde", "abcde", false}, Case{"ab_c", "ab_c", false}, Case{"", "", false},
        // The Kelvin sign is no 'k', though Unicode's lower case makes it one.
        Case{"\u212Aom", "\u212Aom", false}}) {
    const QString extension = obj_copy_extension_text(c.answer);
    EXPECT_EQ(extension.toStdString(), c.extension);
    EXPECT_EQ(valid_obj_copy_extension(extension), c.valid) << c.answer;
  }
}

TEST(SourceNamesTest, FillValuesAndStartAddresses) {
  EXPECT_EQ(fill_value_text("f"), "0F");
  EXPECT_EQ(parse_fill_value(fill_value_text("f")), 15);
  EXPECT_EQ(parse_fill_value(fill_value_text("ff")), 255);
  EXPECT_EQ(parse_fill_value(fill_value_text("100")), std::nullopt);
  EXPECT_EQ(parse_fill_value(fill_value_text("g")), std::nullopt);
  EXPECT_EQ(parse_start_address("8"), 8);
  EXPECT_EQ(parse_start_address("c000"), 0xC000);
  EXPECT_EQ(parse_start_address("12345"), std::nullopt);
  EXPECT_EQ(parse_start_address("xyz"), std::nullopt);
  // The ligature U+FB00 is no pair of hex digits, though Unicode capitals make it "FF".
  EXPECT_EQ(parse_fill_value(fill_value_text(QString::fromUtf8("\uFB00"))), std::nullopt);
}

}  // namespace
}  // namespace corvanta
