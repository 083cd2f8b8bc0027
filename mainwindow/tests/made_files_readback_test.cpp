// What the program makes of sources at their bounds, it reads back: a compiled program that the
// compiler says it wrote, the assembler assembles, and every reader of a listing takes the
// listing the assembler wrote. What would come to more than those readers take fails with its
// reason, before a success is said.
#include <gtest/gtest.h>

#include <QString>

#include "asmwindows/listing_tracking.h"
#include "assembler/error_list.h"
#include "compiler/tests/basic_program_fixture.h"
#include "debugging/breakpoints_listing.h"
#include "debugging/watch_listing_scan.h"
#include "foundation/editor/line_length_bound.h"
#include "foundation/input_file.h"
#include "foundation/text_lines.h"
#include "mainwindow/basic_map_loader.h"

namespace corvanta::testing {
namespace {

std::string repeated(const std::string& line, size_t times) {
  std::string text;
  text.reserve(line.size() * times);
  for (size_t i = 0; i < times; ++i) text += line;
  return text;
}

class MadeFilesReadback : public BasicProgramTest {
 protected:
  // The listing of <name>, as each of its readers takes it: read whole, then its rows.
  void expect_listing_read_back(const std::string& name, size_t rows, bool compiled) {
    const InputFile file = read_source_file(folder_ / (name + ".lst"));
    ASSERT_TRUE(file.ok()) << file.message;
    EXPECT_EQ(count_text_lines(file.bytes), rows);
    BreakpointsListing breakpoints;
    breakpoints.load_listing_text(file.bytes);
    EXPECT_EQ(static_cast<size_t>(breakpoints.listing_line_count()), rows);
    CodeTrackingMap tracking;
    EXPECT_TRUE(build_tracking_from_listing_text(file.bytes, tracking));
    if (!compiled) return;
    EXPECT_TRUE(listing_header_matches(file.bytes));
    BasicLineMap map;
    SimDirectives directives;
    QString refusal;
    const QString base = QString::fromStdString((folder_ / name).string());
    loadbasicstepbystep(base + ".obj", base + ".bas", map, directives, &refusal);
    EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
    EXPECT_GT(map.mapped_count, 0);
  }
};

// A comment line compiles to a line of its own: the program at the bound on lines comes to more.
TEST_F(MadeFilesReadback, AProgramAtTheBoundOnLinesBuildsAndItsListingLoads) {
  const std::string source = "Dim a As Byte\r\n" + repeated("' note\r\n", source_line_limit - 2) + "End\r\n";
  const std::string report = compile(source);
  ASSERT_FALSE(report.empty()) << host_.messages.front();
  const size_t program_lines = count_text_lines(listing());
  EXPECT_GT(program_lines, source_line_limit);
  ASSERT_EQ(assemble(), 0) << asm_host_.messages.size();
  // The heading rows and the count of errors beside a row for each line of the program.
  expect_listing_read_back("prog", program_lines + 5, true);
}

// Lines at the source's bound on a line's length, a comment and statements (one with its comment,
// one with a name that long), compile with and without debug comments to a program whose lines
// the editors open, as they open the lines of its listing; a longer line's comment is cut on a
// character, and an inline assembly line that its names' addresses make longer is refused.
class CompiledLineBound : public MadeFilesReadback {
 protected:
  // Whether every line of the file opens in the editors.
  bool editors_open(const std::string& name) {
    const std::string bytes = read(name);
    return first_too_long_line(bytes, longest_line_of(bytes)) == 0;
  }

  std::string ports() {
    std::string text;
    for (const auto& [port, byte] : run_program().port_writes) text += static_cast<char>(byte);
    return text;
  }
};

std::string line_of(const std::string& head, size_t length, char fill) {
  return head + std::string(length - head.size(), fill);
}

TEST_F(CompiledLineBound, LinesAtTheSourceBoundCompileToLinesTheEditorsOpen) {
  const std::string name = line_of("n", line_length_limit - std::string("Dim  As Byte").size(), 'n');
  const std::string source = "Dim x As Byte\r\n" + line_of("' ", line_length_limit, 'c') + "\r\n" +
                             line_of("x = 7 ' ", line_length_limit, 's') + "\r\nDim " + name + " As Byte\r\n" +
                             line_of(name + " = x + 1 ' ", line_length_limit, 'v') + "\r\nPrint 1, x, " + name +
                             "\r\nEnd\r\n";
  for (const int32_t debug_comments : {0, 1}) {
    SCOPED_TRACE(debug_comments);
    host_.number_settings["Print Debug Comment Lines in Compiler Listing"] = debug_comments;
    ASSERT_FALSE(compile(source).empty()) << host_.messages.front().substr(0, 300);
    EXPECT_NE(listing().find("; 2: " + line_of("' ", line_length_limit, 'c') + "\r\n"), std::string::npos);
    EXPECT_TRUE(editors_open("prog.asm"));
    ASSERT_EQ(assemble(), 0);
    EXPECT_TRUE(editors_open("prog.lst"));
    EXPECT_EQ(ports(), "78");
  }
}

TEST_F(CompiledLineBound, ALongerLinesCommentIsCutOnACharacter) {
  // "é" takes two bytes, the second where the line reaches the bound.
  const std::string copied = "; 1: " + line_of("' ", compiled_line_limit - 6, 'c');
  const std::string source = copied.substr(5) + "\xC3\xA9" + std::string(100'000, 'c') + "\r\nASM: nop ; " +
                             std::string(100'000, 'a') + "\r\nEnd\r\n";
  ASSERT_FALSE(compile(source).empty()) << host_.messages.front().substr(0, 300);
  EXPECT_NE(listing().find(copied + "\r\n"), std::string::npos);
  EXPECT_NE(listing().find("\tNOP ; " + std::string(compiled_line_limit - 7, 'a') + "\r\n"), std::string::npos);
  EXPECT_TRUE(editors_open("prog.asm"));
}

TEST_F(CompiledLineBound, AnInlineAssemblyLineThatGrowsPastItIsRefused) {
  std::string operands = "x";
  while (operands.size() + 2 < line_length_limit - 20) operands += ",x";
  const std::string line = "ASM: DB " + operands;
  EXPECT_EQ(compile("Dim x As Byte\r\n" + line + "\r\nEnd\r\n"), "");
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(error_text(host_.messages[0]), "Line too long: in the compiled program it comes to more than " +
                                               size_limit_text(compiled_line_limit) + ".");
}

// Every line of an included assembly file is compiled as itself beside its comment.
TEST_F(MadeFilesReadback, AnIncludedAssemblyFileAtTheBoundBuildsAndItsListingLoads) {
  write("big.asm", repeated("; note\r\n", source_line_limit));
  ASSERT_FALSE(compile("IncludeASM \"big.asm\"\r\nEnd\r\n").empty()) << host_.messages.back();
  const size_t program_lines = count_text_lines(listing());
  EXPECT_GT(program_lines, 2 * source_line_limit);
  ASSERT_EQ(assemble(), 0);
  expect_listing_read_back("prog", program_lines + 5, true);
}

// An instruction of many bytes takes a row for each four of them.
TEST_F(MadeFilesReadback, ASourceWhoseCodeTakesRowsOfItsOwnBuildsAndItsListingLoads) {
  write("rows.asm", repeated(" DS 60\r\n", 1000) + repeated("; note\r\n", 240000));
  ASSERT_EQ(assemble("rows"), 0);
  // The heading rows, fifteen rows for each DS line and one for each comment, the count of errors.
  expect_listing_read_back("rows", 4 + 1000 * 15 + 240000 + 1, false);
}

// Code that ORG places over itself again and again makes rows without end from a few lines.
TEST_F(MadeFilesReadback, AListingThatWouldComeToMoreThanItsReadersTakeIsNotWritten) {
  write("over.lst", "an earlier listing");
  write("over.asm", repeated(" ORG 0\r\n DS 0FFFFh\r\n", listing_line_limit / 0x4000 + 1));
  Assembler assembler(asm_host_);
  int32_t mode = kQuietMode;
  assembler.assemble_file("over.asm", mode);
  EXPECT_EQ(mode, 1);
  ASSERT_EQ(assembler.asm_error_list.entries.size(), 1u);
  EXPECT_EQ(assembler.asm_error_list.entries[0].text,
            "The listing comes to more than " + line_limit_text(listing_line_limit) + ".");
  EXPECT_FALSE(exists("over.lst"));
  EXPECT_FALSE(exists("over.obj"));
}

// Statements of two instructions and an included assembly file's lines, each beside its comment,
// come to more than a compiled program's bound: the compile fails and says why.
TEST_F(MadeFilesReadback, AProgramThatWouldComeToMoreThanItsReadersTakeFailsToCompile) {
  write("big.asm", repeated(" nop\r\n", source_line_limit));
  const std::string source =
      "Dim a As Byte\r\nIncludeASM \"big.asm\"\r\n" + repeated("a = 1\r\n", source_line_limit - 3) + "End\r\n";
  EXPECT_EQ(compile(source), "");
  ASSERT_FALSE(host_.messages.empty());
  EXPECT_NE(host_.messages.back().find("The compiled program comes to more than " +
                                       line_limit_text(compiled_program_line_limit) + "."),
            std::string::npos)
      << host_.messages.back();
  EXPECT_FALSE(exists("prog.asm"));
}

}  // namespace
}  // namespace corvanta::testing
