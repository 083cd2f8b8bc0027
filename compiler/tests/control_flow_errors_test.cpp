// The errors of jumps, decisions and loops as the user sees them, heading included: the line
// number and text, then the message. Structure errors name the kind that is missing and the
// innermost open structure; open structures at the end of the program have no heading. Also the
// warnings these statements add while the compile goes on, and the label search of Goto.
#include "compiler/control_flow.h"
#include "program_cases.h"

namespace corvanta::testing {
namespace {

std::string in_line(int n, const std::string& text, const std::string& message) {
  return "Error in line " + std::to_string(n) + ":\r\n" + text + "\r\n" + message;
}
// The text is appended unchanged and has to carry its own CRLF. That lets sentences be chained in
// one argument, as in WendInsideIf, where "Wend without While." is followed by the sentence on the
// open If.
std::string structure(const std::string& text) { return "Incorrect program structure.\r\n" + text; }
// Words a structure that is still open at the reported line: "If" and "Endif" give "If structure
// is not completed... (Endif is missing up to this line)". At the end of the program the message
// says just "(Endif is missing)", which is why IfLeftOpenAtTheEnd spells its text out instead of
// calling this.
std::string open_kind(const std::string& kind, const std::string& note) {
  return kind + " structure is not completed... (" + note + " is missing up to this line)\r\n";
}

const ErrorCase kControlFlowErrorsErrors[] = {
    {"WendWithoutWhile", "Wend", in_line(1, "Wend", structure("Wend without While.\r\n"))},
    {"WendInsideIf", "Dim a As Byte\nIf a = 1 Then\nWend",
     in_line(3, "Wend", structure("Wend without While.\r\n" + open_kind("If", "Endif")))},
    {"NextWithoutFor", "Dim i As Byte\nNext i", in_line(2, "Next i", structure("Next without For.\r\n"))},
    {"NextInsideWhile", "Dim i As Byte\nFor i = 1 To 2\nWhile i < 2\nNext i",
     in_line(4, "Next i", structure(open_kind("While", "Wend")))},
    {"CNextWithoutCFor", "CNext", in_line(1, "CNext", structure("CNext without CFor.\r\n"))},
    {"ElseWithoutIf", "Else", in_line(1, "Else", structure("If is missing.\r\n"))},
    {"EndifInsideFor", "Dim i As Byte\nFor i = 1 To 2\nEndif",
     in_line(3, "Endif", structure("If is missing.\r\n" + open_kind("For", "Next")))},
    {"CaseWithoutSelect", "Case 1", in_line(1, "Case 1", structure("Select Case is missing.\r\n"))},
    {"CaseInsideOpenIf", "Dim a As Byte\nSelect Case a\nCase 1\nIf a = 1 Then\nCase 2",
     in_line(5, "Case 2", structure(open_kind("If", "Endif")))},
    {"EndSelectInsideWhile", "Dim a As Byte\nSelect Case a\nWhile a < 2\nEndSelect",
     in_line(4, "EndSelect", structure(open_kind("While", "Wend")))},
    {"EndWithOpenFor", "Dim i As Byte\nFor i = 1 To 2\nEnd", in_line(3, "End", structure(open_kind("For", "Next")))},
    {"DuplicateEnd", "End\nEnd", in_line(2, "End", structure("Duplicate End statement.\r\n"))},
    {"ForOpenWhenTheFirstSubroutineStarts",
     "Dim i As Byte\nEnd\nFor i = 1 To 2\nsub1:", in_line(4, "sub1:", structure(open_kind("For", "Next")))},
    {"IfLeftOpenAtTheEnd", "Dim a As Byte\nIf a = 1 Then",
     structure("If structure is not completed... (Endif is missing)\r\n"
               "Main Routine structure is not completed... (End is missing)\r\n")},
    {"WhileLeftOpenAfterEnd", "Dim a As Byte\nWhile a < 2\nEnd",
     in_line(3, "End", structure(open_kind("While", "Wend")))},
    {"DuplicateElse", "Dim a As Byte\nIf a = 1 Then\nElse\nElse", in_line(4, "Else", "Duplicate Else.")},
    {"CaseAfterCaseElse", "Dim a As Byte\nSelect Case a\nCase 1\nCase Else\nCase 2",
     in_line(5, "Case 2", "Duplicate Else.")},
    {"CaseAfterLeadingCaseElse", "Dim a As Byte\nSelect Case a\nCase Else\nCase 2",
     in_line(4, "Case 2", "Duplicate Else.")},
    {"SecondLeadingCaseElse", "Dim a As Byte\nSelect Case a\nCase Else\nCase Else",
     in_line(4, "Case Else", "Duplicate Else.")},
    {"ThenMissing", "Dim a As Byte\nIf a = 1", in_line(2, "If a = 1", "Then is missing.")},
    {"ComparisonWithoutOperator", "Dim a As Byte\nDim d As Bit\nIf d And a = 1 = 2 Then",
     in_line(3, "If d And a = 1 = 2 Then", "Bad If test expression:\r\nd")},
    // The item is quoted whole, as the same call in an If would be.
    {"CaseItemCallingWithTooManyArguments",
     "Dim s As String\nDim x As Integer\nSelect Case x\nCase 1, InStr(s, 66, 1), 5 To 7",
     in_line(4, "Case 1, InStr(s, 66, 1), 5 To 7", "'InStr' takes 2 arguments: 'InStr(s, 66, 1)'.")},
    // An Or condition is compiled as the opposite comparisons; the message quotes those written.
    {"OrComparisonWithoutRightSide", "Dim a As Byte\nIf a < Or a = 2 Then",
     in_line(2, "If a < Or a = 2 Then", "Bad If test expression:\r\na <")},
    // Parentheses around part of a comparison make the condition an expression; unpaired ones
    // are named as such.
    {"ParenthesesAroundPartOfAComparison", "Dim x As Byte\nDim y As Byte\nIf x = (0 And y = 1) Then",
     in_line(3, "If x = (0 And y = 1) Then", "Bit data type variable expected here: '0'.")},
    {"UnpairedParenthesisInACondition", "Dim x As Byte\nWhile (x < 3) And (x > 1",
     in_line(2, "While (x < 3) And (x > 1",
             "Bad expression: Improper use of parentheses.\r\nNumbers of occurrences for '(' and ')' symbols must "
             "be equal.\r\n(x")},
    // A line that begins with Case is a Case item, also with an operator that no comparison is.
    {"CaseItemWithAnAssignmentOperator", "Dim x As Byte\nSelect Case x\nCase += 2",
     in_line(3, "Case += 2", "Bad expression: Argument(s) missing somewhere...\r\n+= 2")},
    // Nor is it ever an assignment to Case or an expression over it, a reserved word: two blanks
    // after Case make it no statement, and Case after Then is none there.
    {"CaseWithTwoBlanksBeforeAnEqualSign", "Dim x As Byte\nSelect Case x\nCase  = 2",
     in_line(3, "Case  = 2", "Syntax error.")},
    {"CaseWithTwoBlanksBeforeAComparison", "Dim x As Byte\nSelect Case x\nCase  > 2",
     in_line(3, "Case  > 2", "Syntax error.")},
    {"CaseItemAfterThen", "Dim x As Byte\nSelect Case x\nCase 0\nIf x = 0 Then Case = 2",
     in_line(4, "If x = 0 Then Case = 2", "Invalid statement in If-Then line.")},
    {"ConditionNotBit", "Dim t As String\nIf t Then",
     in_line(2, "If t Then",
             "Bad expression: The expression must be evaluated to "
             "Bit data type.\r\nt")},
    {"WhileConditionNotBit", "Dim t As String\nWhile t",
     in_line(2, "While t",
             "Bad expression: The expression must be evaluated "
             "to Bit data type.\r\nt")},
    {"StatementNotAllowedAfterThen", "Dim a As Byte\nIf a = 1 Then Wend",
     in_line(2, "If a = 1 Then Wend", "Invalid statement in If-Then line.")},
    {"ToMissing", "Dim i As Byte\nFor i = 1", in_line(2, "For i = 1", "To is missing.")},
    {"ToExpressionMissing", "Dim i As Byte\nFor i = 1 To", in_line(2, "For i = 1 To", "To expression is missing.")},
    {"StepExpressionMissing", "Dim i As Byte\nFor i = 1 To 5 Step",
     in_line(2, "For i = 1 To 5 Step", "Step expression is missing.")},
    {"ForWithoutAssignment", "Dim i As Byte\nFor i 1 To 5",
     in_line(2, "For i 1 To 5", "Bad For expression: Assignment operator is missing.\r\ni 1")},
    {"ForOverString", "Dim s As String\nFor s = 1 To 5", in_line(2, "For s = 1 To 5", "Bad For loop variable.\r\ns")},
    {"ForOverElementWithVariableIndex", "Dim v(4) As Byte\nDim k As Byte\nFor v(k) = 1 To 3",
     in_line(3, "For v(k) = 1 To 3", "Bad For loop variable.\r\nv(k)")},
    {"NextWithTheWrongVariable", "Dim i As Byte\nDim j As Byte\nFor i = 1 To 2\nFor j = 1 To 2\nNext i",
     in_line(5, "Next i", "Incorrect For loop variable: 'i'.\r\n'j' expected.")},
    {"ExitForOutsideFor", "Exit For", in_line(1, "Exit For", "For structure is missing.")},
    {"ExitCForOutsideCFor", "Exit CFor", in_line(1, "Exit CFor", "CFor structure is missing.")},
    {"CForWithoutClosingParenthesis", "Dim i As Byte\nCFor(i = 0; i < 5; i++",
     in_line(2, "CFor(i = 0; i < 5; i++", "Bad CFor statement format.")},
    {"CForInitMissing", "CFor()", in_line(1, "CFor()", "Init expression is missing.")},
    {"CForConditionMissing", "Dim i As Byte\nCFor(i = 0)",
     in_line(2, "CFor(i = 0)", "Condition expression is missing.")},
    {"CForLoopMissing", "Dim i As Byte\nCFor(i = 0; i < 5)",
     in_line(2, "CFor(i = 0; i < 5)", "Loop expression is missing.")},
    {"CForWithoutAssignment", "Dim i As Byte\nCFor(i; i < 5; i++)",
     in_line(2, "CFor(i; i < 5; i++)", "Bad CFor init expression: Assignment operator is missing.\r\ni")},
    {"CForOverBit", "Dim f As Bit\nCFor(f = 0; f == 0; f = 1)",
     in_line(2, "CFor(f = 0; f == 0; f = 1)", "Bad CFor loop variable.\r\nf")},
    {"CForLoopExpressionNotEvaluated", "Dim i As Byte\nCFor(i = 0; i < 5; i++, (i)\nCNext",
     in_line(3, "CNext", "Bad CFor loop expression: Could not evaluate it.\r\n(i")},
    {"GotoUnknownLabel", "Goto nowhere", in_line(1, "Goto nowhere", "Incorrect line label name.")},
    {"GosubUnknownName", "Gosub nowhere", in_line(1, "Gosub nowhere", "Incorrect subroutine name.")},
};

// The program fixture already brings the GoogleTest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base and make the class ambiguous.
class ControlFlowErrors : public BasicProgramTest, public ::testing::WithParamInterface<ErrorCase> {};

// A refused program has to yield an empty result and exactly one message. An error that is
// reported again on the way out, or that lets the compile run on into a second error, fails here
// even when the first message is right.
TEST_P(ControlFlowErrors, AreShownOnceWithTheirHeading) {
  EXPECT_EQ(compile(crlf_lines(GetParam().program)), "");
  // This has to be an ASSERT: with no message at all, the index in the next check would reach
  // outside the vector.
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0], GetParam().message);
}

// GoogleTest requires the generated names to be unique within a suite, so a new row needs a name
// that no other row of the table has.
INSTANTIATE_TEST_SUITE_P(ControlFlow, ControlFlowErrors, ::testing::ValuesIn(kControlFlowErrorsErrors),
                         case_name<ErrorCase>);

// A program that compiles although something in it is doubtful, with the warnings it leaves
// behind.
struct WarningCase {
  std::string name;
  std::string program;
  // The complete warning text of the compile, each warning ending in CRLF; an empty string means
  // that the program must give no warning.
  std::string warnings;
};

// The array rows follow the range known for a loop variable. v(4) has the indexes 0 to 3, so a
// literal bound of 5 is reported as v(i=5). After Next the range no longer counts, and the same
// access gives no warning. In the nested loops the inner bound is the variable i, which gives n no
// literal range but leaves that of i alone, so v(i) is still checked against 9.
const WarningCase kWarnings[] = {
    {"GosubToPlainLabel", "Goto start\ntwice:\nASM: ret\nstart:\nGosub twice",
     "Line 5: Gosub call to a label with an incorrect scope: twice\r\n"},
    {"IfOnInteger", "Dim n As Integer\nIf n Then\nEndif",
     "Line 2: Integer data type variable 'n' is the result of condition expression evaluation: n. Any non-zero value "
     "will be interpreted as True...\r\n"},
    {"WhileOnByteExpression", "Dim b As Byte\nWhile b + 1\nWend",
     "Line 2: UShort data type variable 'b + 1' is the result of condition expression evaluation: b "
     "+ 1. Any non-zero value will be interpreted as True...\r\n"},
    {"ArrayIndexBeyondLiteralForBounds", "Dim v(4) As Byte\nDim i As Byte\nFor i = 0 To 5\nv(i) = 1\nNext i",
     "Line 4: Array index in the For-Next loop out of declared range: 'v(i=5)'. Expected index range 0-3.\r\n"},
    {"ArrayIndexAfterTheLoop", "Dim v(4) As Byte\nDim i As Byte\nFor i = 0 To 5\nNext i\nv(i) = 1", ""},
    {"ForWithVariableBoundKeepsOuterRange",
     "Dim v(4) As Byte\nDim i As Byte\nDim n As Byte\nFor i = 1 To 9\nFor n = 0 To i\nv(i) = 1\nNext n\nNext i",
     "Line 6: Array index in the For-Next loop out of declared range: 'v(i=9)'. Expected index range 0-3.\r\n"},
    // The comparisons of an Or condition are quoted as written, not as the opposites tested.
    {"MixedTypesInAnOrCondition", "Dim b As Byte\nDim l As Long\nIf b = 1 Or b > l Then\nEndif",
     "Line 3: Comparison is performed between different numeric data types: b > l. Be sure to check if there is a "
     "need to use one of the data type conversion functions (CLong suggested) to achieve desired precision...\r\n"},
    {"BitAndNumberInAWhileOrCondition", "Dim f As Bit\nDim b As Byte\nWhile b < 3 Or f = b\nWend",
     "Line 3: UShort data type variable 'b' involved in Bit type comparison: f = b. Any non-zero value will be "
     "interpreted as True...\r\n"},
};

// Separate from the error fixture because its rows have another parameter type and expect the
// compile to succeed.
class ControlFlowWarnings : public BasicProgramTest, public ::testing::WithParamInterface<WarningCase> {};

// Success is checked first, since a warning must not stop the compile; if the program is refused,
// the message of the compiler is printed with the failure.
TEST_P(ControlFlowWarnings, AreAdded) {
  ASSERT_NE(compile(crlf_lines(GetParam().program)), "") << host_.messages.front();
  // The whole text is compared, so an additional warning, a repeated one or a different order
  // fails as well.
  EXPECT_EQ(context_.warnings_text, GetParam().warnings);
}

// Shares the prefix ControlFlow with the error suite; the fixture name keeps the full test names
// apart.
INSTANTIATE_TEST_SUITE_P(ControlFlow, ControlFlowWarnings, ::testing::ValuesIn(kWarnings), case_name<WarningCase>);

// Goto looks for the label in the current scope, then for the label that opens the current
// label subroutine, then in any scope with a warning; each search takes the first line.
class GotoLabels : public ::testing::Test {
 protected:
  // Builds the source lines by hand instead of compiling a program, so that each label and the
  // scope it lies in are set exactly.
  void SetUp() override {
    c_.compiling_flag = true;
    // line, user label, scope in force
    for (const auto& [label, scope] : std::vector<std::pair<std::string, std::string>>{
             {"a", "global"}, {"b", "global"}, {"r1", "r1"}, {"a", "r1"}, {"a", "r2"}, {"b", "r2"}}) {
      // The internal label is numbered from the size before the line is added, so the six rows
      // become L1 to L6 in the order written. A jump to L4 therefore means the fourth row, label a
      // in scope r1. Inserting a row shifts the numbers expected in the test below.
      c_.source_lines.push_back({"", "", "L" + std::to_string(c_.source_lines.size() + 1), label, scope});
    }
    c_.current_line = 1;
  }
  // Compiles one Goto as if it stood in the given scope and returns the last instruction written,
  // or "refused" when compile_goto returns false. Warnings and messages are not cleared between
  // calls, so the test can check what has gathered over several jumps.
  std::string jump(const std::string& scope, const std::string& label) {
    c_.current_scope = scope;
    // Drops the output of the previous jump, so that the line returned below belongs to this one.
    c_.out.reset();
    return compile_goto(c_, label) ? c_.out.asm_lines.back() : "refused";
  }

  MemoryCompilerHost host_;
  // Constructed from host_, which has to be declared before it because members are initialized in
  // the order of their declaration.
  CompileContext c_{host_};
};

// The order of the jumps matters: four that must stay silent come first, then the one that warns,
// then the one that is refused, each checked against the text or messages gathered so far.
TEST_F(GotoLabels, PreferTheCurrentScopeAndWarnOtherwise) {
  EXPECT_EQ(jump("global", "a"), "\tJP L1");
  // Label a exists in three scopes, as L1, L4 and L5. The one in r1 wins although L1 comes
  // earlier.
  EXPECT_EQ(jump("r1", "a"), "\tJP L4");
  EXPECT_EQ(jump("r2", "b"), "\tJP L6");
  // A label subroutine may jump back to the label that opens it, here L3, without a warning.
  EXPECT_EQ(jump("r1", "r1"), "\tJP L3");
  EXPECT_EQ(c_.warnings_text, "");
  // Scope r1 has no label b, while global has it as L2 and r2 as L6. The earlier line is taken,
  // and the jump is still written; the wrong scope costs just a warning.
  EXPECT_EQ(jump("r1", "b"), "\tJP L2");
  EXPECT_EQ(c_.warnings_text, "Line 1: Goto branch to a label with an incorrect scope: b\r\n");
  // No scope has a label c, so the search ends without a target and the statement is an error
  // instead of a warning.
  EXPECT_EQ(jump("r1", "c"), "refused");
  ASSERT_EQ(host_.messages.size(), 1u);
  // Only the end is compared, which leaves the heading out of this check; the error table above
  // covers headings.
  EXPECT_TRUE(host_.messages[0].ends_with("Incorrect line label name."));
}

}  // namespace
}  // namespace corvanta::testing
