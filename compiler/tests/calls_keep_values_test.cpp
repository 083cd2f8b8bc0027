// A call inside a statement leaves every value the statement holds as it was: the caller's
// temporaries, a Function's result waiting in its own variable, the argument variables of a
// routine being called. User Functions of every numeric type and String, the library routines
// held as BASIC source and a math function, each with a value waiting on the left of the call,
// the call on the left of an operator, two calls in one expression, a call in a call's
// argument, in a condition, in Print and in a concatenation, a Function's result as an array
// index; all run under every option set.
#include <vector>

#include "program_cases.h"

namespace corvanta::testing {
namespace {

struct TypedFunction {
  const char* type;
  const char* twenty_three;  // how Print shows 23 and 18 in the type
  const char* eighteen;
};

// a * 2 waits while f computes its own k * 4 + 1: 10 + 13 = 23, and 10 + (13 - 5) = 18.
std::vector<RunCase> typed_function_cases() {
  const TypedFunction kTypes[] = {{"Byte", "23", "18"},          {"Short", "23", "18"}, {"Integer", "23", "18"},
                                  {"Word", "23", "18"},          {"Long", "23", "18"},  {"ULong", "23", "18"},
                                  {"Single", "23.000", "18.000"}};
  std::vector<RunCase> cases;
  for (const TypedFunction& t : kTypes) {
    const std::string type = t.type;
    cases.push_back({"UserFunctionOf" + type,
                     "Dim a As " + type + "\nDim w As " + type +
                         "\na = 5\nw = a * 2 + f(3)\nPrint 1, w, \" \"\nw = a * 2 + (f(3) - a)\nPrint 1, w\nEnd\n"
                         "Function f(ByVal k As " +
                         type + ") As " + type + "\nReturnValue k * 4 + 1\nEnd Function",
                     std::string(t.twenty_three) + " " + t.eighteen});
  }
  return cases;
}

const std::string kFunctions =
    "End\nFunction f(ByVal k As Integer) As Integer\nReturnValue k * 4 + 1\nEnd Function\n"
    "Function g(ByVal k As Integer) As Integer\nReturnValue f(k) * 2\nEnd Function\n";

const RunCase kCallsKeepValuesRuns[] = {
    {"UserFunctionOfString",
     "Dim s As String\nDim t As String\nt = \"ab\"\ns = t + \"c\" + g(\"x\")\nPrint 1, s, \" \"\n"
     "s = t + \"c\" + (g(\"x\") + t)\nPrint 1, s\nEnd\n"
     "Function g(ByVal u As String) As String\nReturnValue \"<\" + u + \">\"\nEnd Function",
     "abc<x> abc<x>ab"},
    {"StrValW",
     "Dim a As Word\nDim w As Word\na = 5\nw = a * 2 + StrValW(\"13\")\nPrint 1, w, \" \"\n"
     "w = a * 2 + (StrValW(\"13\") - a)\nPrint 1, w",
     "23 18"},
    {"StrValB",
     "Dim a As Byte\nDim w As Byte\na = 5\nw = a * 2 + StrValB(\"13\")\nPrint 1, w, \" \"\n"
     "w = a * 2 + (StrValB(\"13\") - a)\nPrint 1, w",
     "23 18"},
    {"DecFromHex",
     "Dim a As Word\nDim w As Word\na = 5\nw = a * 2 + DecFromHex(\"D\")\nPrint 1, w, \" \"\n"
     "w = a * 2 + (DecFromHex(\"D\") - a)\nPrint 1, w",
     "23 18"},
    {"StrValL",
     "Dim a As ULong\nDim w As ULong\na = 5\nw = a * 2 + StrValL(\"13\")\nPrint 1, w, \" \"\n"
     "w = a * 2 + (StrValL(\"13\") - a)\nPrint 1, w",
     "23 18"},
    {"StrValS",
     "Dim a As Single\nDim w As Single\na = 5\nw = a * 2 + StrValS(\"13\")\nPrint 1, w, \" \"\n"
     "w = a * 2 + (StrValS(\"13\") - a)\nPrint 1, w",
     "23.000 18.000"},
    {"HexStr",
     "Dim a As Word\nDim s As String\nDim t As String\na = 10\nt = \"<\"\ns = t + \"-\" + HexStr(a)\n"
     "Print 1, s, \" \"\ns = t + \"-\" + (HexStr(a * 2) + t)\nPrint 1, s",
     "<-000A <-0014<"},
    {"Sqr",
     "Dim a As Single\nDim w As Single\na = 5\nw = a * 2 + Sqr(169)\nPrint 1, w, \" \"\n"
     "w = a * 2 + (Sqr(169) - a)\nPrint 1, w",
     "23.000 18.000"},
    // g calls f: the value of f(1) must not wait in f's own variable.
    {"TwoUserFunctionsInOneExpression",
     "Dim w As Integer\nw = f(1) + g(2)\nPrint 1, w, \" \"\nw = g(2) + f(1) * 3\nPrint 1, w\n" + kFunctions, "23 33"},
    {"TwoLibraryCallsInOneExpression",
     "Dim a As Word\nDim w As Word\na = 5\nw = StrValW(\"13\") + DecFromHex(\"A\")\nPrint 1, w, \" \"\n"
     "w = a * 2 + StrValW(\"6\") + StrValW(\"7\")\nPrint 1, w, \" \"\nPrint 1, HexStr(a * 2) + HexStr(a * 3)",
     "23 23 000A000F"},
    {"UserFunctionInItsOwnArgument",
     "Dim a As Integer\nDim w As Integer\na = 5\nw = f(a * 2 + f(1))\nPrint 1, w, \" \"\nw = a * 2 + f(f(1))\n"
     "Print 1, w, \" \"\nw = a * 2 + g(f(1) - 4)\nPrint 1, w\n" +
         kFunctions,
     "61 31 20"},
    {"LibraryCallInALibraryCallsArgument",
     "Dim a As Word\nDim w As Word\na = 5\nw = a * 2 + DecFromHex(HexStr(a + 8))\nPrint 1, w", "23"},
    {"CallsInConditions",
     "Dim a As Word\na = 5\nIf f(1) == g(2) - 13 Then\nPrint 1, \"y\"\nElse\nPrint 1, \"n\"\nEndif\n"
     "If StrValW(\"13\") + a * 2 == DecFromHex(\"17\") Then\nPrint 1, \"y\"\nElse\nPrint 1, \"n\"\nEndif\n"
     "If a * 2 + f(3) > 22 Then\nPrint 1, \"y\"\nElse\nPrint 1, \"n\"\nEndif\n" +
         kFunctions,
     "yyy"},
    {"CallsInPrint",
     "Dim a As Integer\na = 5\nPrint 1, a * 2 + f(3), \" \", f(1) + g(2), \" \", a * 2 + StrValW(\"13\")\n" +
         kFunctions,
     "23 23 23"},
    // An operand is read when its operator runs, as the manual says: after setg has changed g.
    {"AGlobalReadAfterAFunctionChangedIt",
     "Dim g As Integer\nDim x As Integer\ng = 1\nx = g + setg(10)\nPrint 1, x\nEnd\n"
     "Function setg(ByVal v As Integer) As Integer\ng = v\nReturnValue 5\nEnd Function",
     "15"},
    // h calls sum itself while the outer call's first argument is already worked out.
    {"CallInAProceduresArgument",
     "Dim a As Integer\na = 5\nCall sum(a * 2, h(13))\nsum a * 2, h(13)\nEnd\n"
     "Proc sum(ByVal x As Integer, ByVal y As Integer)\nPrint 1, x + y, \" \"\nEnd Proc\n"
     "Function h(ByVal k As Integer) As Integer\nCall sum(k, k)\nReturnValue k\nEnd Function",
     "26 23 26 23 "},
};

// A Function's result as an array index is read when the element is, so it must hold across
// every later call of the statement: a second index from the same Function, a call of h or g
// that calls idx itself, on the right, on the left and in a compound assignment.
std::vector<RunCase> function_index_cases() {
  std::vector<RunCase> cases;
  for (const std::string type : {"Byte", "Integer", "Word"}) {
    const std::string idx = "Function idx(ByVal n As " + type + ") As " + type + "\nReturnValue n\nEnd Function\n";
    cases.push_back(
        {"FunctionResultAs" + type + "Index",
         "Dim a(10) As Integer\nDim i As Byte\nDim x As Integer\nFor i = 0 To 9\na(i) = i * 10\nNext i\n"
         "x = a(idx(7)) + a(idx(8))\nPrint 1, x, \" \"\nx = a(idx(3)) + h(0)\nPrint 1, x, \" \"\n"
         "a(idx(3)) = g(4)\nPrint 1, a(3), \" \", a(9), \" \"\na(idx(2)) += h(0)\nPrint 1, a(2), \" \", a(9)\n"
         "End\n" +
             idx +
             "Function h(ByVal k As Integer) As Integer\nReturnValue idx(9) - 4 + k\nEnd Function\n"
             "Function g(ByVal k As Integer) As Integer\nReturnValue idx(9) - 5 + k\nEnd Function",
         "150 35 8 90 25 90"});
  }
  // Arrays hold no Strings; a String Function that calls idx meets the index here instead.
  cases.push_back({"FunctionResultAsIndexBesideAStringFunction",
                   "Dim a(10) As Byte\nDim x As Byte\na(idx(3)) = Len(k(5))\nx = a(idx(3)) + Len(k(4))\n"
                   "Print 1, a(3), \" \", a(5), \" \", x\nEnd\n"
                   "Function idx(ByVal n As Integer) As Integer\nReturnValue n\nEnd Function\n"
                   "Function k(ByVal n As Byte) As String\nReturnValue FillStr(65, idx(n))\nEnd Function",
                   "5 0 9"});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(CallsInStatements, ExpressionRuns, ::testing::ValuesIn(kCallsKeepValuesRuns),
                         case_name<RunCase>);
INSTANTIATE_TEST_SUITE_P(FunctionIndexes, ExpressionRuns, ::testing::ValuesIn(function_index_cases()),
                         case_name<RunCase>);
INSTANTIATE_TEST_SUITE_P(TypedFunctions, ExpressionRuns, ::testing::ValuesIn(typed_function_cases()),
                         case_name<RunCase>);

}  // namespace
}  // namespace corvanta::testing
