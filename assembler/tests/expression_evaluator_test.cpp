// Operand expressions: operators, selectors, literals, symbols, precedence and the log.
#include "assembler/expression_evaluator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "foundation/source_quote.h"

namespace corvanta {
namespace {

struct ExpressionCase {
  const char* text;
  int32_t expected;  // kUndefinedValue = invalid
};

class ExpressionEvaluatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    symbols_.add("LOOP", 1);
    symbols_[1].value = 0x100;
    symbols_.add("LATER", 2);  // defined further down: no value yet
  }
  int32_t evaluate(const char* text, bool no_precedence = false) const {
    return evaluate_expression(text, {symbols_, 0x4000, no_precedence});
  }
  AsmSymbolTable symbols_;
};

TEST_F(ExpressionEvaluatorTest, ComputesOperatorsSelectorsAndLiterals) {
  const ExpressionCase cases[] = {
      {"2+3*4", 14},
      {"2*3+4", 10},
      {"7/2", 3},
      {"-7/2", -4},
      {"7\\3", 1},
      {"-7\\3", 2},
      {"-16>>2", -4},
      {"1<<4", 16},
      {"low -1", 255},
      {"high 1234h", 0x12},
      {"highw 12345678h", 0x1234},
      {"loww 12345678h", 0x5678},
      {"<1234h", 0x34},
      {">1234h", 0x12},
      {"[1+2]*2", 6},
      {"$+3", 0x4003},
      {"PC+3", 0x4003},
      {"*+3", 0x4003},
      {"2*3", 6},
      {"$", 0x4000},
      {"*", 0x4000},
      {"'+'", 43},
      {"\"a\"", 97},
      {"low 0FFFFFFFFh", 255},
      {"LOOP+1", 0x101},
      {"loop", 0x100},
      {"#10", 10},
      {"0F0h|0Fh", 0xFF},
      {"0FFh^0Fh", 0xF0},
      {"0F0h&3Fh", 0x30},
      {"-LOOP", -0x100},
      {"(1+2)*(3+4)", 21},
      {"%101", 5},
      {"HIGH(LOOP)", 1},
      {"0", 0},
      {"65536", 65536},
      {"0002147483646", 2147483646},
  };
  for (const auto& c : cases) EXPECT_EQ(evaluate(c.text), c.expected) << c.text;
}

TEST_F(ExpressionEvaluatorTest, ReportsInvalidExpressions) {
  for (const char* text :
       {"5*-3", "-(1+2)", "(1+2", "1+2)", "0FFFFFFFFh", "2147483647", "4294967296", "", "1/0", "1\\0", "UNKNOWN", "1 2",
        "+", "low", "0FFFFFFFFh|1", "0<<2000", "(0<<2000)|1", "1<<40", "-1<<31<<1"}) {
    EXPECT_EQ(evaluate(text), kUndefinedValue) << text;
  }
}

TEST_F(ExpressionEvaluatorTest, ASymbolWithoutValueNeverYieldsANumber) {
  for (const char* text : {"LATER", "LATER-1", "low LATER", "LATER&0FFh", "high(LATER)", "LATER\\256"}) {
    EXPECT_EQ(evaluate(text), kUndefinedValue) << text;
  }
}

TEST_F(ExpressionEvaluatorTest, WithoutPrecedenceEveryOperatorGroupsFromTheLeft) {
  EXPECT_EQ(evaluate("2+3*4", true), 20);
  EXPECT_EQ(evaluate("2*3+4", true), 10);
  EXPECT_EQ(evaluate("low 1234h+1", true), 0x35);
}

TEST_F(ExpressionEvaluatorTest, LogShowsEveryStep) {
  std::string log;
  EXPECT_EQ(evaluate_expression("1+2*3", {symbols_, 0, false}, &log), 7);
  EXPECT_NE(log.find("Original: 1+2*3\r\n"), std::string::npos);
  EXPECT_NE(log.find("Infix: 1 + 2 * 3\r\n"), std::string::npos);
  EXPECT_NE(log.find("Postfix: 1 2 3 * +\r\n"), std::string::npos);
  EXPECT_NE(log.find("6 = 2 * 3"), std::string::npos);
  EXPECT_NE(log.find("stack: 1 6\r\n"), std::string::npos);
  EXPECT_NE(log.find("Output: 7 7\r\n"), std::string::npos);
}

// The log's texts are made from the line's pieces: glued signs and "#", the location counter and
// selectors in any case; values as "%.0f" writes them (-0, rounded fractions, large values).
TEST_F(ExpressionEvaluatorTest, LogWritesTokensAndValuesAsTheyAre) {
  const std::pair<const char*, const char*> cases[] = {
      {"# - 5+$", "Infix: #-5 + 16384\r\nPostfix: #-5 16384 +\r\n"},
      {"-$ - *", "Infix: -16384 - 16384\r\n"},
      {"Low HIGH LOOP", "Infix: low high LOOP\r\nPostfix: LOOP high low\r\n"},
      {"LOOP*(0-1)*0", "\r\n-0 = -256 * 0 "},
      {"3<<-1", "\r\n2 = 3 << -1 "},
      {"1<<49", "\r\n562949953421312 = 1 << 49 "},
      {"1<<60>>59", "\r\n1152921504606846976 = 1 << 60 "},
      {"\"a b\"+1", "Infix: \"a b\" + 1\r\n"},
      // Tokens cut from the line as they come: blanks, brackets, the shift and selector
      // characters, signs glued twice and strings left open at the end.
      {"1<<2>>1 < 5 >6", "Infix: 1 << 2 >> 1 low 5 high 6\r\n"},
      {"  'a b'  +[1] ", "Infix: 'a b' + ( 1 )\r\n"},
      {"- - 5", "Infix: -- 5\r\n"},
      {"1+-2*(-3)", "Infix: 1 + -2 * ( -3 )\r\nPostfix: 1 -2 -3 * +\r\n"},
      {"* * *", "Infix: * * *\r\n"},
      {"'x+1  ", "Infix: 'x+1\r\n"},
      {"\"[<>]\"+'\"'", "Infix: \"[<>]\" + '\"'\r\n"},
  };
  for (const auto& [text, expected] : cases) {
    std::string log;
    evaluate_expression(text, {symbols_, 0x4000, false}, &log);
    EXPECT_NE(log.find(expected), std::string::npos) << text << "\n" << log;
  }
}

// A line of a million operators made a log of a row each (gigabytes in the message box): the
// log keeps the first and the last 100 steps and says how many it left out, and a deep stack
// shows its top values.
TEST_F(ExpressionEvaluatorTest, LogKeepsTheFirstAndLastStepsOfALongExpression) {
  std::string text = "1";
  for (int i = 0; i < 1000; ++i) text += "+1";
  std::string log;
  EXPECT_EQ(evaluate_expression(text + "+QQQ", {symbols_, 0, false}, &log), kUndefinedValue);
  EXPECT_NE(log.find("2 = 1 + 1 "), std::string::npos);
  EXPECT_NE(log.find("\r\n... 800 more steps left out ...\r\n"), std::string::npos) << log.substr(0, 200);
  EXPECT_NE(log.find("1001 = 1000 + 1 "), std::string::npos);
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 4 + 100 + 1 + 100);

  std::string deep;
  for (int i = 0; i < 40; ++i) deep += "1+(";
  deep += "1" + std::string(40, ')');
  log.clear();
  EXPECT_EQ(evaluate_expression(deep, {symbols_, 0, false}, &log), 41);
  EXPECT_NE(log.find("2 = 1 + 1 "), std::string::npos);
  EXPECT_NE(log.find("stack: (24 more) 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 2\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Output: 41 41\r\n"), std::string::npos);
}

// The log of a line of megabytes holds each of its lines as a message quotes it, so it stays a
// few kilobytes however long the line.
TEST_F(ExpressionEvaluatorTest, LogOfAHugeLineIsQuotedWhileItIsWritten) {
  std::string text = "1";
  std::string infix = "Infix: 1";
  for (int i = 0; i < 200000; ++i) {
    text += "+LOOP";
    infix += " + LOOP";
  }
  std::string log;
  EXPECT_EQ(evaluate_expression(text + "-QQQ", {symbols_, 0, false}, &log), kUndefinedValue);
  EXPECT_NE(log.find("\r\n" + quote_source_lines(infix + " - QQQ\r\n")), std::string::npos) << log.substr(0, 1000);
  EXPECT_NE(log.find("\r\n... 199800 more steps left out ...\r\n"), std::string::npos);
  EXPECT_LT(log.size(), 24000u);
}

TEST(FloatMod, SignFollowsTheDivisor) {
  EXPECT_EQ(float_mod(7, 3), 1);
  EXPECT_EQ(float_mod(-7, 3), 2);
  EXPECT_EQ(float_mod(7, -3), -2);
}

}  // namespace
}  // namespace corvanta
