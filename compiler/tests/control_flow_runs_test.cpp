// Programs with jumps, decisions and loops compiled, assembled and run on the engine; each
// case gives the bytes the program writes to port 1.
#include "program_cases.h"

namespace corvanta::testing {
namespace {

// Builds a table of short source programs with the exact output each must give, and hands it to
// the ExpressionRuns suite. Rows are written out in full or made by two helpers that put one
// condition or one Case line into a fixed loop, so that a single expected string covers a whole
// truth table. The map here is the fourth field of the two WithoutByteTemps rows and sets that
// option to 0, so whole-range Byte and Short loops are checked under it too. It must stay above
// the table, because objects at namespace scope are initialized in the order they are defined.
const std::map<std::string, int32_t> kNoByteTemps = {{"Complex Expressions - Allow 1-Byte Math Temp Results", 0}};

// An If with the condition over x and y, each 0 and 1: the pair where it holds, "-" where not.
RunCase condition_over_pairs(const std::string& name, const std::string& condition, const std::string& port1) {
  // The outer loop runs over x and the inner over y, so the pairs come as 00, 01, 10, 11. A pair
  // that holds adds two digits and one that fails adds a single dash, which makes the string
  // readable without separators: "(x = 0) Or (y = 1)" gives 00, 01, -, 11, thus "0001-11". The
  // condition goes in unchanged, with its parentheses and blanks, since these are what the rows
  // vary. "Not (x = 0) And (y = 1)" expects "---11", so Not covers the first comparison only; over
  // the whole And it would give "00-1011".
  return {name,
          "Dim x As Integer\nDim y As Integer\nFor x = 0 To 1\nFor y = 0 To 1\nIf " + condition +
              " Then Print 1, x, y Else Print 1, \"-\"\nNext y\nNext x",
          port1};
}

// A Case line over x from 1 to 3: x where its Case is taken, "-" where Case Else is.
RunCase case_over_one_to_three(const std::string& name, const std::string& case_line, const std::string& port1) {
  // Each x from 1 to 3 adds exactly one character, so the position in the string tells which x it
  // stands for. The text passed in must be a whole Case line with its keyword, because Case Else
  // comes right after its Print and catches the rest. "Case = 1, > 2" gives "1-3": 1 matches the
  // first item, 2 matches neither and 3 matches the second, which shows that each item of a list
  // carries its own operator.
  return {name,
          "Dim x As Integer\nFor x = 1 To 3\nSelect Case x\n" + case_line +
              "\nPrint 1, x\nCase Else\nPrint 1, \"-\"\nEndSelect\nNext x",
          port1};
}

// After a For loop the variable holds the first value past the limit, or the wrapped one. With b
// from 0 To 255 the test b <= 255 can't fail, so the loop must end on the overflow of the step:
// 256 passes and b back at 0. The counter n is wider than a Byte for that reason. The Long loop by
// -5 makes passes at ...630, 635, 640 and 645, then wraps to 2147483646. In the selector row the
// calls are for 1, 2, 5 and 3, so n is 4; Case 4 is not tested after the match.
const RunCase kControlFlowRunsRuns[] = {
    {"ForDownWithNegativeStep", "Dim i As Integer\nFor i = 5 To 1 Step -2\nPrint 1, i, \" \"\nNext i\nPrint 1, i",
     "5 3 1 -1"},
    {"ForDownByVariable", "Dim i As Integer\nDim x As Integer\nx = 2\nFor i = 5 To 1 Step -x\nPrint 1, i\nNext i",
     "531"},
    // A variable holding a negative step still counts up: 5 <= 1 fails at once.
    {"ForNegativeStepVariableTestsUp",
     "Dim i As Integer\nDim s As Integer\ns = -2\nFor i = 5 To 1 Step s\nPrint 1, \"x\"\nNext i\nPrint 1, i", "5"},
    {"ForEndEvaluatedEachPass", "Dim i As Byte\nDim n As Byte\nn = 3\nFor i = 1 To n\nn = 5\nPrint 1, i\nNext i",
     "12345"},
    {"ForWholeByteRange", "Dim b As Byte\nDim n As Integer\nFor b = 0 To 255\nn++\nNext b\nPrint 1, n, \" \", b",
     "256 0"},
    {"ForWholeByteRangeDown",
     "Dim b As Byte\nDim n As Integer\nFor b = 255 To 0 Step -1\nn++\nNext b\nPrint 1, n, \" \", b", "256 255"},
    {"ForWholeShortRange", "Dim s As Short\nDim n As Integer\nFor s = -128 To 127\nn++\nNext s\nPrint 1, n, \" \", s",
     "256 -128"},
    {"ForWholeIntegerRange",
     "Dim i As Integer\nDim n As Integer\nFor i = -32768 To 32767 Step 256\nn++\nNext i\nPrint 1, n, \" \", i",
     "256 -32768"},
    {"ForWholeIntegerRangeDown",
     "Dim i As Integer\nDim n As Integer\nFor i = 32767 To -32768 Step -256\nn++\nNext i\nPrint 1, n, \" \", i",
     "256 32767"},
    {"ForWholeUIntegerRange",
     "Dim w As Word\nDim n As Integer\nFor w = 0 To 65535 Step 256\nn++\nNext w\nPrint 1, n, \" \", w", "256 0"},
    {"ForWholeByteRangeWithoutByteTemps",
     "Dim b As Byte\nDim n As Integer\nFor b = 0 To 255\nn++\nNext b\nPrint 1, n, \" \", b", "256 0", kNoByteTemps},
    {"ForWholeShortRangeWithoutByteTemps",
     "Dim s As Short\nDim n As Integer\nFor s = 127 To -128 Step -1\nn++\nNext s\nPrint 1, n, \" \", s", "256 127",
     kNoByteTemps},
    {"ForLongDownPastZero", "Dim l As Long\nFor l = 1 To -1 Step -1\nPrint 1, l, \" \"\nNext l", "1 0 -1 "},
    // A Long ends at the edges of its range in both directions, through the overflow of the step.
    {"ForLongDownToItsMinimum",
     "Dim l As Long\nDim n As Word\nFor l = -2147483647 To -2147483648 Step -1\nn = n + 1\nNext l\nPrint 1, n, \" \", "
     "l",
     "2 2147483647"},
    {"ForLongDownAcrossItsMinimum",
     "Dim l As Long\nDim n As Word\nFor l = -2147483630 To -2147483648 Step -5\nn = n + 1\nNext l\nPrint 1, n, \" \", "
     "l",
     "4 2147483646"},
    {"ForLongUpToItsMaximum",
     "Dim l As Long\nDim n As Word\nFor l = 2147483645 To 2147483647\nn = n + 1\nNext l\nPrint 1, n, \" \", l",
     "3 -2147483648"},
    {"ExitForFromInnerWhile",
     "Dim i As Byte\nDim j As Byte\nFor i = 1 To 9\nj = 0\nWhile j < 5\nj++\nIf i = 3 Then Exit For\nWend\nPrint 1, "
     "i\nNext i\nPrint 1, \"e\", i, j",
     "12e31"},
    {"CForWithTwoVariables",
     "Dim i As Byte\nDim j As Byte\nCFor(i = 0, j = 5; i < j; i++, j--)\nPrint 1, i, j\nCNext\nPrint 1, \"-\", i, j",
     "051423-32"},
    // The init and loop parts are cut at their own commas only, not at a call's.
    {"CForPartsCallingWithSeveralArguments",
     "Dim s As String\nDim i As Byte\nDim j As Byte\ns = \"ABCD\"\nCFor(i = 0, j = InStr(s, 68); i < j; i++, j = "
     "add(j, -1))\nPrint 1, i, j\nCNext\nEnd\n"
     "Function add(ByVal a As Integer, ByVal b As Integer) As Integer\nReturnValue a + b\nEnd Function",
     "0413"},
    {"CForSpelledApartWithExit",
     "Dim a As Byte\nCFor (a = 1; a < 9; a += 2)\nIf a > 4 Then Exit CFor\nPrint 1, a\nCNext\nPrint 1, a", "135"},
    {"SelectCaseRangeWrittenHighToLow",
     "Dim x As Byte\nFor x = 3 To 12 Step 3\nSelect Case x\nCase 10 To 5\nPrint 1, \"a\"\nCase Else\nPrint 1, "
     "\"b\"\nEndSelect\nNext x",
     "baab"},
    {"SelectCaseListsAndComparisons",
     "Dim x As Integer\nFor x = 0 To 6\nSelect Case x\nCase 1, 3\nPrint 1, \"o\"\nCase > 4\nPrint 1, \"g\"\nCase 0 "
     "To 2, 4\nPrint 1, \"s\"\nEndSelect\nNext x",
     "sososgg"},
    {"SelectCaseElseFirst", "Dim x As Byte\nx = 7\nSelect Case x\nCase Else\nPrint 1, \"e\"\nEndSelect", "e"},
    // The selector is evaluated again in each Case test, as the manual says.
    {"SelectCaseCallsItsSelectorOncePerCaseTested",
     "Dim n As Byte\nSelect Case pick(3)\nCase 1\nPrint 1, \"a\"\nCase 2, 5\nPrint 1, \"b\"\nCase 3\nPrint 1, \"c\"\n"
     "Case 4\nPrint 1, \"d\"\nEndSelect\nPrint 1, n\nEnd\n"
     "Function pick(ByVal k As Byte) As Byte\nn++\nReturnValue k\nEnd Function",
     "c4"},
    // A Case list is cut at its own commas only: a call keeps its arguments as one item.
    {"SelectCaseItemsCallingBuiltinsWithSeveralArguments",
     "Dim s As String\nDim x As Integer\ns = \"ABC\"\nFor x = 0 To 8\nSelect Case x\nCase 1, InStr(s, 66), 5 To 7\n"
     "Print 1, \"a\"\nCase < InStr(s, 66)\nPrint 1, \"c\"\nCase InStr(s, 67) To Len(FillStr(65, 4))\nPrint 1, "
     "\"b\"\nCase Else\nPrint 1, \"e\"\nEndSelect\nNext x",
     "caabbaaae"},
    {"SelectCaseItemsCallingAFunctionWithTwoArguments",
     "Dim x As Integer\nFor x = 0 To 8 Step 2\nSelect Case x\nCase add(1, 1), add(4, 4)\nPrint 1, \"y\"\nCase "
     "Else\nPrint 1, \"n\"\nEndSelect\nNext x\nEnd\n"
     "Function add(ByVal a As Integer, ByVal b As Integer) As Integer\nReturnValue a + b\nEnd Function",
     "nynny"},
    {"SelectCaseOnAStringWithStringFunctionItems",
     "Dim s As String\nDim t As String\ns = \"ABC\"\nt = \"ABCD\"\nSelect Case s\nCase LeftStr(t, 2), \"AB\"\nPrint 1, "
     "\"l\"\nCase \"x\", MidStr(t, 1, 3)\nPrint 1, \"m\"\nCase Else\nPrint 1, \"e\"\nEndSelect",
     "m"},
    {"IfKindsWithAndWithoutElse",
     "Dim a As Integer\nDim f As Bit\nFor a = 0 To 3\nf = a > 1\nIf f Then Print 1, \"f\"\nIf a = 1 Or a = 3 Then "
     "Print 1, \"o\" Else Print 1, \"e\"\nIf a > 0 And a < 3 Then\nPrint 1, \"m\"\nEndif\nNext a",
     "eomfemfo"},
    {"IfOnNumber", "Dim n As Integer\nn = 4\nIf n Then Print 1, \"t\"\nn = 0\nIf n Then Print 1, \"u\"", "t"},
    {"WhileKinds",
     "Dim a As Integer\nDim f As Bit\nWhile a < 3\na++\nWend\nWhile a = 3 Or a = 4\na++\nWend\nf = 1\nWhile f\nf = "
     "0\na++\nWend\nPrint 1, a",
     "6"},
    {"GotoSkipsLines", "Goto over\nPrint 1, \"x\"\nover:\nPrint 1, \"y\"", "y"},
    {"GosubToPlainLabel",
     "Dim a As Byte\nGoto start\ntwice:\na = a * 2\nASM: ret\nstart:\na = 3\nGosub twice\nPrint 1, a", "6"},
    {"GosubToLabelSubroutineAfterEnd", "Dim a As Byte\na = 3\nGosub twice\nPrint 1, a\nEnd\ntwice:\na = a * 2\nReturn",
     "6"},
    {"GosubToSubWithExitSub",
     "Dim a As Byte\na = 5\nGosub bump\nGosub bump\nPrint 1, a\nEnd\nSub bump\na = a + 1\nIf a > 6 Then Exit Sub\n"
     "a = a + 10\nEnd Sub",
     "17"},
    // Loops, decisions and Exit inside routines: the routine's own labels and returns.
    {"LoopsAndDecisionsInsideRoutines",
     "Dim s As Integer\ns = total(4)\nPrint 1, s\nshow 3\nEnd\n"
     "Function total(ByVal n As Integer) As Integer\nDim i As Integer\nDim t As Integer\nFor i = 1 To n\nt = t + i\n"
     "Next i\nReturnValue t\nEnd Function\n"
     "Proc show(ByVal k As Integer)\nWhile 1\nIf k = 0 Then Exit\nPrint 1, \" \", k\nk = k - 1\nWend\nEnd Proc",
     "10 3 2 1"},
    {"EndHaltsBeforeTheRest", "Print 1, \"a\"\nEnd\nPrint 1, \"b\"", "a"},
    // Parentheses that enclose whole comparisons change nothing; those within a comparison group
    // its operands.
    condition_over_pairs("ComparisonInParentheses", "(x = 0)", "0001--"),
    condition_over_pairs("ComparisonInDoubleParentheses", "((x = 0))", "0001--"),
    condition_over_pairs("ComparisonInParenthesesWithBlanks", "( x = 0 )", "0001--"),
    condition_over_pairs("SumComparedInParentheses", "(x + 1 = 1)", "0001--"),
    condition_over_pairs("ParenthesesAroundTheLeftSide", "(x + 1) = 1", "0001--"),
    condition_over_pairs("ParenthesesAroundTheRightSide", "x = (y - 1)", "-01--"),
    condition_over_pairs("ParenthesesAroundASideAndTheComparison", "((x + 1) = 1)", "0001--"),
    condition_over_pairs("EachComparisonOfAnAndInParentheses", "(x = 0) And (y = 1)", "-01--"),
    condition_over_pairs("SecondComparisonOfAnAndInParentheses", "x = 0 And (y = 1)", "-01--"),
    condition_over_pairs("FirstComparisonOfAnAndInParentheses", "(x = 0) And y = 1", "-01--"),
    condition_over_pairs("AndInParentheses", "(x = 0 And y = 1)", "-01--"),
    condition_over_pairs("AndInParenthesesAroundParentheses", "((x = 0) And ((y = 1)))", "-01--"),
    condition_over_pairs("EachComparisonOfAnOrInParentheses", "(x = 0) Or (y = 1)", "0001-11"),
    condition_over_pairs("OrInParentheses", "(x = 0 Or y = 1)", "0001-11"),
    condition_over_pairs("OrOfComparisonsInParenthesesInParentheses", "((x = 0) Or (y <> 0))", "0001-11"),
    condition_over_pairs("NotOfAComparisonInParentheses", "Not (x = 0)", "--1011"),
    condition_over_pairs("NotOfAComparisonInParenthesesAndAComparison", "Not (x = 0) And (y = 1)", "---11"),
    {"MultiLineIfComparisonInParentheses",
     "Dim x As Integer\nFor x = 0 To 2\nIf (x = 0) Then\nPrint 1, \"z\"\nElse\nPrint 1, x\nEndif\nNext x", "z12"},
    {"WhileComparisonInParentheses", "Dim x As Integer\nWhile (x < 3)\nPrint 1, x\nx++\nWend", "012"},
    {"WhileOrOfComparisonsInParentheses",
     "Dim x As Integer\nWhile (x < 2) Or (x = 3)\nPrint 1, x\nx++\nWend\nPrint 1, \"e\", x", "01e2"},
    {"StringComparisonInParentheses",
     "Dim s As String\ns = \"ab\"\nIf (s = \"ab\") Then Print 1, \"y\"\nIf (s <> \"a)\") Then Print 1, \"n\"", "yn"},
    // A Case item may begin with any comparison operator, "=" too.
    case_over_one_to_three("CaseEqual", "Case = 2", "-2-"),
    case_over_one_to_three("CaseDoubleEqual", "Case == 2", "-2-"),
    case_over_one_to_three("CaseNotEqual", "Case <> 2", "1-3"),
    case_over_one_to_three("CaseExclamationNotEqual", "Case != 2", "1-3"),
    case_over_one_to_three("CaseLess", "Case < 2", "1--"),
    case_over_one_to_three("CaseLessOrEqual", "Case <= 2", "12-"),
    case_over_one_to_three("CaseGreater", "Case > 2", "--3"),
    case_over_one_to_three("CaseGreaterOrEqual", "Case >= 2", "-23"),
    case_over_one_to_three("CaseEqualToAnExpression", "Case = (4 - 2)", "-2-"),
    case_over_one_to_three("CaseEqualInAList", "Case = 1, 3", "1-3"),
    case_over_one_to_three("CaseEqualAndGreaterInAList", "Case = 1, > 2", "1-3"),
};

// Every row becomes one test of ExpressionRuns, named by the first field of the row. GoogleTest
// needs these names to be unique within the instantiation and made of letters, digits and
// underscores, so a new row must keep to that. The ControlFlow prefix keeps the tests apart from
// those that other tables add to the same suite. ValuesIn reads the table when the tests are
// registered, so the table has to be defined above this line.
INSTANTIATE_TEST_SUITE_P(ControlFlow, ExpressionRuns, ::testing::ValuesIn(kControlFlowRunsRuns), case_name<RunCase>);

}  // namespace
}  // namespace corvanta::testing
