// A message about a very long source line quotes the start of the line and "...", never the
// whole line: errors, warnings and the expression trace. A message about a short line is shown
// whole, however long its own words.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "basic_program_fixture.h"
#include "codegen/compile_context.h"
#include "compiler_core/compile_errors.h"
#include "foundation/source_quote.h"

namespace corvanta::testing {
namespace {

const std::string kMegabyte(1 << 20, 'q');

size_t longest_run(const std::string& text, char ch) {
  size_t longest = 0, run = 0;
  for (char c : text) longest = std::max(longest, run = c == ch ? run + 1 : 0);
  return longest;
}

struct LongLineCase {
  std::string name;
  std::string program;
  std::map<std::string, int32_t> settings;
  enum Shown { error, warning, trace } shown;
};

class LongLineMessages : public BasicProgramTest, public ::testing::WithParamInterface<LongLineCase> {};

TEST_P(LongLineMessages, QuoteTheStartOfTheLine) {
  const LongLineCase& c = GetParam();
  for (const auto& [name, value] : c.settings) host_.number_settings[name] = value;
  compile(c.program);
  std::string text;
  switch (c.shown) {
    case LongLineCase::error:
      ASSERT_EQ(host_.messages.size(), 1u);
      text = host_.messages[0];
      break;
    case LongLineCase::warning:
      ASSERT_TRUE(host_.messages.empty()) << host_.messages[0].substr(0, 500);
      text = context_.warnings_text;
      break;
    case LongLineCase::trace:
      ASSERT_FALSE(host_.plain_messages.empty());
      text = host_.plain_messages[0];
      break;
  }
  // Each quote of the line is cut; the message's own words around it stay.
  EXPECT_LE(longest_run(text, 'q'), kQuotedLineLimit) << text.substr(0, 1000);
  EXPECT_LT(text.size(), 10 * kQuotedLineLimit) << text.substr(0, 1000);
  EXPECT_NE(text.find(std::string(50, 'q') + "..."), std::string::npos) << text.substr(0, 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, LongLineMessages,
    ::testing::Values(
        LongLineCase{"UnknownName", "Dim x As Byte\r\nx = " + kMegabyte + "\r\n", {}, LongLineCase::error},
        LongLineCase{"LongLiteral", "Dim x As Byte\r\nx = \"" + kMegabyte + "\"\r\n", {}, LongLineCase::error},
        LongLineCase{"StatementAfterEnd", "End\r\nASM: nop ; " + kMegabyte + "\r\n", {}, LongLineCase::warning},
        LongLineCase{"ExpressionTrace",
                     "Dim x As Byte\r\nx = x + " + kMegabyte + "\r\n",
                     {{"Print Debug Comment Lines in Compiler Listing", 1}},
                     LongLineCase::trace}),
    case_name<LongLineCase>);

// Whatever a message says in its own words is shown whole when the line it is about is short:
// an error and a warning of a thousand characters a line, over several lines.
TEST(ShortLineMessages, AreShownWhole) {
  MemoryCompilerHost host;
  CompileContext c(host);
  c.compiling_flag = true;
  c.source_lines.resize(1);
  c.line(1).xlinijafull = c.line(1).xlinija = "x = 1";
  c.current_line = 1;
  std::string words;
  for (int k = 0; k < 3; ++k) {
    for (int w = 0; words.size() < 1000u * (k + 1); ++w) words += "word" + std::to_string(w) + " ";
    words += "\r\n";
  }
  report_error(c, words);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], error_header(c) + words);
  add_warning(c, "Line 1: " + words);
  EXPECT_EQ(c.warnings_text, "Line 1: " + words);
}

struct WholeMessageCase {
  std::string name;
  std::string program;
  std::string shown;  // the warnings, or the error without its heading
  bool warning = false;
};

class WholeMessages : public BasicProgramTest, public ::testing::WithParamInterface<WholeMessageCase> {};

TEST_P(WholeMessages, NameWhatTheUserWrote) {
  const WholeMessageCase& c = GetParam();
  const std::string source = crlf_lines(c.program);
  compile(source);
  if (c.warning) {
    ASSERT_TRUE(host_.messages.empty()) << host_.messages[0];
    EXPECT_EQ(context_.warnings_text, c.shown);
    return;
  }
  ASSERT_EQ(host_.messages.size(), 1u);
  // The heading quotes the line as the user wrote it.
  const std::string last_line = c.program.substr(c.program.rfind('\n') + 1);
  EXPECT_NE(host_.messages[0].find(":\r\n" + last_line + "\r\n"), std::string::npos) << host_.messages[0];
  EXPECT_EQ(error_text(host_.messages[0]), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, WholeMessages,
    ::testing::Values(
        WholeMessageCase{"ComparisonOfDifferentTypes", "Dim a As Integer\nDim l As Long\nIf a > l Then a = 1",
                         "Line 3: Comparison is performed between different numeric data types: a > l. Be sure to "
                         "check if there is a need to use one of the data type conversion functions (CLong suggested) "
                         "to achieve desired precision...\r\n",
                         true},
        // The first "+" leaves a temporary that the refusal of the second names by what it holds.
        WholeMessageCase{"RefusalAfterATemporary", "Dim i As Integer\ni = \"#[2]\" + \"z\" + i",
                         "Bad expression: Incorrect argument types in the expression.\r\n(\"#[2]\" + \"z\") + i"},
        WholeMessageCase{"CheckOfATemporary", "Dim s As String\nDim i As Integer\ns = Chr(i * 2.5)",
                         "Any integer data type variable or UShort constant expected here: 'i * 2.5'."},
        WholeMessageCase{"ComparisonWithATemporary", "Dim s As String\nDim i As Integer\nIf (s + \"x\") = i Then i = 1",
                         "Bad expression: Incorrect argument types in the expression.\r\n(s + \"x\") = i"},
        WholeMessageCase{"FunctionOfATemporary", "Dim i As Integer\ni = Asc(i * 2)",
                         "String data type variable/argument expected here: 'i * 2'."},
        // A Bit operation by its words, a comparison with its sides in the order written.
        WholeMessageCase{"BitOperationWithANumber", "Dim f As Bit\nDim i As Integer\nf = f And i",
                         "Line 3: Integer data type variable 'i' involved in Bit type logical operation: f And i. Any "
                         "non-zero value will be interpreted as True...\r\n",
                         true},
        WholeMessageCase{"NumberFirstInABitOperation", "Dim f As Bit\nDim i As Integer\nf = i Xor f",
                         "Line 3: Integer data type variable 'i' involved in Bit type logical operation: i Xor f. Any "
                         "non-zero value will be interpreted as True...\r\n",
                         true},
        WholeMessageCase{"NumberFirstInABitComparison", "Dim f As Bit\nDim i As Integer\nIf i = f Then i = 1",
                         "Line 3: Integer data type variable 'i' involved in Bit type comparison: i = f. Any non-zero "
                         "value will be interpreted as True...\r\n",
                         true}),
    case_name<WholeMessageCase>);

}  // namespace
}  // namespace corvanta::testing
