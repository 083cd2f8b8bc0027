// List assignments that fill an array with constants, and the debug logs of a compile.
#include <gtest/gtest.h>

#include "basic_program_fixture.h"
#include "codegen/array_values.h"

namespace corvanta::testing {
namespace {

// Runs a real compile of four Dim lines to fill the context's variable table, then lets each test
// call assign_array_values directly on that context and inspect the lines and messages it adds.
class ArrayListTest : public BasicProgramTest {
 protected:
  void SetUp() override {
    BasicProgramTest::SetUp();
    host_.number_settings["Optimize Variables"] = 0;  // flags -4, a -6, w -12, s -29
    ASSERT_NE(compile("Dim flags(4) As Bit\r\nDim a(2) As Byte\r\nDim w(3) As Integer\r\nDim s As String\r\n"), "");
    // The calls come after the compile has ended, so the scope for looking up the names is set by
    // hand.
    context_.current_scope = "global";
    // Dropping the compile's own output and messages lets the tests index emitted() from 0 and
    // count only the messages of their own call.
    context_.out.asm_lines.clear();
    host_.messages.clear();
  }
  std::vector<std::string> emitted() const { return context_.out.asm_lines; }
};

// The list comes last-first, as the expression compiler hands it over.
TEST_F(ArrayListTest, IntegerElementsAreWrittenLowByteFirstInSourceOrder) {
  ASSERT_TRUE(assign_array_values(context_, "w()", {"3", "2", "1"}));
  // The address is loaded once: w at offset -12 from 0FF00H gives 0FEF4H. INC HL then steps on
  // after every byte, the last included, so three elements of two bytes make 18 more lines.
  std::vector<std::string> expected{"\tLD HL,0FEF4H"};
  for (int value : {1, 2, 3})
    for (const std::string& byte : {"0" + std::to_string(value), std::string("00")})
      for (const std::string& line : {"\tLD A," + byte + "H", std::string("\tLD (HL),A"), std::string("\tINC HL")})
        expected.push_back(line);
  EXPECT_EQ(emitted(), expected);
}

TEST_F(ArrayListTest, MoreValuesThanElementsAreRefused) {
  // Dim a(2) holds elements 0 and 1, so a third value is one too many.
  EXPECT_FALSE(assign_array_values(context_, "a()", {"3", "2", "1"}));
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_NE(host_.messages[0].find("The number of array elements (3) exceeds the array size (0-1)."),
            std::string::npos);
}

// A Bit array has no byte form for its elements: the list is refused, not silently dropped.
TEST_F(ArrayListTest, BitArraysAreRefused) {
  EXPECT_FALSE(assign_array_values(context_, "flags()", {"1", "0"}));
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_NE(host_.messages[0].find("Bit data type variable can not be used here: 'flags'."), std::string::npos);
  EXPECT_TRUE(emitted().empty());
}

TEST_F(ArrayListTest, AStringTakesItsCharactersAsBytes) {
  ASSERT_TRUE(assign_array_values(context_, "s()", {"66", "65"}));
  EXPECT_EQ(emitted()[1], "\tLD A,41H");
  EXPECT_EQ(emitted()[4], "\tLD A,42H");
}

using DebugLogTest = BasicProgramTest;

TEST_F(DebugLogTest, LogsOfBothRunsAndOnlyTheFirstAfterASecondRunFailure) {
  host_.switches.write_debug_files = 1;
  ASSERT_NE(compile("Dim x As Byte\r\nASM: ld a,(x)\r\n"), "");
  for (const char* log : {"z80_debug_adr_log_pass1.txt", "z80_debug_adr_log.txt", "z80_debug_lin_log.txt",
                          "z80_debug_declaration_optim_log.txt"})
    EXPECT_TRUE(exists(log)) << log;
  EXPECT_NE(read("z80_debug_declaration_optim_log.txt").find("global         |x "), std::string::npos);
  // Logs left by the first compile would make the checks after the second one meaningless.
  for (const char* log : {"z80_debug_adr_log_pass1.txt", "z80_debug_adr_log.txt", "z80_debug_lin_log.txt",
                          "z80_debug_declaration_optim_log.txt"})
    std::filesystem::remove(folder_ / log);
  EXPECT_EQ(compile("#define RAMEND = 2047\r\nDim big(600) As Byte\r\nASM: ld hl,big\r\n"), "");
  EXPECT_TRUE(exists("z80_debug_adr_log_pass1.txt"));
  EXPECT_FALSE(exists("z80_debug_adr_log.txt"));
}

}  // namespace
}  // namespace corvanta::testing
