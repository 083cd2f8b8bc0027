// Procedures, functions and subroutines: calls with ByVal, ByRef and ByRefOut arguments run on
// the engine, the call's instruction lines, and the errors of calls and routine structure with
// the line they name.
#include "compiler/routine_call_graph.h"
#include "program_cases.h"

namespace corvanta::testing {
namespace {

const RunCase kRoutinesRuns[] = {
    {"ByRefSwapExchangesTheCallersVariables",
     "Dim x As Integer\nDim y As Integer\nx = 3\ny = -7\nswap x, y\nPrint 1, x, \" \", y, \" \"\nCall swap(x, y)\n"
     "Print 1, x, \" \", y\nEnd\n"
     "Proc swap(ByRef a As Integer, ByRef b As Integer)\nDim t As Integer\nt = a\na = b\nb = t\nEnd Proc",
     "-7 3 3 -7"},
    {"ByValIsNotCopiedBack",
     "Dim x As Integer\nx = 41\nbump x\nPrint 1, x\nEnd\nProc bump(ByVal v As Integer)\nv = v + 1\nPrint 1, v, \" \"\n"
     "End Proc",
     "42 41"},
    // The argument variable keeps its value between calls: the caller's 100 never reaches it.
    {"ByRefOutIsNotReadBeforeTheCall",
     "Dim y As Integer\ny = 100\ncount y\nPrint 1, y, \" \"\ny = 100\ncount y\nPrint 1, y\nEnd\n"
     "Proc count(ByRefOut v As Integer)\nv = v + 1\nEnd Proc",
     "1 2"},
    {"NestedCallsPassTheirOwnArguments",
     "Dim r As Integer\nouter 5, r\nPrint 1, r\nEnd\n"
     "Proc outer(ByVal n As Integer, ByRefOut res As Integer)\nPrint 1, n, \" \"\ninner n + 1, res\nres = res + 1\n"
     "mark\nEnd Proc\n"
     "Proc inner(ByVal m As Integer, ByRefOut o As Integer)\no = m * 10\nEnd Proc\n"
     "Proc mark()\nPrint 1, \"*\"\nEnd Proc",
     "5 *61"},
    {"LastReturnValueWins",
     "Dim x As Integer\nx = pick(3) + 1\nPrint 1, x\nEnd\n"
     "Function pick(ByVal n As Integer) As Integer\nReturnValue n\nReturnValue n * 2\nEnd Function",
     "7"},
    {"ExitReturnsWithTheValueSoFar",
     "Dim x As Integer\nx = pick(3)\nPrint 1, x\nEnd\n"
     "Function pick(ByVal n As Integer) As Integer\nReturnValue n\nExit\nReturnValue 99\nEnd Function",
     "3"},
    // The first call's value goes into a temporary before the second call overwrites the result.
    {"FunctionsInsideAnExpression",
     "Dim a As Integer\nDim x As Integer\na = 4\nx = twice(a) - twice(3) * 2\nPrint 1, x, \" \"\n"
     "x = twice(twice(a) + 1)\nPrint 1, x\nEnd\n"
     "Function twice(ByVal v As Integer) As Integer\nReturnValue v * 2\nEnd Function",
     "-4 18"},
    {"FunctionWithoutArguments",
     "Dim b As Byte\nb = seven() + 1\nPrint 1, b\nEnd\nFunction seven() As Byte\nReturnValue 7\nEnd Function", "8"},
    {"StringArgumentPassedByItsAddress",
     "Dim t[5] As String\nt = \"Hi\"\nshow t\nEnd\nProc show(ByRef s As String)\nPrint 1, s, \"!\"\nEnd Proc", "Hi!"},
    {"LongArgumentsAndResult",
     "Dim l As Long\nl = mul(-100000, 3)\nPrint 1, l\nEnd\n"
     "Function mul(ByVal a As Long, ByVal b As Long) As Long\nReturnValue a * b\nEnd Function",
     "-300000"},
};

INSTANTIATE_TEST_SUITE_P(Routines, ExpressionRuns, ::testing::ValuesIn(kRoutinesRuns), case_name<RunCase>);

// x is the first Integer (FEFEh); myproc's a and b follow it (FEFCh, FEFAh).
const GoldenCase kRoutinesGolden[] = {
    {"CallCopiesInCallsAndCopiesBack",
     "Dim x As Integer\nEnd\nProc myproc(ByRef a As Integer, ByVal b As Integer)\nEnd Proc\nCall myproc(x, 5)",
     "LD BC,(0FEFEH)|LD (0FEFCH),BC|LD BC,0005H|LD (0FEFAH),BC|CALL L0001|LD BC,(0FEFCH)|LD (0FEFEH),BC"},
};

INSTANTIATE_TEST_SUITE_P(RoutinesGolden, ExpressionLines, ::testing::ValuesIn(kRoutinesGolden), case_name<GoldenCase>);

// The whole message: the heading names the line that is refused.
struct RoutineError {
  std::string name;
  std::string program;
  int line;  // the line named in the heading
  std::string message;
};

class RoutineErrors : public BasicProgramTest, public ::testing::WithParamInterface<RoutineError> {};

std::string line_text(const std::string& program, int n) {
  size_t start = 0;
  for (int i = 1; i < n; ++i) start = program.find('\n', start) + 1;
  return program.substr(start, program.find('\n', start) - start);
}

TEST_P(RoutineErrors, AreReportedOnceUnderTheirLine) {
  const RoutineError& error = GetParam();
  EXPECT_EQ(compile(crlf_lines(error.program)), "");
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0], "Error in line " + std::to_string(error.line) + ":\r\n" +
                                   line_text(error.program, error.line) + "\r\n" + error.message);
}

const std::string kTwoArguments = "End\nProc p(ByVal a As Integer, ByRef b As Integer)\nEnd Proc\n";

const RoutineError kRoutinesErrors[] = {
    {"ProcBeforeEnd", "Dim x As Integer\nProc p(ByVal a As Integer)\nEnd Proc\nEnd", 2,
     "Incorrect program structure.\r\nMain Routine structure is not completed... (End is missing up to this line)\r\n"},
    {"ProcInsideProc", "End\nProc p()\nProc q()\nEnd Proc", 3,
     "Incorrect program structure.\r\nProc structure is not completed... (End Proc is missing up to this line)\r\n"},
    {"EndProcWithoutProc", "End\nEnd Proc", 2, "Incorrect program structure.\r\nProc declaration is missing.\r\n"},
    {"EndFunctionClosingAProc", "End\nProc p()\nEnd Function", 3,
     "Incorrect program structure.\r\nFunction declaration is missing.\r\n"},
    {"EndSubClosingAFunction", "End\nFunction f() As Byte\nEnd Sub", 3,
     "Incorrect program structure.\r\nSubroutine declaration is missing.\r\n"},
    {"TooManyArguments", "Dim x As Integer\nCall p(1, x, 3)\n" + kTwoArguments, 2, "Too many arguments (2 max)."},
    {"TooManyArgumentsByName", "Dim x As Integer\np 1, x, 3\n" + kTwoArguments, 2, "Too many arguments (2 max)."},
    {"CallWithoutParentheses", "Dim x As Integer\nCall p 1, x\n" + kTwoArguments, 2,
     "Incorrect procedure or function call.\r\nParentheses '()' missing."},
    {"CallOfAnUnknownName", "Call q(1)\n" + kTwoArguments, 1, "Incorrect procedure or function name."},
    // A subroutine is entered with Gosub only.
    {"CallOfASub", "Call s()\nEnd\nSub s\nEnd Sub", 1, "Incorrect procedure or function name."},
    {"ConstantForAByRefArgument", "Call p(1, 2)\n" + kTwoArguments, 1, "Variable argument expected here: '2'."},
    {"ReturnValueInTheMainProgram", "ReturnValue 1\nEnd", 1, "ReturnValue without Function declaration."},
    {"ReturnValueInAProc", "End\nProc p()\nReturnValue 1\nEnd Proc", 3, "ReturnValue without Function declaration."},
    {"ExitInTheMainProgram", "Exit\nEnd", 1, "Exit without Proc or Function declaration."},
    {"ExitInASub", "End\nSub s\nExit\nEnd Sub", 3, "Exit without Proc or Function declaration."},
    {"ExitSubInAProc", "End\nProc p()\nExit Sub\nEnd Proc", 3, "Exit Sub without subroutine declaration."},
};

INSTANTIATE_TEST_SUITE_P(Programs, RoutineErrors, ::testing::ValuesIn(kRoutinesErrors), case_name<RoutineError>);

// A routine that can reach itself through its calls is warned about under its header's line,
// once, naming the first routine on the way back when the way passes through others; the build
// goes on.
struct RecursionCase {
  std::string name;
  std::string program;
  std::string warnings;
};

class RecursionWarnings : public BasicProgramTest, public ::testing::WithParamInterface<RecursionCase> {};

TEST_P(RecursionWarnings, NameEachRoutineThatCallsItself) {
  ASSERT_NE(compile(crlf_lines(GetParam().program)), "") << host_.messages.front();
  EXPECT_EQ(assemble(), 0);
  EXPECT_EQ(context_.warnings_text, GetParam().warnings);
}

const RecursionCase kRecursion[] = {
    // twice calls the recursive cnt twice but is not called back: it gets no warning.
    {"DirectProc",
     "Dim r As Integer\nr = 0\ntwice\nPrint 1, r\nEnd\nProc twice()\nCall cnt(2)\nCall cnt(3)\nEnd Proc\n"
     "Proc cnt(ByVal n As Integer)\nr = r + 1\nIf n > 0 Then Call cnt(n - 1)\nEnd Proc",
     "Line 10: Proc 'cnt' calls itself\r\n"},
    {"FunctionThroughASecondFunction",
     "Dim x As Integer\nx = f(3)\nPrint 1, x\nEnd\nFunction f(ByVal k As Integer) As Integer\nReturnValue g(k) + 1\n"
     "End Function\nFunction g(ByVal k As Integer) As Integer\nReturnValue 0\nIf k > 0 Then\nReturnValue f(k - 1)\n"
     "Endif\nEnd Function",
     "Line 5: Function 'f' calls itself through 'g'\r\nLine 8: Function 'g' calls itself through 'f'\r\n"},
    // p -> f -> s -> p: each names the routine it calls on the way.
    {"ChainOfThreeKinds",
     "Dim x As Integer\nx = 2\nCall p()\nEnd\nProc p()\nx = f()\nEnd Proc\nFunction f() As Integer\nGosub s\n"
     "ReturnValue x\nEnd Function\nSub s\nx = x - 1\nIf x > 0 Then Call p()\nEnd Sub",
     "Line 5: Proc 'p' calls itself through 'f'\r\nLine 8: Function 'f' calls itself through 's'\r\n"
     "Line 12: Sub 's' calls itself through 'p'\r\n"},
    {"SubroutineOfALabel", "Dim n As Byte\nn = 3\nGosub down\nEnd\ndown: n = n - 1\nIf n > 0 Then Gosub down\nReturn",
     "Line 5: Sub 'down' calls itself\r\n"},
    {"NoRoutineCallsItself",
     "Dim x As Integer\nCall p()\nCall p()\nPrint 1, x\nEnd\nProc p()\nx = f() + f()\nGosub s\nEnd Proc\n"
     "Function f() As Integer\nGosub s\nReturnValue x\nEnd Function\nSub s\nx = x + 1\nEnd Sub",
     ""},
};

INSTANTIATE_TEST_SUITE_P(Programs, RecursionWarnings, ::testing::ValuesIn(kRecursion), case_name<RecursionCase>);

// The deepest chain of calls between routines, as the warning about the stack's room names it:
// the routine it starts from and how many routines it holds. A chain enters no routine twice.
struct ChainCase {
  std::string name;
  std::string program;
  std::string first;
  int32_t depth;
};

class CallChains : public BasicProgramTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(CallChains, TheDeepestChainIsFoundWithItsFirstRoutine) {
  ASSERT_NE(compile(crlf_lines(GetParam().program)), "") << host_.messages.front();
  const CallChain chain = deepest_call_chain(context_.routine_calls);
  EXPECT_EQ(chain.depth, GetParam().depth);
  if (chain.depth > 0) {
    EXPECT_EQ(chain.first.kind + " '" + chain.first.name + "'", GetParam().first);
  }
}

const ChainCase kChains[] = {
    {"ProcsEachCallingTheNext", "a\nEnd\nProc c()\nEnd Proc\nProc a()\nb\nEnd Proc\nProc b()\nc\nEnd Proc", "Proc 'a'",
     3},
    // a reaches e through b or through c and d: the longer way counts.
    {"TheLongerOfTwoWays",
     "a\nEnd\nProc a()\nb\nc\nEnd Proc\nProc b()\ne\nEnd Proc\nProc c()\nd\nEnd Proc\nProc d()\ne\nEnd Proc\n"
     "Proc e()\nEnd Proc",
     "Proc 'a'", 4},
    {"FunctionsInExpressionsAndSubs",
     "Dim x As Integer\nCall p()\nEnd\nProc p()\nx = f() + 1\nEnd Proc\nFunction f() As Integer\nGosub s\n"
     "ReturnValue x\nEnd Function\nSub s\nx = 2\nEnd Sub",
     "Proc 'p'", 3},
    // p and q call each other; the chain from p goes on to r without coming back to p.
    {"ARoutineThatComesBackIsEnteredOnce",
     "Dim n As Byte\nn = 3\nCall p()\nEnd\nProc p()\nn = n - 1\nIf n > 0 Then Call q()\nEnd Proc\nProc q()\n"
     "Call p()\nCall r()\nEnd Proc\nProc r()\nEnd Proc",
     "Proc 'p'", 3},
    {"NoRoutineCallsAnother", "Call p()\nCall q()\nEnd\nProc p()\nEnd Proc\nProc q()\nEnd Proc", "", 0},
};

INSTANTIATE_TEST_SUITE_P(Programs, CallChains, ::testing::ValuesIn(kChains), case_name<ChainCase>);

// Calls mark their routines used in the first run: with unused routines left out, the called
// ones are compiled and the other one becomes a NOT COMPILED line.
TEST_F(BasicProgramTest, CalledRoutinesStayWhenUnusedOnesAreLeftOut) {
  host_.number_settings["Do Not Compile Unused"] = 1;
  const ProgramRun run = compile_and_run(
      crlf_lines("Dim x As Byte\nx = twice(4)\nshow x\nEnd\nProc show(ByVal v As Byte)\nPrint 1, v\nEnd Proc\n"
                 "Proc idle()\nPrint 1, 0\nEnd Proc\nFunction twice(ByVal v As Byte) As Byte\nReturnValue v * 2\n"
                 "End Function"));
  ASSERT_EQ(run.port_writes.size(), 1u);
  EXPECT_EQ(run.port_writes[0], std::make_pair(uint8_t{1}, uint8_t{'8'}));
  EXPECT_EQ(context_.warnings_text, "Line 8: Unused procedure. Not compiled: Proc idle()\r\n");
  EXPECT_NE(listing().find("; 8: 'NOT COMPILED: Proc idle()"), std::string::npos);
}

}  // namespace
}  // namespace corvanta::testing
