// The examples of the BASIC reference manual compile and assemble as the manual shows them.
// Each block of example lines becomes a program: the lines of a Sub, Proc or Function go after
// End, the others into the main program, and a name the block uses without declaring it gets
// a Dim first. A block whose line ends in the comment "' refused: text" must be refused with a
// message that holds the text; one whose line ends in "' prints: text" must write the text to
// port 1 when it runs.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "basic_program_fixture.h"
#include "foundation/plain_text.h"

namespace corvanta::testing {
namespace {

// The names the examples use as variables, with the types their examples need.
const std::pair<const char*, const char*> kExampleVariables[] = {
    {"a", "Integer"}, {"b", "Integer"},   {"c", "Integer"},     {"i", "Integer"},      {"x", "Integer"},
    {"r", "Integer"}, {"key", "Integer"}, {"total", "Integer"}, {"count", "Integer"},  {"counter", "Integer"},
    {"mask", "Byte"}, {"value", "Byte"},  {"flags", "Byte"},    {"message", "String"}, {"s", "String"}};

std::vector<std::vector<std::string>> example_blocks(const std::string& manual) {
  std::vector<std::vector<std::string>> blocks;
  bool in_block = false;
  for (const std::string& line : split_text(manual, "\r\n")) {
    const bool example = line.starts_with("<style1>");
    if (example && !in_block) blocks.emplace_back();
    if (example) blocks.back().push_back(line.substr(8));
    in_block = example;
  }
  return blocks;
}

bool declares(const std::vector<std::string>& block, const std::regex& word) {
  for (const std::string& line : block)
    if (line.starts_with("Dim ") && std::regex_search(line, word)) return true;
  return false;
}

std::string example_program(const std::vector<std::string>& block) {
  std::string declarations, main, routines, text;
  bool in_routine = false;
  for (const std::string& line : block) {
    const std::string statement = trim(line);
    text += line + "\n";
    if (statement.starts_with("Sub ") || statement.starts_with("Proc ") || statement.starts_with("Function "))
      in_routine = true;
    if (statement != "End") (in_routine ? routines : main) += line + "\r\n";
    if (statement.starts_with("End ")) in_routine = false;
  }
  for (const auto& [name, type] : kExampleVariables) {
    const std::regex word("\\b" + std::string(name) + "\\b");
    if (std::regex_search(text, word) && !declares(block, word))
      declarations += "Dim " + std::string(name) + " As " + type + "\r\n";
  }
  return declarations + main + "End\r\n" + routines;
}

// The text after the mark in the block ("' refused: " or "' prints: "), "" when there is none.
std::string marked_text(const std::vector<std::string>& block, const std::string& mark) {
  for (const std::string& line : block)
    if (const size_t at = line.find(mark); at != std::string::npos) return line.substr(at + mark.size());
  return "";
}

using ManualExamples = BasicProgramTest;

TEST_F(ManualExamples, CompileAndAssemble) {
  std::ifstream file(BASIC_MANUAL_PATH, std::ios::binary);
  const std::string manual{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(manual.empty()) << BASIC_MANUAL_PATH;
  write("mathlib.bas", "Function square(ByVal n As Integer) As Integer\r\n    ReturnValue n * n\r\nEnd Function\r\n");
  const auto blocks = example_blocks(manual);
  EXPECT_GT(blocks.size(), 15u);
  for (const auto& block : blocks) {
    const std::string program = example_program(block);
    SCOPED_TRACE(program);
    host_.messages.clear();
    if (const std::string refusal = marked_text(block, "' refused: "); !refusal.empty()) {
      EXPECT_EQ(compile(program), "");
      ASSERT_EQ(host_.messages.size(), 1u);
      // The heading quotes the line, comment and all: the text is looked for after it.
      EXPECT_NE(error_text(host_.messages[0]).find(refusal), std::string::npos) << host_.messages[0];
      continue;
    }
    ASSERT_NE(compile(program), "") << host_.messages[0];
    EXPECT_EQ(assemble(), 0);
    if (const std::string printed = marked_text(block, "' prints: "); !printed.empty()) {
      const ProgramRun run = run_program();
      EXPECT_TRUE(run.halted);
      std::string port1;
      for (const auto& [port, byte] : run.port_writes)
        if (port == 1) port1 += static_cast<char>(byte);
      EXPECT_EQ(port1, printed);
    }
  }
}

}  // namespace
}  // namespace corvanta::testing
