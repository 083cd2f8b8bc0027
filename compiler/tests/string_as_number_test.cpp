// A String where a number is expected stands for its first byte (the code of its first
// character, 0 for an empty String) and a StrPtr for the address it holds: in assignments,
// compound assignments, arguments ByVal, ByRef and ByRefOut, return values, operators and
// statement arguments alike. A number is never stored into a String with "=", and a String in
// a string operation or a comparison with a number is refused.
#include "program_cases.h"

namespace corvanta::testing {
namespace {

// Every program starts with s = "AB" (first byte 65).
const std::string kAB = "Dim s As String\nDim b As Byte\nDim i As Integer\ns = \"AB\"\n";

const RunCase kStringAsNumberRuns[] = {
    {"IntoAByte", kAB + "b = s\nPrint 1, b", "65"},
    {"IntoAnInteger", kAB + "i = s\nPrint 1, i", "65"},
    {"IntoALong", kAB + "Dim l As Long\nl = s\nPrint 1, l", "65"},
    {"IntoASingle", kAB + "Dim x As Single\nx = s\nPrint 1, x", "65.000"},
    {"AnEmptyStringIsZero", kAB + "s = \"\"\nb = 7\nb = s\nPrint 1, b", "0"},
    {"TheLowByteSelector", kAB + "b = s.LB\nPrint 1, b", "65"},
    {"ACompoundAssignment", kAB + "i = 1\ni += s\nPrint 1, i, \" \"\ni -= s\nPrint 1, i", "66 1"},
    {"AStringPointerIsItsAddress",
     kAB + "Dim p As StrPtr\nDim w As Word\nSetStrPtr p = s\nw = p\nb = Peek(w)\nPrint 1, b", "65"},
    {"AByValArgument", kAB + "Call p(s)\nEnd\nProc p(ByVal k As Integer)\nPrint 1, k\nEnd Proc", "65"},
    {"AByRefArgument", kAB + "Call p(s)\nPrint 1, s\nEnd\nProc p(ByRef k As Byte)\nk = k + 1\nEnd Proc", "BB"},
    {"AByRefOutArgument", kAB + "Call p(s)\nPrint 1, s\nEnd\nProc p(ByRefOut k As Byte)\nk = 67\nEnd Proc", "CB"},
    {"AReturnValue", kAB + "i = f()\nPrint 1, i\nEnd\nFunction f() As Integer\nReturnValue s\nEnd Function", "65"},
    {"ANegation", kAB + "i = -s\nPrint 1, i", "-65"},
    {"ABitwiseAnd", kAB + "b = s And 15\nPrint 1, b", "1"},
    {"AShift", kAB + "i = s << 1\nPrint 1, i", "130"},
    {"APokedValue", kAB + "Poke 40000, s\nb = Peek(40000)\nPrint 1, b", "65"},
    {"AForStep", kAB + "For i = 1 To 200 Step s\nPrint 1, i, \" \"\nNext i", "1 66 131 196 "},
    {"ANot", kAB + "b = Not s\nPrint 1, b", "190"},
};

INSTANTIATE_TEST_SUITE_P(StringAsNumber, ExpressionRuns, ::testing::ValuesIn(kStringAsNumberRuns), case_name<RunCase>);

const ErrorCase kStringAsNumberErrors[] = {
    {"AStringInASumWithANumber", kAB + "i = s + i",
     "Bad expression: Incorrect argument types in the expression.\r\ns + i"},
    {"AComparisonWithANumber", kAB + "If s = 65 Then Print 1, \"=\"",
     "Bad expression: Incorrect argument types in the expression.\r\ns = 65"},
    {"ANumberIntoAString", kAB + "s = i", "String data type variable/argument expected here: 'i'."},
    // The forms the manual names as refused, each quoted as the user wrote it.
    {"AStringLessANumber", kAB + "i = s - i", "Bad expression: Incorrect argument types in the expression.\r\ns - i"},
    {"AStringPlusAConstant", kAB + "i = s + 1", "String data type variable/argument expected here: '1'."},
    {"AProductPlusAString", kAB + "Dim x As Integer\nx = i * b + s",
     "Bad expression: Incorrect argument types in the expression.\r\n(i * b) + s"},
    {"AProductPlusAStringWithTheResultAsTemporary",
     kAB + "Dim x As Integer\nx = i * b + s",
     "Bad expression: Incorrect argument types in the expression.\r\n(i * b) + s",
     {{"Complex Expressions - Use Result As Temp Var", 1}}},
    {"AStringTimesAConstant", kAB + "Dim x As Integer\nx = s * 2 + i",
     "Bad expression: Illegal string operation.\r\nOperator: *"},
    {"AStringAsAForLimit", kAB + "For i = 1 To s\nNext i",
     "Bad expression: Incorrect argument types in the expression.\r\nFor i = 1 To s"},
    {"ANumberComparedWithAString", kAB + "If b = s Then Print 1, \"=\"",
     "Bad expression: Incorrect argument types in the expression.\r\nb = s"},
    {"AStringInAWhileCondition", kAB + "While i < s\ni++\nWend",
     "Bad expression: Incorrect argument types in the expression.\r\ni < s"},
    // An Or condition is compiled as the opposite comparisons; the messages quote those written.
    {"AStringLastInAnOrCondition", kAB + "If b = 1 Or b >= s Then Print 1, \"=\"",
     "Bad expression: Incorrect argument types in the expression.\r\nb >= s"},
    {"AStringFirstInAnOrCondition", kAB + "If b < s Or b = 1 Then Print 1, \"=\"",
     "Bad expression: Incorrect argument types in the expression.\r\nb < s"},
    {"AStringInAWhileOrCondition", kAB + "While b <> s Or b = 1\nb = 2\nWend",
     "Bad expression: Incorrect argument types in the expression.\r\nb <> s"},
    {"AStringInACaseList", kAB + "Select Case b\nCase 1, s\nPrint 1, \"c\"\nEndSelect",
     "Bad expression: Incorrect argument types in the expression.\r\nb = s"},
    {"AStringFunctionInACaseList", kAB + "Select Case b\nCase 1, LeftStr(s, 1)\nPrint 1, \"c\"\nEndSelect",
     "Bad expression: Incorrect argument types in the expression.\r\nb = LeftStr(s, 1)"},
};

INSTANTIATE_TEST_SUITE_P(StringAsNumber, ExpressionErrors, ::testing::ValuesIn(kStringAsNumberErrors),
                         case_name<ErrorCase>);

}  // namespace
}  // namespace corvanta::testing
