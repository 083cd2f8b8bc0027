// The keyword table and its hand-over to editors, the report texts and the driver's reports.
#include <gtest/gtest.h>

#include <stdexcept>

#include "basic_program_fixture.h"
#include "compiler_core/basic_keywords.h"
#include "compiler_core/compile_reports.h"
#include "compiler_core/type_codes.h"
#include "foundation/source_quote.h"
#include "foundation/tests/full_disk.h"

namespace corvanta::testing {
namespace {

class RecordingEditor : public KeywordSink {
 public:
  std::vector<std::pair<std::string, int32_t>> words;
  void add_keyword(const std::string& word, int32_t keyword_class) override { words.emplace_back(word, keyword_class); }
};

class RecordingRebuildHost : public KeywordRebuildHost {
 public:
  RecordingEditor editor;
  bool window_open = false;
  int32_t mode = 0;
  std::vector<std::string> calls;
  KeywordSink* basic_window_editor() override { return window_open ? &editor : nullptr; }
  void rebuild_asm_keywords(int32_t state) override { calls.push_back("asm " + std::to_string(state)); }
  void enable_compiler_menus() override { calls.push_back("menus"); }
  bool auto_start_bas() override { return true; }
  void autostartload() override { calls.push_back("autostart"); }
  void process_events() override {}
  int32_t log_mode() override { return mode; }
};

TEST(BasicKeywords, TheBuiltInListInOrderWithItsClasses) {
  BasicKeywordTable table;
  ASSERT_EQ(table.basic_keyword_count(), 131);
  EXPECT_EQ(table.basic_keyword_words.front(), "Dim");
  EXPECT_EQ(table.basic_keyword_words.back(), "RAMEND");
  EXPECT_EQ(table.basic_keyword_classes[table.find_basic_keyword("True") - 1], 0);
  EXPECT_EQ(table.basic_keyword_classes[table.find_basic_keyword("Qt") - 1], 0);
  EXPECT_EQ(table.basic_keyword_classes[table.find_basic_keyword("Print") - 1], 1);
  EXPECT_EQ(table.find_basic_keyword("pRiNt"), table.find_basic_keyword("Print"));
  EXPECT_EQ(table.find_basic_keyword("Crc"), 0);
  ASSERT_NE(table.reserved_keyword("and"), nullptr);
  EXPECT_EQ(*table.reserved_keyword("and"), "And");
}

TEST(BasicKeywords, RebuildFollowsTheState) {
  BasicKeywordTable table;
  RecordingRebuildHost host;
  host.mode = 1;
  table.basic_keyword_state = kBasicKeywordsRebuild;
  host.window_open = true;
  table.rebuild_basic_keywords(host);
  EXPECT_EQ(table.basic_keyword_state, kBasicKeywordsBuilt);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"asm 2", "menus", "autostart"}));
  ASSERT_EQ(host.editor.words.size(), 131u);
  EXPECT_EQ(host.editor.words[24], std::make_pair(std::string("True"), 0));
  // The load log lists every accepted word and nothing refused.
  EXPECT_EQ(table.keyword_blocked_log.substr(0, 22), "keyword (main): Dim\r\nk");
  EXPECT_EQ(count_occurrences(table.keyword_blocked_log, "keyword (main): "), 131);
  EXPECT_EQ(count_occurrences(table.keyword_blocked_log, "blocked"), 0);

  host.calls.clear();
  host.editor.words.clear();
  table.rebuild_basic_keywords(host);  // built: only handed over again
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(host.editor.words.size(), 131u);
}

// The compiler refuses the words of the one table its host shares with the editors, so a word
// added there, or a table emptied there, shows in the next compile.
using SharedKeywordTable = BasicProgramTest;

TEST_F(SharedKeywordTable, TheCompilerReadsTheHostsTable) {
  host_.keywords.add_basic_keyword("Sprite", true, 1);
  EXPECT_EQ(compile("Dim sprite As Byte\r\n"), "");
  ASSERT_FALSE(host_.messages.empty());
  EXPECT_NE(host_.messages[0].find("Reserved system keyword 'Sprite' used for user element name."), std::string::npos);

  host_.keywords.reset_basic_keywords();
  EXPECT_NE(compile("Dim Sprite As Byte\r\n"), "");
}

TEST(TypeCodes, NamesCodesAndSizes) {
  EXPECT_EQ(type_code("Byte"), 12);
  EXPECT_EQ(type_code("UShort"), 12);
  EXPECT_EQ(type_code("Word"), 13);
  EXPECT_EQ(type_code("Boolean"), 1);
  EXPECT_EQ(type_code("integer"), 0);
  EXPECT_EQ(type_code_lower("integer"), 3);
  EXPECT_EQ(type_name(1), "Bit");
  EXPECT_EQ(type_name(10), "StrPtr");
  EXPECT_EQ(type_comment_prefix(10), "(uinteger) ");
  EXPECT_FALSE(is_as_type_clause("As  Integer"));
  EXPECT_TRUE(ends_with_as_type("Dim a, b As Word"));
  EXPECT_EQ(type_size(6, 16), 17);
  EXPECT_EQ(type_size(6, 32), 33);
  EXPECT_EQ(signed_type(14), 4);
}

TEST(Reports, RowsAbsorbLongTextsInTheNextColumn) {
  EXPECT_EQ(format_report_row(10, 10, 10, 10, "Name", "Type", "Address", "Scope"),
            "Name      Type      Address   Scope     ");
  EXPECT_EQ(format_report_row(10, 10, 10, 10, "twelve_chars", "Byte", "FEFFH", "global"),
            "twelve_chars Byte   FEFFH     global    ");
  EXPECT_EQ(count_occurrences("LD A,B LD", "LD"), 2);
  EXPECT_EQ(count_occurrences("aaa", "aa"), 1);
  EXPECT_EQ(count_occurrences("abc", ""), 0);
}

using ReportTest = BasicProgramTest;

TEST_F(ReportTest, UserVariablesAndInstructionUsage) {
  ASSERT_NE(compile("Dim count As Byte\r\nASM: ld a,(count)\r\nASM: reti\r\n"), "");
  EXPECT_EQ(user_variables_table(context_), "Name      Type      Address   Scope     \r\n" + std::string(45, '-') +
                                                "\r\ncount     UShort    FEFFH     global    \r\n");
  const std::string usage = instruction_usage_table(context_);
  // HALT, LD (3: IX, SP and the program's own), RET counting RETI, RETI.
  EXPECT_EQ(usage.substr(0, 29), "Total: 6 instructions used.\r\n");
  EXPECT_NE(usage.find("RETI           1"), std::string::npos);
  EXPECT_NE(usage.find("RET            1"), std::string::npos);
}

// A String passed by reference is the routine's variable; the Byte of its caller's length beside
// it is the compiler's.
TEST_F(ReportTest, UserVariablesLeaveOutTheCompilersLengthBytes) {
  ASSERT_NE(compile("Dim a As String\r\nCall f(a, a)\r\nEnd\r\nProc f(ByRef x As String, ByRefOut y As String)\r\n"
                    "x = y\r\nEnd Proc\r\n"),
            "");
  const std::string table = user_variables_table(context_);
  EXPECT_NE(table.find("\r\nx         StrPtr    "), std::string::npos) << table;
  EXPECT_NE(table.find("\r\ny         StrPtr    "), std::string::npos) << table;
  EXPECT_EQ(table.find("quillmoor"), std::string::npos) << table;
}

TEST_F(ReportTest, DriverReportsProgressTimeAndOutputName) {
  host_.number_settings["Execution Time Popup - Compiler"] = 1;
  const std::string result = compile("ASM: nop\r\n", "Demo.BAS");
  EXPECT_EQ(result,
            "The compilation process was successful.\r\nTotal 22 lines of assembler source generated.\r\n"
            "Output saved as " +
                (folder_ / "Demo.asm").string());
  EXPECT_TRUE(exists("Demo.asm"));
  ASSERT_EQ(host_.plain_messages.size(), 1u);
  EXPECT_EQ(host_.plain_messages[0].substr(0, 16), "Execution time: ");
  EXPECT_EQ(host_.status_texts.front(), "Compiling in progress...   5%");
  EXPECT_EQ(host_.status_texts.back(), "Compiling in progress...   100%");
  EXPECT_EQ(host_.status_texts.size(), 10u);
  EXPECT_NE(compile("ASM: nop\r\n", "prog.txt"), "");
  EXPECT_TRUE(exists("prog.txt.asm"));
}

TEST_F(ReportTest, AFirstRunFailureShowsOneMessageAndStopsAt50Percent) {
  EXPECT_EQ(compile("Dim 1x As Byte\r\n"), "");
  EXPECT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.status_texts,
            (std::vector<std::string>{"Compiling in progress...   5%", "Compiling in progress...   10%",
                                      "Compiling in progress...   50%", "Compiling in progress...   100%"}));
  EXPECT_FALSE(context_.compiling_flag);
}

// The file is written beside a temporary name: a failed write keeps the old file and says so.
TEST_F(ReportTest, AFailedWriteKeepsTheOldFileAndReportsNoSuccess) {
  write("prog.asm", "old listing");
  {
    FullDisk full;
    EXPECT_EQ(compile("ASM: nop\r\n"), "");
  }
  ASSERT_FALSE(host_.messages.empty());
  EXPECT_NE(host_.messages[0].find("could not be written"), std::string::npos);
  EXPECT_EQ(listing(), "old listing");
}

// The failure names no line, so the result itself must say it: a caller that looked at
// error_line alone would assemble and load the old file.
TEST_F(ReportTest, AFailedWriteIsAFailedResultAndDropsTheWarnings) {
  const std::string source = "Dim s As Short\r\nDim u As Byte\r\nDim f As Bit\r\nf = s < u\r\n";
  ASSERT_NE(compile(source), "");
  ASSERT_FALSE(context_.warnings_text.empty());
  EXPECT_TRUE(host_.warnings_box_enabled);
  const CompileResult result = [&] {
    FullDisk full;
    return compile_basic(context_, folder_, "prog.bas", source);
  }();
  EXPECT_FALSE(result.succeeded);
  EXPECT_EQ(result.report, "");
  EXPECT_EQ(context_.error_line, 0);
  EXPECT_EQ(context_.warnings_text, "");
  EXPECT_FALSE(host_.warnings_box_enabled);
}

// A host that fails when line 2's index warning turns Show Warnings on, as a fault of ours
// inside a compile would.
class ThrowingStoreHost : public MemoryCompilerHost {
 public:
  void save_setting_num(const SettingKey&, int32_t) override { throw std::runtime_error("store lost"); }
};

TEST_F(ReportTest, AnExceptionInsideACompileIsAnInternalErrorOfItsLine) {
  ThrowingStoreHost host;
  CompileContext context(host);
  const std::string source = "Dim a(10) As Integer\r\nASM: ld bc,VarAddr(a(12)) ' caf\xC3\xA9\r\n";
  EXPECT_THROW(compile_basic(context, folder_, "prog.bas", source), std::runtime_error);
  const CompileResult result = compile_basic_guarded(context, folder_, "prog.bas", source);
  EXPECT_FALSE(result.succeeded);
  EXPECT_FALSE(context.compiling_flag);
  EXPECT_EQ(context.error_line, 2);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0],
            "Internal error while compiling line 2: store lost\r\nASM: ld bc,VarAddr(a(12)) ' caf\xC3\xA9");
  EXPECT_FALSE(exists("prog.asm"));
  // The next compile starts afresh.
  MemoryCompilerHost fine;
  CompileContext next(fine);
  EXPECT_TRUE(compile_basic_guarded(next, folder_, "prog.bas", source).succeeded);
}

TEST_F(ReportTest, AnInternalErrorOnAVeryLongLineQuotesItsStart) {
  ThrowingStoreHost host;
  CompileContext context(host);
  const std::string comment(1 << 20, 'c');
  const CompileResult result = compile_basic_guarded(
      context, folder_, "prog.bas", "Dim a(10) As Integer\r\nASM: ld bc,VarAddr(a(12)) ' " + comment + "\r\n");
  EXPECT_FALSE(result.succeeded);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], "Internal error while compiling line 2: store lost\r\nASM: ld bc,VarAddr(a(12)) ' " +
                                  std::string(kQuotedLineLimit - 28, 'c') + "...");
}

// Messages show the line and its literals as typed (UTF-8), and so does the .asm; the program's
// bytes stay single.
TEST_F(ReportTest, MessagesShowTheSourceAsWritten) {
  for (const std::string literal : {"\"caf\xC3\xA9\"", "\"5 \xC2\xB5s\""}) {
    host_.messages.clear();
    EXPECT_EQ(compile("Dim i As Integer\r\ni = " + literal + "\r\n"), "");
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_EQ(host_.messages[0], "Error in line 2:\r\ni = " + literal + "\r\nArgument '" + literal +
                                     "' is not a valid Integer type constant.");
  }
  ASSERT_NE(compile("ASM: ld a,\"\xC3\xA9\"\r\n"), "");
  EXPECT_NE(listing().find("\tLD a,\"\xC3\xA9\"\r\n"), std::string::npos) << listing();
  ASSERT_EQ(assemble(), 0);
  EXPECT_NE(read("prog.obj").find("\x3E\xE9"), std::string::npos);
}

// A source handed over as bytes is read as the editors read its file: one lone code page byte
// (B5h, the micro sign) makes the whole file code page text, so the pair C2h B5h is two
// characters there; without it the pair is one UTF-8 micro sign.
TEST_F(ReportTest, MicroSignsAreReadAsTheirFilesEncoding) {
  ASSERT_NE(compile("' 5 \xB5s and 5 \xC2\xB5s\r\n"), "");
  EXPECT_NE(listing().find("; 1: ' 5 \xC2\xB5s and 5 \xC3\x82\xC2\xB5s\r\n"), std::string::npos) << listing();
  ASSERT_NE(compile("' 5 \xC2\xB5s\r\n"), "");
  EXPECT_NE(listing().find("; 1: ' 5 \xC2\xB5s\r\n"), std::string::npos) << listing();
}

}  // namespace
}  // namespace corvanta::testing
