// The listing, object, HEX and copy files, and how failures to write them are reported.
#include <fstream>
#include <string_view>
#include <vector>

#include "assembler/code_image.h"
#include "assembler/listing_writer.h"
#include "assembler/output_guard.h"
#include "assembly_fixture.h"
#include "foundation/plain_text.h"

namespace corvanta {
namespace {

std::string golden(const std::string& name) {
  std::ifstream file(std::string(ASSEMBLER_TESTDATA_DIR) + "/golden/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class OutputFilesTest : public AssemblyTest {};

TEST_F(OutputFilesTest, GoldenListingObjectAndHexOfAProgramWithAnIncludeAndAnError) {
  write("golden.asm", golden("golden.asm"));
  write("print.inc", golden("print.inc"));
  host_.number_settings["Starting Address For OBJ Files Creation"] = 0x100;
  int32_t mode = 0;
  assembler_.assemble_file("golden.asm", mode);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(read("golden.lst"), golden("expected.lst"));
  EXPECT_EQ(read("golden.obj"), golden("expected.obj"));
  EXPECT_EQ(read("golden.hex"), golden("expected.hex"));
  ASSERT_EQ(assembler_.asm_error_list.entries.size(), 1u);
  const AsmErrorEntry& entry = assembler_.asm_error_list.entries[0];
  EXPECT_EQ(entry.line, 8);
  EXPECT_EQ(entry.listing_line, 22);
  EXPECT_EQ(entry.text,
            "Line 0008:     LD A,300          Error: Invalid argument of the instruction. "
            "'12Ch (300)' (-80-FFh (-128-255) value expected)");
}

TEST_F(OutputFilesTest, ListingColumnsForLongAndEmptyByteTexts) {
  std::string source = " NOP\r\n LD (IX+1),2\r\n DB 1,2,3,4,5\r\n";
  for (int i = 0; i < 12345; ++i) source += "\r\n";
  source += " RET ; last\r\n";
  assemble(source);
  const std::string listing = read("test.lst");
  EXPECT_NE(listing.find("\r\n0001   0000 00           NOP\r\n"), std::string::npos);
  EXPECT_NE(listing.find("\r\n0002   0001 DD 36 01 02  LD (IX+1),2\r\n"), std::string::npos);
  EXPECT_NE(listing.find("\r\n0003   0005 01 02 03 04  DB 1,2,3,4,5\r\n0003   0009 05          \r\n"),
            std::string::npos);
  EXPECT_NE(listing.find("\r\n2349   000A C9           RET ; last\r\n"), std::string::npos);
  EXPECT_TRUE(listing.ends_with("Number of errors = 0\r\n"));
}

// Every row the writer puts out, read back through the columns the readers of a listing use:
// a change of the written layout that the columns do not follow fails here.
TEST_F(OutputFilesTest, ListingRowsReadBackThroughTheSharedColumns) {
  write("part.inc", " NOP\r\n CALL 1234h\r\n");
  assemble(
      "; reader check\r\n ORG 4000h\r\nstart: LD (IX+1),2\r\n INCLUDE \"part.inc\"\r\n DB 1,2,3,4,5\r\n"
      " RET ; last\r\n");
  struct Row {
    std::string_view line_number, level, address, bytes, source;
  };
  const Row expected[] = {
      {"0001", "   ", "0000", "", "; reader check"},
      {"0002", "   ", "0000", "", " ORG 4000h"},
      {"0003", "   ", "4000", "DD 36 01 02", "start: LD (IX+1),2"},
      {"0004", "   ", "4004", "", " INCLUDE \"part.inc\""},
      {"0001", "+  ", "4004", "00", " NOP"},
      {"0002", "+  ", "4005", "CD 34 12", " CALL 1234h"},
      {"0005", "   ", "4008", "01 02 03 04", " DB 1,2,3,4,5"},
      {"0005", "   ", "400C", "05", ""},
      {"0006", "   ", "400D", "C9", " RET ; last"},
  };
  const std::string listing = read("test.lst");
  std::vector<std::string_view> rows;
  for (size_t at = 0, end; (end = listing.find("\r\n", at)) != std::string::npos; at = end + 2)
    rows.push_back(std::string_view(listing).substr(at, end - at));
  constexpr size_t header_rows = 4;
  ASSERT_EQ(rows.size(), header_rows + std::size(expected) + 1) << listing;
  for (size_t i = 0; i < std::size(expected); ++i) {
    const std::string_view row = rows[header_rows + i];
    const Row& want = expected[i];
    EXPECT_EQ(listing_column(row, kListingLineNumber), want.line_number) << row;
    EXPECT_EQ(listing_column(row, kListingLevelMarker), want.level) << row;
    EXPECT_EQ(listing_column(row, kListingAddress), want.address) << row;
    EXPECT_EQ(trim(listing_column(row, kListingOpcodes)), want.bytes) << row;
    EXPECT_EQ(listing_source_text(row), want.source) << row;
  }
}

TEST_F(OutputFilesTest, ANameWithoutAsmKeepsItsWholeTextAsTheBase) {
  write("prog.z80", " NOP\r\n");
  int32_t mode = kQuietMode;
  assembler_.assemble_file("prog.z80", mode);
  EXPECT_TRUE(exists("prog.z80.lst"));
  EXPECT_TRUE(exists("prog.z80.obj"));
}

TEST_F(OutputFilesTest, ObjectFileRunsFromTheStartAddressToTheHighestByte) {
  host_.number_settings["OBJ File Fill Value"] = 0xEE;
  EXPECT_EQ(assemble(" DB 1,2,3\r\n ORG 100h\r\n DB 4,5\r\n"), 0);
  const std::string object = read("test.obj");
  ASSERT_EQ(object.size(), 0x102u);
  EXPECT_EQ(static_cast<uint8_t>(object[3]), 0xEE);
  EXPECT_EQ(object.substr(0x100), "\x04\x05");
}

TEST_F(OutputFilesTest, HexLeavesOutOnlyRangesThatNoLineWrote) {
  // 16 bytes written with the fill value are code, and stay in the HEX file.
  EXPECT_EQ(assemble(" DB 1,2,3\r\n ORG 10h\r\n DS 16\r\n ORG 40h\r\n DB 6,7\r\n"), 0);
  EXPECT_EQ(read("test.hex"),
            ":1000000001020300000000000000000000000000EA\r\n"
            ":1000100000000000000000000000000000000000E0\r\n"
            ":020040000607B1\r\n"
            ":00000001FF\r\n");
}

TEST_F(OutputFilesTest, EmptyProgramGivesEmptyObjectAndOnlyTheEndRecord) {
  EXPECT_EQ(assemble("; nothing\r\n"), 0);
  EXPECT_EQ(read("test.obj"), "");
  EXPECT_EQ(read("test.hex"), ":00000001FF\r\n");
}

TEST_F(OutputFilesTest, HexIsLeftOutWhenSwitchedOff) {
  host_.text_settings["Generate HEX File Also"] = "OFF";
  assemble(" NOP\r\n");
  EXPECT_FALSE(exists("test.hex"));
}

TEST_F(OutputFilesTest, ObjectCopyUnderASafeExtension) {
  host_.number_settings["Generate OBJ File Copy"] = 1;
  host_.text_settings["Generate OBJ File Copy Extension"] = "rom";
  EXPECT_EQ(assemble(" LD A,1\r\n"), 0);
  EXPECT_EQ(read("test.rom"), read("test.obj"));
}

// A stored extension of a source or of another file the program writes (or no extension at all)
// is read as "bin": the copy never replaces the source, its include, the BASIC source it was
// compiled from or another output.
TEST_F(OutputFilesTest, AStoredCopyExtensionOfASourceOrAnOutputIsReadAsBin) {
  host_.number_settings["Generate OBJ File Copy"] = 1;
  const std::string source = " LD A,1\r\n INCLUDE \"test.inc\"\r\n";
  write("test.inc", " LD A,2\r\n");
  write("test.bas", "PRINT 1\r\n");
  for (const char* extension :
       {"asm", "ASM", "inc", "bas", "Bas", "lst", "obj", "hex", "log", "txt", "dat", "", "x/y", "a.b", "ab", "abcde"}) {
    std::filesystem::remove(folder_ / "test.bin");
    host_.text_settings["Generate OBJ File Copy Extension"] = extension;
    EXPECT_EQ(assemble(source), 0) << extension;
    EXPECT_EQ(read("test.asm"), source) << extension;
    EXPECT_EQ(read("test.inc"), " LD A,2\r\n") << extension;
    EXPECT_EQ(read("test.bas"), "PRINT 1\r\n") << extension;
    EXPECT_NE(read("test.lst").find("LD A,1"), std::string::npos) << extension;
    EXPECT_EQ(read("test.obj"), "\x3E\x01\x3E\x02") << extension;
    EXPECT_EQ(read("test.bin"), read("test.obj")) << extension;
  }
}

// A source without ".asm" is its own base: the copy under the source's extension goes beside it.
TEST_F(OutputFilesTest, ObjectCopyUnderTheExtensionOfASourceNotEndingInAsmGoesBesideIt) {
  host_.number_settings["Generate OBJ File Copy"] = 1;
  host_.text_settings["Generate OBJ File Copy Extension"] = "src";
  write("prog.src", " NOP\r\n");
  int32_t mode = kQuietMode;
  assembler_.assemble_file("prog.src", mode);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(read("prog.src"), " NOP\r\n");
  EXPECT_EQ(read("prog.src.src"), std::string(1, '\0'));
}

TEST(OutputGuard, AFileIsOneOfTheFilesByPathLetterCaseOrIdentity) {
  const std::filesystem::path folder = test_scratch_folder("corvanta_guard_");
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "prog.asm") << " NOP\r\n";
  const std::vector<std::filesystem::path> files{folder / "prog.asm", folder / "lib" / "a.inc"};
  EXPECT_TRUE(is_one_of_files(folder / "prog.asm", files));
  EXPECT_TRUE(is_one_of_files(folder / "PROG.ASM", files));
  EXPECT_TRUE(is_one_of_files(folder / "lib" / ".." / "prog.asm", files));
  EXPECT_TRUE(is_one_of_files(folder / "lib/A.INC", files));
  EXPECT_FALSE(is_one_of_files(folder / "prog.bin", files));
  EXPECT_FALSE(is_one_of_files(folder / "prog.asm.lst", files));
  std::filesystem::remove_all(folder);
}

TEST(OutputGuard, CopyExtensionsOfSourcesAndOutputsAreRefusedWithTheirReason) {
  for (const char* extension : {"asm", "INC", "bas", "lst", "obj", "Hex", "log", "txt", "dat"}) {
    EXPECT_NE(refused_copy_extension_reason(extension), "") << extension;
    EXPECT_EQ(copy_extension_from_setting(extension), "bin") << extension;
  }
  EXPECT_EQ(refused_copy_extension_reason("asm"),
            "ASM files are assembler sources, and a copy under that extension could replace one.");
  for (const char* extension : {"bin", "rom", "com", "z80", "tap1"}) {
    EXPECT_EQ(refused_copy_extension_reason(extension), "") << extension;
    EXPECT_EQ(copy_extension_from_setting(extension), extension) << extension;
  }
  EXPECT_EQ(copy_extension_from_setting("ROM"), "rom");
  for (const char* stored : {"", "ab", "abcde", "a.b", "x/y", "ab_c"})
    EXPECT_EQ(copy_extension_from_setting(stored), "bin");
}

TEST_F(OutputFilesTest, AFailedWriteIsReportedAndCounted) {
  std::filesystem::create_directories(folder_ / "test.obj" / "occupied");
  EXPECT_EQ(assemble(" NOP\r\n"), 1);
  const std::string text = assembler_error_list_text(assembler_.asm_error_list);
  EXPECT_NE(text.find("test.obj\" could not be written."), std::string::npos) << text;
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "test.obj"));
  EXPECT_FALSE(exists("test.obj.tmp~"));
}

TEST(IncludeLevelMarker, ThreeCharactersPerLevel) {
  EXPECT_EQ(include_level_marker(0), "   ");
  EXPECT_EQ(include_level_marker(1), "+  ");
  EXPECT_EQ(include_level_marker(2), "++ ");
  EXPECT_EQ(include_level_marker(7), "+++");
  EXPECT_EQ(include_level_marker(-1), "");
}

}  // namespace
}  // namespace corvanta
