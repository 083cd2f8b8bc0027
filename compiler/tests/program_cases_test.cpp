// The bodies of the table-driven program suites of program_cases.h.
#include <algorithm>

#include "program_cases.h"

namespace corvanta::testing {

// Run cases are compiled and executed once per option set, golden cases are compiled and compared
// by the listing of their last line, and error cases must yield no output and a single message.
// The bodies take their program from GetParam() and share the fixture's host_, which carries
// options in and messages out.
const std::string kDynamicTemps = "Dynamic Temporary Variables Management";
const std::string kResultAsTemp = "Complex Expressions - Use Result As Temp Var";
const std::string kByteMathTemps = "Complex Expressions - Allow 1-Byte Math Temp Results";
const std::string kOptimizeStringTemps = "Complex Expressions - Optimize String Temp Vars";

// Each set added here costs every run case one more compile and run.
const std::vector<OptionSet>& option_sets() {
  static const std::vector<OptionSet> kSets = {
      {"defaults", {}},
      {"dynamic temporaries", {{kDynamicTemps, 1}}},
      {"result as temporary", {{kResultAsTemp, 1}}},
      {"no 1-byte math temporaries", {{kByteMathTemps, 0}}},
      {"String temporaries not shared", {{kOptimizeStringTemps, 0}}},
      {"all of them", {{kDynamicTemps, 1}, {kResultAsTemp, 1}, {kByteMathTemps, 0}, {kOptimizeStringTemps, 0}}},
  };
  return kSets;
}

TEST_P(ExpressionRuns, WritesThePortBytes) { expect_port1_bytes(); }

void ExpressionRuns::expect_port1_bytes() {
  for (const OptionSet& set : option_sets()) {
    SCOPED_TRACE("options: " + set.name);
    // One fixture object serves all the sets, so without these clears a 0 set for one would still
    // hold in the next.
    host_.messages.clear();
    host_.number_settings.clear();
    for (const auto& [name, value] : set.settings) host_.number_settings[name] = value;
    // Written second, so the case's value wins where both name the same option.
    for (const auto& [name, value] : GetParam().settings) host_.number_settings[name] = value;
    const ProgramRun run = compile_and_run(crlf_lines(GetParam().program));
    // front() is evaluated only on failure, when the list has an entry.
    EXPECT_TRUE(host_.messages.empty()) << host_.messages.front();
    EXPECT_TRUE(run.halted) << listing();
    std::string port1;
    for (const auto& [port, byte] : run.port_writes)
      if (port == 1) port1 += static_cast<char>(byte);
    EXPECT_EQ(port1, GetParam().port1) << listing();
  }
}

TEST_P(ExpressionLines, AreThoseOfTheLine) {
  const std::string source = crlf_lines(GetParam().program);
  ASSERT_NE(compile(source), "") << (host_.messages.empty() ? "" : host_.messages.front());
  // The line feed count picks the line, so a trailing blank line in a program would shift the
  // check.
  const int last = static_cast<int>(std::count(source.begin(), source.end(), '\n'));
  EXPECT_EQ(instruction_lines(listing(), last), GetParam().lines);
}

TEST_P(ExpressionErrors, AreReportedOnce) {
  for (const auto& [name, value] : GetParam().settings) host_.number_settings[name] = value;
  EXPECT_EQ(compile(crlf_lines(GetParam().program)), "");
  // ASSERT stops here on an empty list, before messages[0] is read.
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(error_text(host_.messages[0]), GetParam().message);
}

}  // namespace corvanta::testing
