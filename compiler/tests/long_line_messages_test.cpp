// A message about a very long source line quotes the start of the line and "...", never the
// whole line: errors, warnings and the expression trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "basic_program_fixture.h"
#include "foundation/plain_text.h"
#include "foundation/source_quote.h"

namespace corvanta::testing {
namespace {

const std::string kMegabyte(1 << 20, 'q');

size_t longest_line(const std::string& text) {
  size_t longest = 0;
  for (const std::string_view line : split_text(text, "\r\n")) longest = std::max(longest, line.size());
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
  EXPECT_LE(longest_line(text), kQuotedLineLimit + 3) << text.substr(0, 1000);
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

}  // namespace
}  // namespace corvanta::testing
