// How many assignment operators a statement takes, under both settings of "Complex Expressions -
// Allow Multiple Assignment Operators": off, the first "=" assigns and each later one compares,
// with a warning that shows the statement as it is evaluated; on, every "=" assigns, from right
// to left. An assignment without any operator is refused; a line of an expression alone is
// worth a warning only.
#include "program_cases.h"

namespace corvanta::testing {
namespace {

const std::string kMultipleAssignment = "Complex Expressions - Allow Multiple Assignment Operators";

struct AssignmentCase {
  std::string name;
  std::string program;
  int32_t multiple_assignment;
  std::string port1;
  std::string warnings;
};

class AssignmentOperators : public BasicProgramTest, public ::testing::WithParamInterface<AssignmentCase> {};

TEST_P(AssignmentOperators, AssignAndWarnAsTheOptionSays) {
  const AssignmentCase& c = GetParam();
  host_.number_settings[kMultipleAssignment] = c.multiple_assignment;
  const ProgramRun run = compile_and_run(crlf_lines(c.program));
  EXPECT_TRUE(host_.messages.empty()) << host_.messages.front();
  ASSERT_TRUE(run.halted) << listing();
  std::string port1;
  for (const auto& [port, byte] : run.port_writes)
    if (port == 1) port1 += static_cast<char>(byte);
  EXPECT_EQ(port1, c.port1) << listing();
  EXPECT_EQ(context_.warnings_text, c.warnings);
}

// a = b = c with b and c equal, then with c changed.
const std::string kChained =
    "Dim a As Byte\nDim b As Byte\nDim c As Byte\nb = 5\nc = 5\na = b = c\nPrint 1, a, \" \", b, \" \"\nc = 7\n"
    "a = b = c\nPrint 1, a, \" \", b";
const std::string kEvaluatedAs =
    ": Only one assignment operator recognized. The expression will be evaluated as: a = b == c\r\n";
const std::string kAlone = "Dim x As Byte\nx = 4\nx + 1\nPrint 1, x";

const AssignmentCase kAssignmentCases[] = {
    {"ChainedComparesWhenOff", kChained, 0, "1 5 0 5", "Line 6" + kEvaluatedAs + "Line 9" + kEvaluatedAs},
    {"ChainedAssignsFromTheRightWhenOn", kChained, 1, "5 5 7 7", ""},
    {"ExpressionAloneWhenOff", kAlone, 0, "4", "Line 3: Standalone expression without an assignment operator.\r\n"},
    {"ExpressionAloneWhenOn", kAlone, 1, "4", "Line 3: Standalone expression without an assignment operator.\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Statements, AssignmentOperators, ::testing::ValuesIn(kAssignmentCases),
                         case_name<AssignmentCase>);

// A CFor init part must assign, whichever way the option is set.
const std::string kInitWithoutAssignment = "Dim i As Byte\nDim j As Byte\nCFor(i = 0, j + 1; i < 3; i++)\nCNext";
const std::string kOperatorMissing = "Bad expression: Assignment operator missing (=, +=, -=, *=, /=).\r\nj + 1";

const ErrorCase kAssignmentErrors[] = {
    {"InitWithoutAnOperatorWhenOff", kInitWithoutAssignment, kOperatorMissing, {{kMultipleAssignment, 0}}},
    {"InitWithoutAnOperatorWhenOn", kInitWithoutAssignment, kOperatorMissing, {{kMultipleAssignment, 1}}},
};

INSTANTIATE_TEST_SUITE_P(Assignments, ExpressionErrors, ::testing::ValuesIn(kAssignmentErrors), case_name<ErrorCase>);

}  // namespace
}  // namespace corvanta::testing
