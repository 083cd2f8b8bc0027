// A String argument passed ByRef or ByRefOut: the routine writes the caller's String and never
// past the length the caller declared for it, whatever it writes (a literal, a concatenation, a
// string function's result) and through however many calls it is passed on. Each caller's String
// stands between two Bytes that print unchanged when nothing was written past it.
#include "program_cases.h"

namespace corvanta::testing {
namespace {

// g = 77, then s3 of 3 characters holding "abc", then h = 88; each case calls fill(s3) and
// prints the three.
const std::string kGuarded = "Dim g As Byte\nDim s3[3] As String\nDim h As Byte\ng = 77\nh = 88\ns3 = \"abc\"\n";
const std::string kPrintGuarded = "Print 1, g, \" \", h, \" \", s3\nEnd\n";

std::string filled_by(const std::string& body, const std::string& more_routines = "") {
  return kGuarded + "Call fill(s3)\n" + kPrintGuarded + "Proc fill(ByRef x As String)\n" + body + "\nEnd Proc\n" +
         more_routines;
}

const RunCase kByRefStringRuns[] = {
    {"LongerLiteral", filled_by("x = \"wxyz12345\""), "77 88 wxy"},
    {"EmptyLiteral", filled_by("x = \"\""), "77 88 "},
    {"LiteralThatFits", filled_by("x = \"pq\""), "77 88 pq"},
    {"ConcatenationOntoItself", filled_by("x = x + \"defgh\""), "77 88 abc"},
    {"ConcatenationOfOtherStrings", filled_by("Dim t As String\nt = \"12345\"\nx = t + t"), "77 88 123"},
    {"NumberText", filled_by("Dim n As Long\nn = -123456\nx = #n"), "77 88 -12"},
    {"FunctionResults",
     filled_by("Dim t As String\nt = \"longer text\"\nx = UCase(t)\nPrint 1, x, \" \"\nx = FillStr(42, 10)\n"
               "Print 1, x, \" \"\nx = HexStr(4660)\nPrint 1, x, \" \"\nx = LeftStr(t, 8)"),
     "LON *** 123 77 88 lon"},
    {"ByRefOut",
     kGuarded + "Call store(s3)\n" + kPrintGuarded + "Proc store(ByRefOut x As String)\nx = \"wxyz12345\"\nEnd Proc",
     "77 88 wxy"},
    {"PassedOnToANestedCall",
     filled_by("Call inner(x)",
               "Proc inner(ByRef y As String)\nCall innermost(y)\nEnd Proc\n"
               "Proc innermost(ByRef z As String)\nz = \"123456789\"\nEnd Proc"),
     "77 88 123"},
    {"PassedOnToAFunction",
     filled_by("Dim n As Byte\nn = tag(x)\nPrint 1, n, \" \"",
               "Function tag(ByRef y As String) As Byte\ny = y + \"XYZ\"\nReturnValue Len(y)\nEnd Function"),
     "3 77 88 abc"},
    // The address waits in a temporary while the later argument calls a Function.
    {"HeldWhileALaterArgumentCallsAFunction",
     kGuarded + "Call two(s3, seven())\n" + kPrintGuarded +
         "Proc two(ByRef x As String, ByVal n As Byte)\nx = FillStr(65, n)\nEnd Proc\n"
         "Function seven() As Byte\nReturnValue 7\nEnd Function",
     "77 88 AAA"},
    {"OneCallerShortOneLong",
     kGuarded + "Dim wide As String\nCall fill(wide)\nCall fill(s3)\nPrint 1, wide, \" \"\n" + kPrintGuarded +
         "Proc fill(ByRef x As String)\nx = FillStr(66, 20)\nEnd Proc",
     "BBBBBBBBBBBBBBBB 77 88 BBB"},
    // A routine left out takes its argument's length Byte along.
    {"BesideARoutineLeftOut",
     kGuarded + "Call fill(s3)\n" + kPrintGuarded +
         "Proc unused(ByRef y As String, ByVal k As Byte)\ny = \"never\"\nEnd Proc\n"
         "Proc fill(ByRef x As String)\nx = \"wxyz12345\"\nEnd Proc",
     "77 88 wxy",
     {{"Do Not Compile Unused", 1}}},
    // The program's only Strings are a routine's arguments, and the routine is never called.
    {"NoStringButTheArguments",
     "Dim n As Byte\nn = 7\nPrint 1, n\nEnd\nProc show(ByRef s As String, ByRef t As String)\ns = \"wa\"\n"
     "s = t + t\nIf s = t Then s = \"\"\nEnd Proc",
     "7"},
    {"MaximumLength",
     "#define STRING_MAX_LENGTH = 100\nDim g As Byte\nDim s[100] As String\nDim h As Byte\ng = 77\nh = 88\n"
     "Call fill(s)\nPrint 1, g, \" \", h, \" \"\nDim n As Byte\nn = Len(s)\nPrint 1, n\nEnd\n"
     "Proc fill(ByRef x As String)\nx = FillStr(65, 200)\nEnd Proc",
     "77 88 100"},
    // A String passed by reference is the caller's String: assigning one to another copies the
    // text, so that a swap swaps.
    {"SwapOfTwo",
     "Dim a As String\nDim b[3] As String\na = \"one\"\nb = \"two\"\nswap a, b\nPrint 1, a, \" \", b, \" \"\n"
     "a = \"three\"\nswap a, b\nPrint 1, a, \" \", b\nEnd\n"
     "Proc swap(ByRef x As String, ByRef y As String)\nDim t As String\nt = x\nx = y\ny = t\nEnd Proc",
     "two one one thr"},
    // SetStrPtr points the argument at a String of the routine's own, with that String's length.
    {"SetStrPtrOnTheArgument",
     filled_by("Dim big As String\nSetStrPtr x = big\nx = \"0123456789\"\nPrint 1, big, \" \"\nx = FillStr(90, 30)\n"
               "Print 1, big, \" \""),
     "0123456789 ZZZZZZZZZZZZZZZZ 77 88 abc"},
    // A StrPtr of the user's own stays a pointer: it takes another's address, and a routine it
    // is passed to writes up to STRING_MAX_LENGTH.
    {"UserPointersKeepTheirWays",
     "Dim a As String\nDim b As String\nDim p As StrPtr\nDim q As StrPtr\na = \"first\"\nb = \"second\"\n"
     "SetStrPtr p = a\nSetStrPtr q = b\np = q\nPrint 1, p, \" \", a, \" \"\nCall fill(q)\nPrint 1, b\nEnd\n"
     "Proc fill(ByRef x As String)\nx = FillStr(67, 20)\nEnd Proc",
     "second first CCCCCCCCCCCCCCCC"},
};

INSTANTIATE_TEST_SUITE_P(ByRefStrings, ExpressionRuns, ::testing::ValuesIn(kByRefStringRuns), case_name<RunCase>);

// The same with the variables placed in declaration order, as Optimize Variables off places them:
// other neighbours stand after the caller's String.
std::vector<RunCase> in_declaration_order() {
  std::vector<RunCase> cases(std::begin(kByRefStringRuns), std::end(kByRefStringRuns));
  for (RunCase& c : cases) c.settings["Optimize Variables"] = 0;
  return cases;
}

INSTANTIATE_TEST_SUITE_P(ByRefStringsInDeclarationOrder, ExpressionRuns, ::testing::ValuesIn(in_declaration_order()),
                         case_name<RunCase>);

}  // namespace
}  // namespace corvanta::testing
