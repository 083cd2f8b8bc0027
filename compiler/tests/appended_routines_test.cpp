// The library routines held as BASIC source: HexStr, DecFromHex and the StrVal family run
// (assigned, printed, compared and passed on, with static and with dynamic temporaries), the
// listing holds each requested routine once between its markers with numbered labels and its
// variables in the shared work block, and an error inside one names the library line.
#include <algorithm>
#include <regex>
#include <span>
#include <vector>

#include "basic_program_fixture.h"
#include "codegen/runtime_library.h"
#include "codegen/tests/stack_walk.h"
#include "compiler_core/compile_errors.h"
#include "foundation/number_texts.h"
#include "program_cases.h"

namespace corvanta::testing {
namespace {

const RunCase kAssignments[] = {
    {"HexStrOfZero", "Dim s As String\nDim w As Word\nw = 0\ns = HexStr(w)\nPrint 1, s", "0000"},
    {"HexStrOfAConstant", "Dim s As String\ns = HexStr(48879)\nPrint 1, s", "BEEF"},
    {"HexStrInAnExpression", "Dim s As String\nDim w As Word\nw = 4660\ns = \"<\" + HexStr(w) + \">\"\nPrint 1, s",
     "<1234>"},
    {"DecFromHexOfLowerCase", "Dim s As String\nDim w As Word\ns = \"ff\"\nw = DecFromHex(s)\nPrint 1, w", "255"},
    {"DecFromHexOfFourDigits", "Dim s As String\nDim w As Word\ns = \"C0DE\"\nw = DecFromHex(s)\nPrint 1, w", "49374"},
    {"StrValWOfFiveDigits", "Dim s As String\nDim w As Word\ns = \"65535\"\nw = StrValW(s)\nPrint 1, w", "65535"},
    {"StrValBAndStrValWShareTheRoutine",
     "Dim s As String\nDim w As Word\nDim b As Byte\ns = \"42\"\nw = StrValW(s)\nb = StrValB(s)\nPrint 1, w, \" \", "
     "b",
     "42 42"},
    {"StrValLOfTheLargestULong", "Dim s As String\nDim l As ULong\ns = \"4294967295\"\nl = StrValL(s)\nPrint 1, l",
     "4294967295"},
    {"StrValSOfANegativeValue", "Dim s As String\nDim x As Single\ns = \"-1.5\"\nx = StrValS(s)\nPrint 1, x", "-1.500"},
    {"StrValSWithoutIntegerDigits", "Dim s As String\nDim x As Single\ns = \".5\"\nx = StrValS(s)\nPrint 1, x",
     "0.500"},
    {"StrValSWithoutAPoint", "Dim s As String\nDim x As Single\ns = \"25\"\nx = StrValS(s)\nPrint 1, x", "25.000"},
    {"EveryRoutineInOneProgram",
     "Dim s As String\nDim w As Word\nDim l As ULong\nDim x As Single\ns = \"12\"\nw = DecFromHex(s)\n"
     "Print 1, w, \" \"\nw = StrValW(s)\nPrint 1, w, \" \"\nl = StrValL(s)\nPrint 1, l, \" \"\nx = StrValS(s)\n"
     "Print 1, x, \" \"\ns = HexStr(w)\nPrint 1, s",
     "18 12 12 12.000 000C"},
};

// Each function straight inside Print, a condition and the argument of another call, where its
// result lives in a temporary of the statement.
const RunCase kPlacements[] = {
    {"HexStrInPrint", "Dim w As Word\nw = 10\nPrint 1, HexStr(w)", "000A"},
    {"DecFromHexInPrint", "Dim s As String\ns = \"ff\"\nPrint 1, DecFromHex(s)", "255"},
    {"StrValBInPrint", "Dim s As String\ns = \"200\"\nPrint 1, StrValB(s)", "200"},
    {"StrValWInPrint", "Dim s As String\ns = \"123\"\nPrint 1, StrValW(s)", "123"},
    {"StrValLInPrint", "Dim s As String\ns = \"4000000000\"\nPrint 1, StrValL(s)", "4000000000"},
    {"StrValSInPrint", "Dim s As String\ns = \"-2.25\"\nPrint 1, StrValS(s)", "-2.250"},
    {"HexStrInACondition",
     "Dim w As Word\nw = 48879\nIf HexStr(w) = \"BEEF\" Then Print 1, \"=\"\nIf HexStr(w) = \"BEEE\" Then Print 1, "
     "\"!\"",
     "="},
    {"DecFromHexInACondition",
     "Dim s As String\ns = \"1F\"\nIf DecFromHex(s) = 31 Then Print 1, \"=\"\nIf DecFromHex(s) = 30 Then Print 1, "
     "\"!\"",
     "="},
    {"StrValBInACondition",
     "Dim s As String\ns = \"7\"\nIf StrValB(s) = 7 Then Print 1, \"=\"\nIf StrValB(s) = 8 Then Print 1, \"!\"", "="},
    {"StrValWInACondition",
     "Dim s As String\ns = \"123\"\nIf StrValW(s) = 123 Then Print 1, \"=\"\nIf StrValW(s) = 124 Then Print 1, \"!\"",
     "="},
    {"StrValLInACondition",
     "Dim s As String\ns = \"123456\"\nIf StrValL(s) > 100000 Then Print 1, \">\"\nIf StrValL(s) > 200000 Then "
     "Print 1, \"!\"",
     ">"},
    {"StrValSInACondition",
     "Dim s As String\ns = \"2.5\"\nIf StrValS(s) > 1.5 Then Print 1, \">\"\nIf StrValS(s) > 3.5 Then Print 1, \"!\"",
     ">"},
    {"StrValWInASum", "Dim s As String\nDim w As Word\ns = \"41\"\nw = StrValW(s) + 1\nPrint 1, w", "42"},
    {"HexStrAsAnArgument", "Dim w As Word\nw = 4660\nPrint 1, LeftStr(HexStr(w), 2)", "12"},
    {"DecFromHexAsAnArgument", "Dim s As String\ns = \"41\"\nPrint 1, Chr(DecFromHex(s))", "A"},
    {"StrValBAsAnArgument", "Dim s As String\ns = \"66\"\nPrint 1, Chr(StrValB(s))", "B"},
    {"StrValWAsAnArgument", "Dim s As String\ns = \"255\"\nPrint 1, HexStr(StrValW(s))", "00FF"},
    {"StrValLAsAnArgument", "Dim s As String\ns = \"3\"\nPrint 1, FillStr(42, StrValL(s))", "***"},
    {"StrValSAsAnArgument", "Dim s As String\ns = \"2.25\"\nPrint 1, Sqr(StrValS(s))", "1.500"},
};

// Every case as it stands and again with dynamic temporaries, which give their variables back
// after each statement while the library routines' own variables must stay found.
std::vector<RunCase> with_dynamic_temporaries(std::initializer_list<std::span<const RunCase>> tables) {
  std::vector<RunCase> cases;
  for (const std::span<const RunCase> table : tables) cases.insert(cases.end(), table.begin(), table.end());
  const size_t plain = cases.size();
  for (size_t i = 0; i < plain; ++i) {
    RunCase dynamic = cases[i];
    dynamic.name += "WithDynamicTemporaries";
    dynamic.settings["Dynamic Temporary Variables Management"] = 1;
    cases.push_back(std::move(dynamic));
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(AppendedRoutines, ExpressionRuns,
                         ::testing::ValuesIn(with_dynamic_temporaries({kAssignments, kPlacements})),
                         case_name<RunCase>);

const ErrorCase kAppendedRoutinesErrors[] = {
    {"StrValWWithShortStrings", "#define STRING_MAX_LENGTH = 9\nDim s As String\nDim w As Word\nw = StrValW(s)",
     "STRING_MAX_LENGTH parameter should be at least 10 to use StrValW function."},
    {"StrValSWithShortStrings", "#define STRING_MAX_LENGTH = 8\nDim s As String\nDim x As Single\nx = StrValS(s)",
     "STRING_MAX_LENGTH parameter should be at least 10 to use StrValS function."},
};

INSTANTIATE_TEST_SUITE_P(AppendedRoutinesErrors, ExpressionErrors, ::testing::ValuesIn(kAppendedRoutinesErrors),
                         case_name<ErrorCase>);

// The listing from the end of the user code to the run-time routines, TABs removed.
std::string appended_part(const std::string& listing) {
  const size_t start = listing.find("HALT\r\n") + 6;
  std::string part = listing.substr(start, listing.find("; APPEND CODE END.\r\n", listing.rfind("BEGIN")) - start);
  part.erase(std::remove(part.begin(), part.end(), '\t'), part.end());
  return part;
}

class AppendedListing : public BasicProgramTest {
 protected:
  // The address of the work block of that many bytes as its debug comment line gives it, 0
  // when there is none.
  int32_t work_block_address(int32_t bytes) {
    std::smatch m;
    const std::string text = listing();
    const std::regex line(
        ";       system reserve declaration; address: 0([0-9A-F]{4})H; length: " + std::to_string(bytes) + "\r\n");
    return std::regex_search(text, m, line) ? std::stoi(m[1].str(), nullptr, 16) : 0;
  }
  void SetUp() override {
    BasicProgramTest::SetUp();
    host_.number_settings["Optimize Variables"] = 0;
  }
  std::string compiled_part(const std::string& program) {
    EXPECT_FALSE(compile(crlf_lines(program)).empty()) << (host_.messages.empty() ? "" : host_.messages.front());
    return appended_part(listing());
  }
};

TEST_F(AppendedListing, HexStrAloneIsAppendedWithItsLabels) {
  const std::string part = compiled_part("Dim s As String\ns = HexStr(48879)");
  EXPECT_EQ(part.substr(0, part.find("\r\n")), "; APPEND CODE BEGIN: _routine_str_hexstr_");
  for (const char* line : {"_append_lab_0001:", "_append_lab_0002:", "_append_lab_0003:", "CALL _append_lab_0003"})
    EXPECT_NE(part.find(std::string("\r\n") + line + "\r\n"), std::string::npos) << line << "\r\n" << part;
  EXPECT_EQ(part.find("_append_lab_0004"), std::string::npos);
  EXPECT_EQ(part.find("str_decfromhex"), std::string::npos);
  // The user line calls the routine's entry.
  EXPECT_NE(instruction_lines(listing(), 2).find("CALL _append_lab_0001|"), std::string::npos);
  // The protection markers of the library code, empty here, are dropped from the listing.
  EXPECT_EQ(listing().find(";crypt_start\r\n;crypt_stop"), std::string::npos);
}

TEST_F(AppendedListing, RoutinesFollowInTheirOrderWithRunningLabels) {
  const std::string part = compiled_part(
      "Dim s As String\nDim w As Word\nDim b As Byte\nw = DecFromHex(s)\ns = HexStr(w)\nb = StrValB(s)\nw = "
      "StrValW(s)");
  const size_t hex = part.find("; APPEND CODE BEGIN: _routine_str_hexstr_");
  const size_t dec = part.find("; APPEND CODE BEGIN: _routine_str_decfromhex_");
  const size_t valw = part.find("; APPEND CODE BEGIN: _routine_str_valw_");
  ASSERT_NE(valw, std::string::npos) << part;
  EXPECT_LT(hex, dec);
  EXPECT_LT(dec, valw);
  EXPECT_EQ(part.find("; APPEND CODE BEGIN: _routine_str_valw_", valw + 1), std::string::npos)
      << "str_valw appended twice";
  // DecFromHex's entry is the first label after HexStr's three.
  EXPECT_NE(part.find("\r\n_append_lab_0004:\r\n", dec), std::string::npos);
  EXPECT_NE(instruction_lines(listing(), 4).find("CALL _append_lab_0004|"), std::string::npos);
}

// The Dim lines of a routine place its variables one after the other in the work block.
TEST_F(AppendedListing, DebugCommentsDeclareTheWorkBlockVariables) {
  host_.number_settings["Print Debug Comment Lines in Compiler Listing"] = 1;
  const std::string part = compiled_part("Dim s As String\ns = HexStr(10)");
  const int32_t block = work_block_address(11);
  ASSERT_GT(block, 0) << listing();
  const std::string scope = "; scope: _routine_str_hexstr_\r\n";
  const std::string expected =
      "; APPEND CODE BEGIN: _routine_str_hexstr_\r\n"
      ";       system append declaration: in_w; type: 13; address: " +
      hex0x4(block) + scope +
      ";       system append declaration: out_str; array: 5; type: 6; address: " + hex0x4(block + 2) + scope +
      ";       system append declaration: arg; type: 13; address: " + hex0x4(block + 7) + scope +
      ";       system append declaration: dig; type: 13; address: " + hex0x4(block + 9) + scope +
      "_append_lab_0001:\r\n";
  EXPECT_EQ(part.substr(0, expected.size()), expected);
}

// The work block is as large as the largest routine requested needs, and every routine's
// variables start at its beginning.
TEST_F(AppendedListing, WorkBlockTakesTheLargestNeed) {
  host_.number_settings["Print Debug Comment Lines in Compiler Listing"] = 1;
  const std::string part = compiled_part("Dim s As String\nDim l As ULong\ns = HexStr(1)\nl = StrValL(s)");
  const int32_t block = work_block_address(21);
  ASSERT_GT(block, 0) << listing();
  EXPECT_NE(part.find("in_w; type: 13; address: " + hex0x4(block) + ";"), std::string::npos) << part;
  EXPECT_NE(part.find("out_l; type: 14; address: " + hex0x4(block) + ";"), std::string::npos) << part;
  EXPECT_NE(part.find("in_str; array: 11; type: 6; address: " + hex0x4(block + 4) + ";"), std::string::npos) << part;
}

TEST_F(AppendedListing, PrintAppendCodeLinesShowsEveryLibraryLine) {
  host_.switches.print_append = 1;
  const std::string part = compiled_part("Dim s As String\ns = HexStr(1)");
  EXPECT_NE(part.find("; append code: Dim in_w As Word\r\n"), std::string::npos) << part;
  EXPECT_NE(part.find("; append code: str_hexstr_input:\r\n_append_lab_0001:\r\n"), std::string::npos) << part;
  EXPECT_NE(part.find("; append code: Gosub get_char\r\nCALL _append_lab_0003\r\n"), std::string::npos) << part;
  EXPECT_EQ(part.find("; append code: \r\n"), std::string::npos) << "empty lines stay silent";
}

TEST_F(AppendedListing, RoutineNamesLeaveTheVariableTable) {
  compiled_part("Dim s As String\nDim x As Single\nx = StrValS(s)");
  for (const VariableEntry& v : context_.variables) {
    EXPECT_NE(v.var_scopes, "_routine_str_vals_") << v.var_names;
    if (v.var_names.starts_with("quillmoor_temp_")) {
      EXPECT_EQ(v.var_scopes, "global");
    }
  }
}

// A call of a routine held as BASIC source takes less of the stack than the run-time routine
// that takes the most: the warning about deep calls counts with that figure alone.
TEST_F(AppendedListing, EachRoutineTakesLessOfTheStackThanTheRunTimeFigure) {
  ASSERT_FALSE(compiled_part("Dim s As String\nDim w As Word\nDim l As ULong\nDim x As Single\ns = HexStr(w)\n"
                             "w = DecFromHex(s)\nw = StrValW(s)\nl = StrValL(s)\nx = StrValS(s)")
                   .empty());
  Assembler assembler(asm_host_);
  int32_t mode = kQuietMode;
  assembler.assemble_file("prog.asm", mode);
  ASSERT_EQ(mode, 0);
  int32_t routines = 0;
  for (const auto& [label, taken] : stack_taken_from_labels(assembler)) {
    if (!label.starts_with("_APPEND_LAB_")) continue;
    ++routines;
    EXPECT_LT(taken, kRuntimeStackBytes) << label;
  }
  EXPECT_GE(routines, 5);
}

TEST(AppendedRoutineErrors, HeadingNamesTheLibraryLine) {
  MemoryCompilerHost host;
  CompileContext c(host);
  c.current_line = 1;
  c.compiling_appended_code = true;
  c.appended_line_text = "dig = in_w / arg";
  EXPECT_EQ(error_header(c),
            "The program could not be compiled!\r\nError in internal routine compilation:\r\ndig = in_w / arg\r\n");
}

}  // namespace
}  // namespace corvanta::testing
