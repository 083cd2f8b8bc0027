// The message of a failing expression, with its evaluation log, as the user reads it: the texts
// of short and very long lines are kept in golden files, so that a change to how the log is
// made cannot change a character of what the message box shows.
#include <fstream>
#include <string>

#include "assembly_fixture.h"

namespace corvanta {
namespace {

std::string golden(const std::string& name) {
  std::ifstream file(std::string(ASSEMBLER_TESTDATA_DIR) + "/expression_logs/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

struct MessageCase {
  const char* golden_file;
  std::string expression;
};

class ExpressionLogMessageTest : public AssemblyTest {};

TEST_F(ExpressionLogMessageTest, MessagesOfShortAndLongLinesKeepTheirTexts) {
  const MessageCase cases[] = {
      // Fails at an operand, after two steps.
      {"short_operand.txt", "1+2*3-QQQ"},
      // Brackets that do not pair: the log ends after the infix or the original text.
      {"short_brackets.txt", "(1+2"},
      {"short_order.txt", "1)+(2"},
      // Thousands of steps: lines cut in the middle, steps left out.
      {"long_sum.txt", "1+1" + repeated("+1", 3000) + "+QQQ"},
      // Characters of two bytes around every place where a line is cut.
      {"long_characters.txt", repeated("'\xc3\xa9'+", 700) + "QQQ"},
      // A deep stack of large values: rows longer than a message line, no result.
      {"deep_large_values.txt", repeated("65536*65536+(", 40) + "1" + std::string(40, ')')},
  };
  for (const auto& [golden_file, expression] : cases) {
    host_.messages.clear();
    EXPECT_EQ(assemble(" LD HL," + expression + "\r\n"), 1) << golden_file;
    ASSERT_EQ(host_.messages.size(), 1u) << golden_file;
    EXPECT_EQ(host_.messages[0], golden(golden_file)) << golden_file;
  }
}

}  // namespace
}  // namespace corvanta
