// Table-driven program tests: each case is a program written with "\n" line ends, and the
// suites below check what it writes to port 1 when run, the instruction lines of its last
// line, or the one error message it is refused with. The test bodies are in
// program_cases_test.cpp; a test file instantiates a suite with its own table.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "basic_program_fixture.h"

namespace corvanta::testing {

struct RunCase {
  std::string name;
  std::string program;
  std::string port1;                             // the bytes written to port 1
  std::map<std::string, int32_t> settings = {};  // compiler options set before the compile
};

struct GoldenCase {
  std::string name;
  std::string program;  // the last line is the one checked
  std::string lines;    // its instruction lines, TAB-separated texts joined with "|"
};

struct ErrorCase {
  std::string name;
  std::string program;
  std::string message;                           // the text after the error heading and the line
  std::map<std::string, int32_t> settings = {};  // compiler options set before the compile
};

// The compiler options every run case must pass under: the defaults, each option of the
// temporaries turned away from its default, and those together. A case's own settings come
// on top.
struct OptionSet {
  std::string name;
  std::map<std::string, int32_t> settings;
};
const std::vector<OptionSet>& option_sets();

class ExpressionRuns : public BasicProgramTest, public ::testing::WithParamInterface<RunCase> {
 protected:
  // Compiles and runs the case's program under every option set and compares what it writes
  // to port 1.
  void expect_port1_bytes();
};

// Variables are placed in declaration order from the IX base (FF00h) down; below them the four
// bytes of REG_R0..REG_R3, then the temporaries.
class ExpressionLines : public BasicProgramTest, public ::testing::WithParamInterface<GoldenCase> {
 protected:
  void SetUp() override {
    BasicProgramTest::SetUp();
    host_.number_settings["Optimize Variables"] = 0;
  }
};

class ExpressionErrors : public BasicProgramTest, public ::testing::WithParamInterface<ErrorCase> {};

}  // namespace corvanta::testing
