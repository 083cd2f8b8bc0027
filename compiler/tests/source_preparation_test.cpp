// Source lines, comments, literals and includes, as the passes see them.
#include <gtest/gtest.h>

#include <chrono>

#include "basic_program_fixture.h"
#include "compiler_core/source_lines.h"
#include "foundation/included_files.h"
#include "foundation/plain_text.h"
#include "foundation/tests/odd_files.h"
#include "foundation/tests/thread_clock.h"

namespace corvanta::testing {
namespace {

struct SplitCase {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
};

class SplitSourceLines : public ::testing::TestWithParam<SplitCase> {};

// Every line break form ends a line: an LF-only or CR-only text is not one long line.
TEST_P(SplitSourceLines, EveryLineBreakEndsALine) {
  MemoryCompilerHost host;
  CompileState state(host);
  split_source_lines(state, GetParam().text);
  std::vector<std::string> lines;
  for (const SourceLine& line : state.source_lines) lines.push_back(line.xlinijafull);
  EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SplitSourceLines,
    ::testing::Values(SplitCase{"crlf", "a\r\nb\r\n", {"a", "b"}}, SplitCase{"lf", "a\nb\n", {"a", "b"}},
                      SplitCase{"lone_cr", "a\rb", {"a", "b"}}, SplitCase{"mixed", "a\r\n\nb\rc", {"a", "", "b", "c"}},
                      SplitCase{"no_final_break", "a\r\nlast", {"a", "last"}}, SplitCase{"empty", "", {""}},
                      SplitCase{"leading_blanks_and_tabs", " \t x = 1 \t", {"x = 1"}}),
    case_name<SplitCase>);

TEST(StatementText, CommentsEndTheStatementOutsideStringsOnly) {
  EXPECT_EQ(statement_text("x = 1 ' note"), "x = 1");
  EXPECT_EQ(statement_text("x = 1 // note"), "x = 1");
  EXPECT_EQ(statement_text("Print #1, \"it's // here\" ' gone"), "Print #1, \"it's // here\"");
  EXPECT_EQ(statement_text("\tPrint\t#1"), "Print #1");
}

TEST(Utf8ToText, EveryCharacterTakesItsCodePageByte) {
  EXPECT_EQ(utf8_to_text("\xC3\xA9t\xC3\xA9"), "\xE9t\xE9");    // é
  EXPECT_EQ(utf8_to_text("\xC2\xB5"), "\xB5");                  // micro sign
  EXPECT_EQ(utf8_to_text("\xE2\x82\xAC\xC5\x92"), "\x80\x8C");  // three- and two-byte forms: € and Œ
  // U+0100 has no byte, nor has a broken sequence: the compile refuses such literals before.
  EXPECT_EQ(utf8_to_text("\xC4\x80"), "?");
  EXPECT_EQ(utf8_to_text("\xC3("), "?(");
}

using LiteralTest = BasicProgramTest;

// The literal table after the first pass, and the texts a message shows.
TEST_F(LiteralTest, StringsAndSpecialWordsBecomePlaceholders) {
  compile("x = Qt + \"a'b\" + CrLf + Crc + Lf\r\n");
  ASSERT_EQ(host_.messages.size(), 1u);  // x is not declared: the assignment itself is refused
  const std::vector<std::string> expected{"\"", "a'b", "\r\n", "\n"};
  EXPECT_EQ(context_.literal_texts, expected);
  EXPECT_EQ(context_.line(1).xlinija, "x = #[1] + #[2] + #[3] + Crc + #[4]");
  EXPECT_EQ(restore_literals(context_, context_.line(1).xlinija), "x = Qt + \"a'b\" + CrLf + Crc + Lf");
  // The message shows the literals as written.
  EXPECT_NE(host_.messages[0].find("x = Qt + \"a'b\" + CrLf + Crc + Lf"), std::string::npos);
}

TEST_F(LiteralTest, OddQuotesAreRefused) {
  EXPECT_EQ(compile("Const A = \"x\"\r\nConst B = \"y\r\n"), "");
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0], "Error in line 2:\r\nConst B = \"y\r\nBad expression: Improper use of double quotes.");
  EXPECT_EQ(context_.error_line, 2);
}

using IncludeTest = BasicProgramTest;

TEST_F(IncludeTest, IncludedFilesFollowTheMainFileBehindBanners) {
  write("one.bas", "Dim a As Byte\n");  // LF only
  std::filesystem::create_directories(folder_ / "sub");
  write("sub/two.asm", " nop\r\n");
  ASSERT_NE(compile("Include \"one.bas\"\r\nIncludeASM \"sub\\two.asm\"\r\n"), "") << host_.messages[0];
  ASSERT_EQ(context_.include_count(), 2);
  // An included assembly file's lines are its lines: none is added after its last line end.
  EXPECT_EQ(context_.include_line_ends, (std::vector<int32_t>{2, 6, 10}));
  const std::string banner = "'" + std::string(50, '=');
  EXPECT_EQ(context_.line(3).xlinijafull, banner);
  EXPECT_EQ(context_.line(4).xlinijafull, "'INCLUDED FROM FILE: " + (folder_ / "one.bas").string());
  EXPECT_EQ(context_.line(6).xlinijafull, "Dim a As Byte");
  EXPECT_EQ(context_.line(10).xlinijafull, "ASM: nop");
  const std::string asm_text = listing();
  EXPECT_NE(asm_text.find("; 6: Dim a As Byte\r\n"), std::string::npos);
  EXPECT_NE(asm_text.find("; 10: ASM: nop\r\n\tNOP\r\n"), std::string::npos);
}

// Sources written where letter case does not matter: every part of the path is matched with
// case ignored when the path as written names no file.
TEST_F(IncludeTest, IncludedPathsInAnotherLetterCaseAreFound) {
  std::filesystem::create_directories(folder_ / "sub" / "Lib");
  write("sub/one.bas", "Dim a As Byte\r\n");
  write("sub/Lib/two.asm", " nop\r\n");
  ASSERT_NE(compile("Include \"SUB\\One.BAS\"\r\nIncludeASM \"Sub/lib/TWO.asm\"\r\n"), "") << host_.messages[0];
  ASSERT_EQ(context_.include_count(), 2);
  EXPECT_EQ(context_.include_paths[0], (folder_ / "sub" / "one.bas").string());
  EXPECT_EQ(context_.include_paths[1], (folder_ / "sub" / "Lib" / "two.asm").string());
  EXPECT_EQ(context_.line(6).xlinijafull, "Dim a As Byte");
  std::filesystem::create_directories(folder_ / "SUB");
  EXPECT_EQ(compile("Include \"Sub/one.bas\"\r\n"), "");
  ASSERT_FALSE(host_.messages.empty());
  EXPECT_NE(
      host_.messages.back().find("matches more than one folder when letter case is ignored: \"SUB\" and \"sub\"."),
      std::string::npos)
      << host_.messages.back();
}

// The system takes a name only up to a NUL byte: "a<NUL>b.bas" would include the file "a".
TEST_F(IncludeTest, ANameWithANulByteNamesNoFile) {
  write("a", "Dim y As Byte\r\n");
  EXPECT_EQ(compile(std::string("Include \"a\0b.bas\"\r\n", 19)), "");
  ASSERT_FALSE(host_.messages.empty());
  EXPECT_NE(host_.messages.back().find("Include file not found."), std::string::npos) << host_.messages.back();
  EXPECT_EQ(context_.include_count(), 0);
}

// Every letter, not ASCII alone, matches in either case: "ÄRGER" finds ärger/, "caf/é" Caf/É.
TEST_F(IncludeTest, LettersBeyondAsciiMatchInEitherCase) {
  std::filesystem::create_directories(folder_ / "\xC3\xA4rger");
  std::filesystem::create_directories(folder_ / "Caf");
  write("\xC3\xA4rger/x.asm", " nop\r\n");
  write("Caf/\xC3\x89.bas", "Dim a As Byte\r\n");
  ASSERT_NE(compile("Include \"caf/\xC3\xA9.bas\"\r\nIncludeASM \"\xC3\x84RGER/X.asm\"\r\n"), "") << host_.messages[0];
  ASSERT_EQ(context_.include_count(), 2);
  EXPECT_EQ(context_.include_paths[0], (folder_ / "Caf" / "\xC3\x89.bas").string());
  EXPECT_EQ(context_.include_paths[1], (folder_ / "\xC3\xA4rger" / "x.asm").string());
}

// An included file is read by the editors' test: Windows-1252 bytes that only look like UTF-8
// stay the characters the editor shows, and a UTF-8 file's characters reach the literals.
TEST_F(IncludeTest, IncludedFilesAreReadAsUtf8OrAsTheCodePage) {
  write("cp.bas", "Const A = \"\xC3\xA9\xC0\xA9\"\r\n");  // Ã©À© in the code page
  write("u8.bas",
        "\xEF\xBB\xBF"
        "Const B = \"\xC3\xA9\"\r\n");
  compile("Include \"cp.bas\"\r\nInclude \"u8.bas\"\r\n");
  EXPECT_EQ(context_.line(6).xlinijafull, "Const A = \"\xC3\x83\xC2\xA9\xC3\x80\xC2\xA9\"");
  EXPECT_EQ(context_.line(10).xlinijafull, "Const B = \"\xC3\xA9\"");
}

struct IncludeErrorCase {
  const char* name;
  std::string line;
  std::string message;
};

class IncludeErrors : public BasicProgramTest, public ::testing::WithParamInterface<IncludeErrorCase> {};

TEST_P(IncludeErrors, AreReportedOnTheIncludeLine) {
  write("x.bas", "");
  EXPECT_EQ(compile("'first\r\n" + GetParam().line + "\r\n"), "");
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0], "Error in line 2:\r\n" + GetParam().line + "\r\n" + GetParam().message);
  EXPECT_EQ(context_.error_line, 2);
  EXPECT_FALSE(exists("prog.asm"));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, IncludeErrors,
    ::testing::Values(
        IncludeErrorCase{"not_quoted", "Include x.bas", "Incorrect argument: 'x.bas'."},
        IncludeErrorCase{"blank_before_comma", "Include \"x.bas\" , \"x.bas\"", "Incorrect argument: '\"x.bas\" '."},
        IncludeErrorCase{"wrong_extension", "Include \"x.asm\"", "Include file must have .BAS extension."},
        IncludeErrorCase{"asm_extension", "IncludeASM \"x.bas\"", "Include file must have .ASM extension."},
        IncludeErrorCase{"missing", "Include \"none.bas\"", "Include file not found."}),
    case_name<IncludeErrorCase>);

// A named pipe hung the compile and a link to /dev/zero filled memory. Named in another letter
// case, each was said not to be found, as a missing file is.
TEST_F(IncludeTest, WhatIsNotARegularFileIsRefusedAtOnce) {
  OddFiles odd;
  for (const OddKind kind : all_odd_kinds) {
    if (kind == OddKind::device) continue;  // no name in the folder
    for (const bool assembly : {false, true}) {
      const std::string name = std::to_string(static_cast<int>(kind)) + (assembly ? ".asm" : ".bas");
      const std::filesystem::path path = odd.make(kind, folder_ / name);
      for (const std::string& written : {name, to_upper(name)}) {
        host_.messages.clear();
        const std::string line = (assembly ? "IncludeASM \"" : "Include \"") + written + "\"";
        EXPECT_TRUE(odd.returns_in_time([&] { compile(line + "\r\n"); })) << odd_kind_name(kind);
        ASSERT_EQ(host_.messages.size(), 1u);
        EXPECT_EQ(host_.messages[0],
                  "Error in line 1:\r\n" + line + "\r\nThe file \"" + path.string() + "\" is not a regular file.");
      }
    }
  }
}

// A hundred Include lines of one 20 MB file read it a hundred times in each run and made 2 GB of
// source; sixty lines of an 8 MB file compiled for minutes into an assembly file over 64 MB. The
// file is read once, and the line that takes the included text over 64 MB is refused.
TEST_F(IncludeTest, IncludedTextOverTheSourceLimitIsRefusedAtOnce) {
  std::string comments;
  while (comments.size() < (size_t{20} << 20)) comments += "' " + std::string(398, '-') + "\r\n";
  for (const std::string keyword : {"Include", "IncludeASM"}) {
    const std::string name = keyword == "Include" ? "big.bas" : "big.asm";
    write(name, comments);
    std::string program;
    for (int line = 0; line < 100; ++line) program += keyword + " \"" + name + "\"\r\n";
    host_.messages.clear();
    const ThreadClock clock = ThreadClock::of_this_thread();
    EXPECT_EQ(compile(program), "");
    // Well under a second, far below the minutes it took, in the thread's own time: a loaded
    // machine stretched it to eight seconds of the wall clock.
    EXPECT_LT(clock.elapsed(), std::chrono::seconds(10)) << keyword;
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_EQ(host_.messages[0],
              "Error in line 4:\r\n" + keyword + " \"" + name + "\"\r\nThe included files come to more than 64 MB.");
    EXPECT_FALSE(exists("prog.asm"));
  }
}

// Sixteen million empty lines between two statements compiled for a minute and a half into
// std::bad_alloc. The program, an included file and the included text in all are each held to
// the lines a source file may have; the message names the file, or the line that goes over.
TEST_F(IncludeTest, SourcesOfMoreLinesThanTheBoundAreRefused) {
  const std::string empty_lines(size_t{16} << 20, '\n');
  const auto too_many = [this](const std::string& name) {
    return "The file \"" + (folder_ / name).string() + "\" has more than 250,000 lines.";
  };
  EXPECT_EQ(compile("Dim x As Byte\r\n" + empty_lines + "x = 1\r\nEnd\r\n"), "");
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0], too_many("prog.bas"));
  EXPECT_EQ(context_.error_line, 0);
  EXPECT_FALSE(exists("prog.asm"));

  write("empty.bas", empty_lines);
  write("third.bas", std::string(100'000, '\n'));
  const struct {
    std::string program;
    std::string message;
  } cases[] = {
      {"Dim x As Byte\r\nInclude \"empty.bas\"\r\n",
       "Error in line 2:\r\nInclude \"empty.bas\"\r\n" + too_many("empty.bas")},
      {"Include \"third.bas\"\r\nInclude \"third.bas\"\r\nInclude \"third.bas\"\r\n",
       "Error in line 3:\r\nInclude \"third.bas\"\r\nThe included files come to more than 250,000 lines."},
  };
  for (const auto& c : cases) {
    host_.messages.clear();
    EXPECT_EQ(compile(c.program), "");
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_EQ(host_.messages[0], c.message);
    EXPECT_FALSE(exists("prog.asm"));
  }
}

// The editors' marks line of an included file is theirs: it is neither compiled nor counted, so
// that included files at the bound on lines, with marks set in them, still compile, as the
// assembler's INCLUDE takes them.
TEST_F(IncludeTest, TheEditorsMarksLineOfAnIncludedFileIsLeftOut) {
  const std::string marks = "\r\n'quillmoor_bookmarks_and_breakpoints_info:bookmarks=1;breakpoints=2";
  write("lib.bas", "Dim a As Byte" + marks);
  write("lib.asm", " nop" + marks);
  ASSERT_NE(compile("Include \"lib.bas\"\r\nIncludeASM \"lib.asm\"\r\n"), "") << host_.messages[0];
  EXPECT_EQ(context_.include_line_ends, (std::vector<int32_t>{2, 6, 10}));
  EXPECT_EQ(listing().find("quillmoor_bookmarks"), std::string::npos);

  // Two files of half the bound on lines each, with their marks: the marks lines would take them past it.
  const auto lines = [](const std::string& line, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += line + "\r\n";
    return text;
  };
  const size_t half = included_line_limit / 2;
  write("rest.asm", lines(";", half) + marks.substr(2));
  write("half.bas", lines("'", half) + marks.substr(2));
  const std::string program = "Include \"half.bas\"\r\nIncludeASM \"rest.asm\"\r\n";
  EXPECT_NE(compile(program), "") << host_.messages[0];
  write("half.bas", lines("'", half + 1) + marks.substr(2));
  EXPECT_EQ(compile(program), "");
  ASSERT_FALSE(host_.messages.empty());
  EXPECT_NE(host_.messages.back().find("The included files come to more than 250,000 lines."), std::string::npos);
}

TEST_F(IncludeTest, AnErrorInAnIncludedFileNamesItsOwnLineAndOpensIt) {
  write("lib.bas", "Dim a As Byte\r\nDim b As Byte\r\nDim 2x As Byte\r\n");
  EXPECT_EQ(compile("Include \"lib.bas\"\r\n"), "");
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0],
            "Error in included file lib.bas in line 3:\r\nDim 2x As Byte\r\nIncorrect variable name.\r\n'2x'");
  EXPECT_EQ(context_.error_line, 7);
  EXPECT_EQ(context_.error_line_include, 3);
  ASSERT_EQ(host_.opened_files.size(), 1u);
  EXPECT_EQ(host_.opened_files[0].path, (folder_ / "lib.bas").string());
  EXPECT_EQ(host_.opened_files[0].line, 3);
  EXPECT_EQ(host_.opened_files[0].editor, IncludedEditor::quick_basic);
}

// Each included file's lines lie between the ends of the one before and its own: an error in the
// middle one of three is its own, not its neighbours'.
TEST_F(IncludeTest, AnErrorAmongSeveralIncludedFilesNamesTheFileItIsIn) {
  write("first.bas", "Dim a As Byte\r\n");
  write("middle.bas", "Dim b As Byte\r\nDim 2x As Byte\r\n");
  write("last.bas", "Dim c As Byte\r\n");
  EXPECT_EQ(compile("Include \"first.bas\", \"middle.bas\"\r\nInclude \"last.bas\"\r\n"), "");
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_TRUE(host_.messages[0].starts_with("Error in included file middle.bas in line 2:\r\n")) << host_.messages[0];
  EXPECT_EQ(context_.error_line_include, 2);
  ASSERT_EQ(host_.opened_files.size(), 1u);
  EXPECT_EQ(host_.opened_files[0].path, (folder_ / "middle.bas").string());
}

TEST_F(IncludeTest, AnErrorInAnIncludedAssemblyFileOpensTheAssemblerEditor) {
  write("lib.asm", " nop\r\nagain:\r\nagain:\r\n");
  EXPECT_EQ(compile("IncludeASM \"lib.asm\"\r\n"), "");
  ASSERT_EQ(host_.opened_files.size(), 1u);
  EXPECT_EQ(host_.opened_files[0].line, 3);
  EXPECT_EQ(host_.opened_files[0].editor, IncludedEditor::quick_assembler);
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_TRUE(host_.messages[0].starts_with("Error in included file lib.asm in line 3:\r\n")) << host_.messages[0];
}

}  // namespace
}  // namespace corvanta::testing
