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

// Runs the assembler on small sources and checks the files it leaves beside them: listing, object,
// HEX and an optional copy of the object file. A test sets options in host_, writes or passes a
// source, assembles it, then reads the outputs back and compares them as exact bytes, together
// with the error list and the notes the run leaves in assembler_. Reference texts are read in
// binary mode so that their line ends are compared unchanged; a reference that cannot be opened
// reads as an empty string. The later tests block an output to see how a failed write is reported,
// and call the output guard functions directly.
std::string golden(const std::string& name) {
  std::ifstream file(std::string(ASSEMBLER_TESTDATA_DIR) + "/golden/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Adds nothing to the shared fixture but a suite name. Googletest builds a new fixture object for
// each test, while a loop inside one test keeps its settings and files from one case to the next.
class OutputFilesTest : public AssemblyTest {};

TEST_F(OutputFilesTest, GoldenListingObjectAndHexOfAProgramWithAnIncludeAndAnError) {
  write("golden.asm", golden("golden.asm"));
  write("print.inc", golden("print.inc"));
  host_.number_settings["Starting Address For OBJ Files Creation"] = 0x100;
  // The argument works both ways: it goes in as the mode and comes back as the number of errors,
  // here 1 for the single bad LD A,300.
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
  // A row holds at most four bytes. The fifth byte of the DB goes to a second row with the same
  // line number, its own address (0005h + 4 = 0009h) and no source text.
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
  // An ORG row shows the address before the ORG takes effect, so 4000h first appears on the LD
  // row. Lines from the include restart at 0001 and carry a plus, then the main file's numbering
  // goes on at 0005. Addresses follow the byte counts: 4004h for the NOP, 4005h for the three
  // bytes of CALL, 4008h for the DB.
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
  // The rows are views into the listing string, so that string must stay alive and unchanged while
  // they are used.
  std::vector<std::string_view> rows;
  // Only text closed by a line end becomes a row; a last line without one would be dropped and the
  // row count below would fail.
  for (size_t at = 0, end; (end = listing.find("\r\n", at)) != std::string::npos; at = end + 2)
    rows.push_back(std::string_view(listing).substr(at, end - at));
  constexpr size_t header_rows = 4;
  // Four header rows, nine expected rows and the closing error count make 14. This has to stop the
  // test on a mismatch, because the loop below indexes rows without checking.
  ASSERT_EQ(rows.size(), header_rows + std::size(expected) + 1) << listing;
  for (size_t i = 0; i < std::size(expected); ++i) {
    const std::string_view row = rows[header_rows + i];
    const Row& want = expected[i];
    EXPECT_EQ(listing_column(row, kListingLineNumber), want.line_number) << row;
    EXPECT_EQ(listing_column(row, kListingLevelMarker), want.level) << row;
    EXPECT_EQ(listing_column(row, kListingAddress), want.address) << row;
    // The byte column is padded to a fixed width, so it is trimmed before comparing. The level
    // marker is compared with its spaces, since its width is part of the layout.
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
  // The last byte lies at 0101h and the file starts at address 0, which gives 102h bytes. The gap
  // from 0003h to 00FFh is filled with the configured value.
  ASSERT_EQ(object.size(), 0x102u);
  // Plain char may be signed, and 0xEE would then compare as a negative number without the cast.
  EXPECT_EQ(static_cast<uint8_t>(object[3]), 0xEE);
  EXPECT_EQ(object.substr(0x100), "\x04\x05");
}

// The starting address for OBJ files creation above the code wrote an OBJ file that left the code
// out, empty or cut, and the run said nothing of it. The files stay as the address asks; the run
// says where the code starts.
TEST_F(OutputFilesTest, CodeBelowTheStartAddressIsSaid) {
  // The first program fills 0000h to 0002h, all below 8, so its object file is empty. The second
  // loses its three low bytes and keeps the two at 0100h. In the fourth, ORG 80h is followed only
  // by an EQU, which writes no byte, so the code starts at 0100h and there is no note.
  const struct {
    int32_t start;
    const char* source;
    size_t object_size;
    const char* note;
  } cases[] = {
      {8, " LD A,5\r\n HALT\r\n", 0,
       "The code starts at 0000H, below the starting address for OBJ files creation, 0008H: the OBJ file holds "
       "none of it."},
      {0x100, " DB 1,2,3\r\n ORG 100h\r\n DB 4,5\r\n", 2,
       "The code starts at 0000H, below the starting address for OBJ files creation, 0100H: the OBJ file leaves "
       "out the code below 0100H."},
      {0x100, " ORG 100h\r\n DB 4,5\r\n", 2, ""},
      {0x100, " ORG 80h\r\nhere EQU 5\r\n ORG 100h\r\n DB here\r\n", 1, ""},
      {8, "; nothing\r\n", 0, ""},
  };
  for (const auto& c : cases) {
    host_.number_settings["Starting Address For OBJ Files Creation"] = c.start;
    // The note is information, not an error, so the error count stays 0 in each case.
    EXPECT_EQ(assemble(c.source), 0);
    EXPECT_EQ(read("test.obj").size(), c.object_size) << c.source;
    EXPECT_EQ(assembler_.obj_start_note, c.note) << c.source;
  }
}

TEST_F(OutputFilesTest, HexLeavesOutOnlyRangesThatNoLineWrote) {
  // 16 bytes written with the fill value are code, and stay in the HEX file.
  EXPECT_EQ(assemble(" DB 1,2,3\r\n ORG 10h\r\n DS 16\r\n ORG 40h\r\n DB 6,7\r\n"), 0);
  // Records hold up to 16 bytes. The gap from 0003h to 000Fh shares a record with written bytes
  // and goes out as zeros, while 0020h to 003Fh has no written byte and gets no record. The last
  // two digits bring the byte sum of a record to zero modulo 256: 10h + 1 + 2 + 3 = 16h, and 100h
  // - 16h = EAh.
  EXPECT_EQ(read("test.hex"),
            ":1000000001020300000000000000000000000000EA\r\n"
            ":1000100000000000000000000000000000000000E0\r\n"
            ":020040000607B1\r\n"
            ":00000001FF\r\n");
}

TEST_F(OutputFilesTest, EmptyProgramGivesEmptyObjectAndOnlyTheEndRecord) {
  EXPECT_EQ(assemble("; nothing\r\n"), 0);
  // With no byte written there is no highest address, so the object file exists but is empty
  // rather than holding one fill byte.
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

// A stored extension is used as stored. Under the extension of a source, or of a file the run
// reads or writes, no copy is written and the run says why; it is no error, every other output
// is whole. The source, its include and the BASIC source are never replaced.
TEST_F(OutputFilesTest, AStoredCopyExtensionIsUsedAsStoredAndNeverReplacesAFileOfTheRun) {
  host_.number_settings["Generate OBJ File Copy"] = 1;
  const std::string source = " LD A,1\r\n INCLUDE \"test.inc\"\r\n";
  write("test.inc", " LD A,2\r\n");
  write("test.bas", "PRINT 1\r\n");
  struct Case {
    const char* extension;
    const char* note;  // what the run says instead of writing the copy; "" when it writes it
  };
  // The full path depends on the scratch folder, so the table holds only the end of these notes
  // and this common beginning is checked separately.
  const std::string kept = "No OBJ file copy was written: it would have replaced \"" + (folder_ / "test.").string();
  // Three kinds of refusal are covered: extensions of source files, in any letter case; names the
  // run itself writes (lst, obj, hex); and extensions of the wrong form. An empty note means that
  // the copy must be written.
  const Case cases[] = {
      {"asm",
       "No OBJ file copy was written: ASM files are assembler sources, and a copy under that extension "
       "could replace one."},
      {"ASM", "No OBJ file copy was written: ASM files are assembler sources"},
      {"inc", "No OBJ file copy was written: INC files are assembler include files"},
      {"Bas", "No OBJ file copy was written: BAS files are BASIC sources"},
      {"lst", "lst\", which was kept."},
      {"obj", "obj\", which was kept."},
      {"hex", "hex\", which was kept."},
      {"log", ""},
      {"txt", ""},
      {"dat", ""},
      {"rom", ""},
      {"", "No OBJ file copy was written: its extension \"\" is not 3 or 4 letters or digits."},
      {"x/y", "No OBJ file copy was written: its extension \"x/y\" is not 3 or 4 letters or digits."},
      {"abcde", "is not 3 or 4 letters or digits."},
  };
  for (const Case& c : cases) {
    const std::string extension = to_lower(c.extension);
    // Clears the target first, so that a file found there afterwards can only be the copy this run
    // wrote. Removing a name that does not exist is no error.
    if (std::string(c.note).empty()) std::filesystem::remove(folder_ / ("test." + extension));
    host_.text_settings["Generate OBJ File Copy Extension"] = c.extension;
    EXPECT_EQ(assemble(source), 0) << c.extension;
    EXPECT_EQ(read("test.asm"), source) << c.extension;
    EXPECT_EQ(read("test.inc"), " LD A,2\r\n") << c.extension;
    EXPECT_EQ(read("test.bas"), "PRINT 1\r\n") << c.extension;
    EXPECT_NE(read("test.lst").find("LD A,1"), std::string::npos) << c.extension;
    // LD A,1 gives 3E 01 and the included LD A,2 gives 3E 02. The same four bytes appear in the
    // HEX check below as a record of length 04 at address 0000.
    EXPECT_EQ(read("test.obj"), "\x3E\x01\x3E\x02") << c.extension;
    EXPECT_NE(read("test.hex").find(":04000000"), std::string::npos) << c.extension;
    // A refused or mixed-case extension must remain in the settings exactly as the user stored it.
    EXPECT_EQ(host_.text_settings["Generate OBJ File Copy Extension"], c.extension);
    const std::string& note = assembler_.obj_copy_note;
    if (std::string(c.note).empty()) {
      EXPECT_EQ(note, "") << c.extension;
      EXPECT_EQ(read("test." + extension), read("test.obj")) << c.extension;
    } else {
      EXPECT_NE(note.find(c.note), std::string::npos) << c.extension << ": " << note;
      if (std::string(c.note).ends_with("which was kept.")) {
        EXPECT_TRUE(note.starts_with(kept)) << note;
      }
    }
  }
}

// A HEX copy is written while no HEX file is: nothing of the run has that name then.
TEST_F(OutputFilesTest, AHexCopyIsWrittenWhenTheHexFileIsSwitchedOffAndLeftOutWhenOn) {
  host_.number_settings["Generate OBJ File Copy"] = 1;
  host_.text_settings["Generate OBJ File Copy Extension"] = "hex";
  host_.text_settings["Generate HEX File Also"] = "OFF";
  EXPECT_EQ(assemble(" LD A,1\r\n"), 0);
  // The file now holds the raw object bytes, not HEX records, which shows that it is the copy.
  EXPECT_EQ(read("test.hex"), "\x3E\x01");
  EXPECT_EQ(assembler_.obj_copy_note, "");
  host_.text_settings["Generate HEX File Also"] = "ON";
  EXPECT_EQ(assemble(" LD A,1\r\n"), 0);
  // The same name now holds real records, so the HEX file has taken the place of the earlier raw
  // copy. The checksum follows from 02h + 3Eh + 01h = 41h and 100h - 41h = BFh.
  EXPECT_EQ(read("test.hex"), ":020000003E01BF\r\n:00000001FF\r\n");
  EXPECT_EQ(assembler_.obj_copy_note, "No OBJ file copy was written: it would have replaced \"" +
                                          (folder_ / "test.hex").string() + "\", which was kept.");
}

// A source without ".asm" is its own base; a copy under the source's own extension is left out
// as one under "asm" is, and one under another extension goes beside it.
TEST_F(OutputFilesTest, ObjectCopyOfASourceNotEndingInAsm) {
  host_.number_settings["Generate OBJ File Copy"] = 1;
  host_.text_settings["Generate OBJ File Copy Extension"] = "src";
  write("prog.src", " NOP\r\n");
  int32_t mode = kQuietMode;
  assembler_.assemble_file("prog.src", mode);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(read("prog.src"), " NOP\r\n");
  // The copy would have been named prog.src.src, which is not the source itself; it is refused for
  // its extension alone.
  EXPECT_FALSE(exists("prog.src.src"));
  EXPECT_EQ(assembler_.obj_copy_note,
            "No OBJ file copy was written: SRC is the extension of the open source, and a copy under it could "
            "replace a source.");
  host_.text_settings["Generate OBJ File Copy Extension"] = "rom";
  // The previous call left its error count in this variable, so the mode must be set again before
  // each run.
  mode = kQuietMode;
  assembler_.assemble_file("prog.src", mode);
  // NOP assembles to a single zero byte. The string is built by count because a literal "\0" would
  // convert to an empty string.
  EXPECT_EQ(read("prog.src.rom"), std::string(1, '\0'));
}

TEST(OutputGuard, AFileIsOneOfTheFilesByPathLetterCaseOrIdentity) {
  const std::filesystem::path folder = test_scratch_folder("corvanta_guard_");
  std::filesystem::create_directories(folder);
  // The temporary stream closes at the end of the statement, so the file is complete on disk
  // before it is compared.
  std::ofstream(folder / "prog.asm") << " NOP\r\n";
  // The second entry is never created, nor is its folder. A match on it must come from the path
  // text, and so must one through "lib/..", which the system cannot resolve while lib is missing.
  const std::vector<std::filesystem::path> files{folder / "prog.asm", folder / "lib" / "a.inc"};
  EXPECT_TRUE(is_one_of_files(folder / "prog.asm", files));
  EXPECT_TRUE(is_one_of_files(folder / "PROG.ASM", files));
  EXPECT_TRUE(is_one_of_files(folder / "lib" / ".." / "prog.asm", files));
  EXPECT_TRUE(is_one_of_files(folder / "lib/A.INC", files));
  EXPECT_FALSE(is_one_of_files(folder / "prog.bin", files));
  EXPECT_FALSE(is_one_of_files(folder / "prog.asm.lst", files));
  std::filesystem::remove_all(folder);
}

TEST(OutputGuard, OnlyCopyExtensionsOfSourcesAreRefusedWithTheirReason) {
  for (const char* extension : {"asm", "INC", "bas"}) {
    EXPECT_NE(refused_copy_extension_reason(extension), "") << extension;
    // Reading the setting only lowers its case; even a refused extension comes back, and the
    // refusal is a separate question.
    EXPECT_EQ(copy_extension_from_setting(extension), to_lower(extension)) << extension;
  }
  EXPECT_EQ(refused_copy_extension_reason("asm"),
            "ASM files are assembler sources, and a copy under that extension could replace one.");
  // The second argument is the open source's extension and is compared without regard to case. In
  // the list below, z80 is accepted when no source of that kind is open.
  EXPECT_EQ(refused_copy_extension_reason("z80", "Z80"),
            "Z80 is the extension of the open source, and a copy under it could replace a source.");
  // hex, lst and obj pass here because the extension alone does not rule them out. The tests above
  // show them refused only when the run writes a file of that very name.
  for (const char* extension : {"bin", "rom", "com", "z80", "tap1", "hex", "lst", "obj", "log", "txt", "dat"}) {
    EXPECT_EQ(refused_copy_extension_reason(extension), "") << extension;
    EXPECT_EQ(refused_copy_extension_reason(extension, "asm"), "") << extension;
    EXPECT_EQ(copy_extension_from_setting(extension), extension) << extension;
  }
  EXPECT_EQ(copy_extension_from_setting("ROM"), "rom");
  for (const char* form : {"bin", "B1N2", "hex"}) EXPECT_TRUE(is_copy_extension_form(form)) << form;
  // The form is 3 or 4 letters or digits: "ab" is too short, "abcde" too long, and "ab_c" has a
  // fitting length but a character outside the set.
  for (const char* form : {"", "ab", "abcde", "a.b", "x/y", "ab_c"}) EXPECT_FALSE(is_copy_extension_form(form)) << form;
}

TEST_F(OutputFilesTest, AFailedWriteIsReportedAndCounted) {
  // A folder with something in it cannot be opened as a file, replaced by a rename or removed as
  // an empty folder, so writing the object file is bound to fail. The checks below make sure that
  // the folder survives and no temporary file stays behind.
  std::filesystem::create_directories(folder_ / "test.obj" / "occupied");
  EXPECT_EQ(assemble(" NOP\r\n"), 1);
  const std::string text = assembler_error_list_text(assembler_.asm_error_list);
  EXPECT_NE(text.find("test.obj\" could not be written."), std::string::npos) << text;
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "test.obj"));
  EXPECT_FALSE(exists("test.obj.tmp~"));
}

// One output is blocked per case; the two lists say which of the others must exist afterwards and
// which must not.
struct BlockedOutputCase {
  const char* blocked;  // the output with a folder at its name
  std::vector<const char*> written;
  std::vector<const char*> left_out;
};

// The outputs are written in order, listing, object, HEX and copy, and none after one that fails;
// the listing counts the failure with the line's error. Before, the files after a failed one were
// still written (a HEX file beside no object file) and the listing said one error less.
TEST_F(OutputFilesTest, NoOutputAfterOneThatFailsAndTheListingCountsIt) {
  host_.number_settings["Generate OBJ File Copy"] = 1;
  const BlockedOutputCase cases[] = {
      {"test.lst", {}, {"test.obj", "test.hex", "test.bin"}},
      {"test.obj", {"test.lst"}, {"test.hex", "test.bin"}},
      {"test.hex", {"test.lst", "test.obj"}, {"test.bin"}},
      {"test.bin", {"test.lst", "test.obj", "test.hex"}, {}},
  };
  for (const BlockedOutputCase& c : cases) {
    // Removes the outputs of the previous case together with its blocking folder, which would
    // otherwise make a later case fail at the wrong file.
    for (const char* name : {"test.lst", "test.obj", "test.hex", "test.bin"})
      std::filesystem::remove_all(folder_ / name);
    std::filesystem::create_directories(folder_ / c.blocked / "occupied");
    // One error comes from LD A,300, which is out of range for a byte, and one from the blocked
    // output.
    EXPECT_EQ(assemble(" NOP\r\n LD A,300\r\n"), 2) << c.blocked;
    const std::string text = assembler_error_list_text(assembler_.asm_error_list);
    EXPECT_NE(text.find(std::string(c.blocked) + "\" could not be written."), std::string::npos) << text;
    for (const char* name : c.written)
      EXPECT_TRUE(std::filesystem::is_regular_file(folder_ / name)) << c.blocked << name;
    for (const char* name : c.left_out) EXPECT_FALSE(exists(name)) << c.blocked << name;
    // The listing comes first in the order, yet its last line must also count the failure of a
    // later file. When the listing itself is blocked there is none to read.
    if (std::string(c.blocked) != "test.lst") {
      EXPECT_TRUE(read("test.lst").ends_with("Number of errors = 2\r\n")) << c.blocked;
    }
  }
}

// The marker is three characters wide in total, with one plus per level padded by spaces. Deeper
// levels stop at three pluses, so level 7 looks like level 3 and the columns after it stay in
// place. A negative level gives an empty string, without padding.
TEST(IncludeLevelMarker, ThreeCharactersPerLevel) {
  EXPECT_EQ(include_level_marker(0), "   ");
  EXPECT_EQ(include_level_marker(1), "+  ");
  EXPECT_EQ(include_level_marker(2), "++ ");
  EXPECT_EQ(include_level_marker(7), "+++");
  EXPECT_EQ(include_level_marker(-1), "");
}

}  // namespace
}  // namespace corvanta
