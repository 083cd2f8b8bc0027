// Strings in expressions: assignment, concatenation, the string functions and comparisons,
// compiled, assembled and run, with the instruction lines of the emitters and their messages.
#include "program_cases.h"

namespace corvanta::testing {
namespace {

// Cases give the bytes written to port 1. Every program starts with s = "HELLO" in a String of the default 16
// characters.
const std::string kHello = "Dim s As String\nDim r As String\nDim n As Byte\ns = \"HELLO\"\n";

const RunCase kStringExpressionsRuns[] = {
    // Numbers take a String's characters through an index and the string functions.
    {"CharactersAsNumbers", kHello + "Dim w As Word\nn = s(1)\nw = Asc(s) + StrValW(\"7\")\nPrint 1, n, \" \", w",
     "69 79"},
    {"AssignAndConcatenate", kHello + "r = s + \", \" + s\nPrint 1, r, \"|\"\nr = \"\"\nPrint 1, r, \"|\"",
     "HELLO, HELLO||"},
    {"ConcatenationIntoItsOwnOperand", kHello + "s = s + \"!\"\nPrint 1, s", "HELLO!"},
    {"ConcatenationStopsAtAFullDestination",
     kHello + "Dim d[5] As String\nDim e[7] As String\nd = s + \"XYZ\"\nPrint 1, d, \"|\"\ne = s + \"XYZ\"\nPrint 1, e",
     "HELLO|HELLOXY"},
    {"DecimalTextOfNumbers",
     kHello +
         "Dim x As Integer\nDim l As Long\nx = -123\nl = 70000\nr = #x\nPrint 1, r, \"|\"\nr = #l + \"!\"\nPrint 1, r",
     "-123|70000!"},
    {"RightStrAtItsEdges",
     kHello +
         "r = RightStr(s, 0)\nPrint 1, r, \"|\"\nr = RightStr(s, 2)\nPrint 1, r, \"|\"\nr = RightStr(s, 9)\nPrint 1, r",
     "|LO|HELLO"},
    {"MidStrAtItsEdges",
     kHello + "r = MidStr(s, 0, 2)\nPrint 1, r, \"|\"\nr = MidStr(s, 2, 3)\nPrint 1, r, \"|\"\nr = MidStr(s, 9, 2)\n"
              "Print 1, r, \"|\"\nr = MidStr(s, 4, 9)\nPrint 1, r",
     "|ELL||LO"},
    {"LeftStrAndLengths",
     kHello +
         "r = LeftStr(s, 3)\nPrint 1, r, \"|\"\nr = LeftStr(s, 0)\nPrint 1, r, \"|\"\nn = Len(s)\nPrint 1, n, \"|\"\n"
         "n = Len(r)\nPrint 1, n",
     "HEL||5|0"},
    {"SearchesAndCodes",
     kHello + "n = InStr(s, 76)\nPrint 1, n, \" \"\nn = InStrRev(s, 76)\nPrint 1, n, \" \"\nn = CountChr(s, 76)\n"
              "Print 1, n, \" \"\nn = InStr(s, 90)\nPrint 1, n, \" \"\nn = Asc(s)\nPrint 1, n",
     "3 4 2 0 72"},
    {"CaseAndCharacters",
     kHello +
         "r = LCase(s)\nPrint 1, r, \"|\"\nr = UCase(r + \"x1\")\nPrint 1, r, \"|\"\nr = Chr(65)\nPrint 1, r, \"|\"\n"
         "r = ReplaceChr(s, 76, 95)\nPrint 1, r",
     "hello|HELLOX1|A|HE__O"},
    {"TrimsFillsAndReverse",
     kHello +
         "r = \"  ab  \"\nr = LTrim(r) + \"|\" + RTrim(r) + \"|\"\nPrint 1, r\nr = FillStr(42, 3)\nPrint 1, r, \"|\"\n"
         "r = ReverseStr(s)\nPrint 1, r",
     "ab  |  ab|***|OLLEH"},
    {"ShiftsAndRotations",
     kHello + "r = LShiftStr(s, 46)\nPrint 1, r, \"|\"\nr = RShiftStr(s, 46)\nPrint 1, r, \"|\"\nr = LRotateStr(s)\n"
              "Print 1, r, \"|\"\nr = RRotateStr(s)\nPrint 1, r",
     "ELLO.|.HELL|ELLOH|OHELL"},
    {"PrintOfStringExpressions", kHello + "Print 1, Len(s), \" \", s + \"!\", \" \", LCase(s)", "5 HELLO! hello"},
    {"FunctionOfAFunction", kHello + "n = Len(LeftStr(s, 2) + \"abc\")\nPrint 1, n", "5"},
    {"ThroughAStringPointer",
     kHello + "Dim p As StrPtr\nSetStrPtr p = s\nn = Len(p)\nr = LeftStr(p, 2) + p\nPrint 1, n, \" \", r, \" \", p",
     "5 HEHELLO HELLO"},
    {"Comparisons",
     kHello + "Dim f As Bit\nr = \"HELLO\"\nf = s == r\nPrint 1, f\nf = s != r\nPrint 1, f\nf = s == \"HELP\"\n"
              "Print 1, f\nr = \"HELLO!\"\nf = r == s\nPrint 1, f",
     "1000"},
};

INSTANTIATE_TEST_SUITE_P(Strings, ExpressionRuns, ::testing::ValuesIn(kStringExpressionsRuns), case_name<RunCase>);

// Cases give the instruction lines of the last line. The IX base is FF00h; s, the first String of 16 characters, lies
// at FEEFh, t below it.
const GoldenCase kStringExpressionsGolden[] = {
    {"LiteralCharacterByCharacter", "Dim s As String\ns = \"ABC\"",
     "LD B,10H|LD HL,0FEEFH|LD A,41H|CALL SG01|LD A,42H|CALL SG01|LD A,43H|CALL SG01"},
    {"EmptyLiteral", "Dim s As String\ns = \"\"", "LD B,10H|LD HL,0FEEFH|XOR A|LD (HL),A"},
    {"LiteralIntoAShortString", "Dim s[3] As String\ns = \"AB\"",
     "LD B,03H|LD HL,0FEFCH|LD A,41H|CALL SG01|LD A,42H|CALL SG01"},
    {"VariableCopy", "Dim s As String\nDim t As String\ns = t", "LD B,10H|LD HL,0FEEFH|LD DE,0FEDEH|CALL SG10"},
    {"ConcatenationSkipsAFullDestination", "Dim s As String\nDim t As String\nDim u As String\ns = t + u",
     "LD B,10H|LD HL,0FEEFH|LD DE,0FEDEH|CALL SG10|LD A,B|OR B|JR Z,L0001|DEC HL|LD DE,0FECDH|CALL SG11|L0001:"},
    {"DecimalTextOfAnInteger", "Dim s As String\nDim x As Integer\ns = #x",
     "LD DE,(0FEEDH)|CALL P101|LD B,10H|LD HL,0FEEFH|LD DE,PRINT_STR|CALL SG10"},
    {"RightStr", "Dim s As String\nDim t As String\ns = RightStr(t, 2)",
     "LD B,10H|LD DE,0FEDEH|CALL SG05|LD A,02H|LD (0FEDAH),A|LD B,10H|LD HL,0FEEFH|LD DE,0FEDEH|CALL SG25"},
    {"LengthIntoAByte", "Dim n As Byte\nDim t As String\nn = Len(t)", "LD B,10H|LD DE,0FEEEH|CALL SG05|LD (IX-01H),C"},
    // A StrPtr passes the address it holds, also where the library routines copy their input.
    {"DecFromHexOfAPointer", "Dim p As StrPtr\nDim w As Word\nw = DecFromHex(p)",
     "LD B,04H|LD HL,0FEE1H|LD DE,(0FEFEH)|CALL SG10|CALL _append_lab_0001|LD BC,(0FEDFH)|LD (0FEFCH),BC"},
    {"HexStrOfAWord", "Dim s As String\nDim w As Word\ns = HexStr(w)",
     "LD BC,(0FEEDH)|LD (0FED6H),BC|CALL _append_lab_0001|LD B,10H|LD HL,0FEEFH|LD DE,0FED8H|CALL SG10"},
    {"SetStrPtrTakesTheAddress", "Dim p As StrPtr\nDim s As String\nSetStrPtr p = s", "LD BC,0FEEDH|LD (0FEFEH),BC"},
    {"EqualityOfStrings", "Dim f As Bit\nDim s As String\nDim t As String\nf = s == t",
     "XOR A|LD (0FEFFH),A|LD B,10H|LD HL,0FEDDH|LD DE,0FEEEH|CALL SG50|JP NZ,L0001|LD A,0FFH|LD (0FEFFH),A|L0001:"},
};

INSTANTIATE_TEST_SUITE_P(StringsGolden, ExpressionLines, ::testing::ValuesIn(kStringExpressionsGolden),
                         case_name<GoldenCase>);

// h returns an Integer, u a String, data a Bit (named like a word of the messages).
const std::string kCalls = "Dim s As String\nDim f As Bit\nDim i As Integer\n";
const std::string kFunctions =
    "\nEnd\nFunction h(ByVal n As Integer) As Integer\nh = n\nEnd Function\nFunction u(ByVal n As Integer) As "
    "String\nu = \"ab\"\nEnd Function\nFunction data(ByVal n As Integer) As Bit\ndata = 1\nEnd Function";

// Cases give the text of the one error after its heading and line.
const ErrorCase kStringExpressionsErrors[] = {
    {"LiteralTooLong", "Dim s[3] As String\ns = \"ABCD\"",
     "String constant can not fit in the string variable.\r\nMaximal number of characters in this string variable "
     "is: 3.\r\nUse #define directive to change STRING_MAX_LENGTH parameter value. Or, use the correct [] suffix on "
     "string variable declaration."},
    {"NumberPlusString", "Dim s As String\nDim i As Integer\ns = s + i",
     "Bad expression: Incorrect argument types in the expression.\r\ns + i"},
    {"StringSubtraction", "Dim s As String\nDim t As String\ns = s - t",
     "Bad expression: Illegal string operation.\r\nOperator: -"},
    {"StringOrdering", "Dim f As Bit\nDim s As String\nDim t As String\nf = s < t",
     "Comparison operator not allowed for String variables."},
    {"StringAgainstNumber", "Dim f As Bit\nDim s As String\nDim i As Integer\nf = s == i",
     "Bad expression: Incorrect argument types in the expression.\r\ns == i"},
    {"LengthIntoAString", "Dim s As String\ns = Len(s)", "Any integer data type variable expected here: 's'."},
    {"SetStrPtrOfAString", "Dim s As String\nDim t As String\nSetStrPtr s = t",
     "String pointer variable (StrPtr type) expected here: 's'."},
    {"StrValWithShortStrings", "#define STRING_MAX_LENGTH = 8\nDim s As String\nDim l As ULong\nl = StrValL(s)",
     "STRING_MAX_LENGTH parameter should be at least 10 to use StrValL function."},
    // A Function's result read straight from its result variable is quoted by the call, and a
    // call needs no parentheses of its own.
    {"AnIntegerFunctionAsAString", kCalls + "s = LeftStr(h(1), 2)" + kFunctions,
     "String data type variable/argument expected here: 'h(1)'."},
    {"TheLengthOfAnIntegerFunction", kCalls + "i = Len(h(1))" + kFunctions,
     "String data type variable/argument expected here: 'h(1)'."},
    {"ABitFunctionAsACharacterCode", kCalls + "s = Chr(data(1))" + kFunctions,
     "Any integer data type variable or UShort constant expected here: 'data(1)'."},
    {"ABitFunctionAsAPosition", kCalls + "s = MidStr(s, data(1), 2)" + kFunctions,
     "Any integer data type variable or UShort constant expected here: 'data(1)'."},
    {"ANumberFunctionPlusAStringFunction", kCalls + "i = h(1) + u(2)" + kFunctions,
     "Bad expression: Incorrect argument types in the expression.\r\nh(1) + u(2)"},
    {"ANumberFunctionComparedWithAStringFunction", kCalls + "If h(1) = u(2) Then i = 1" + kFunctions,
     "Bad expression: Incorrect argument types in the expression.\r\nh(1) = u(2)"},
    // A string function written with more or fewer arguments than it takes is refused as such,
    // quoted as written (string literals too), or as missing them all when none is written.
    {"AnInStrOfThree", kCalls + "i = InStr(1, s, h(1))" + kFunctions,
     "'InStr' takes 2 arguments: 'InStr(1, s, h(1))'."},
    {"AnInStrOfThreeWithALiteral", kCalls + "i = InStr(\"A,B\", 44, 1)",
     "'InStr' takes 2 arguments: 'InStr(\"A,B\", 44, 1)'."},
    {"AnInStrOfOne", kCalls + "i = 1 + InStr(s)", "'InStr' takes 2 arguments: 'InStr(s)'."},
    {"AMidStrOfTwo", kCalls + "s = MidStr(s, 2)", "'MidStr' takes 3 arguments: 'MidStr(s, 2)'."},
    {"AMidStrOfFour", kCalls + "s = MidStr(s, 1, 2, 3)", "'MidStr' takes 3 arguments: 'MidStr(s, 1, 2, 3)'."},
    {"ALeftStrOfOne", kCalls + "s = LeftStr(s) + s", "'LeftStr' takes 2 arguments: 'LeftStr(s)'."},
    {"AFillStrOfThree", kCalls + "s = FillStr(65, 3, 1)", "'FillStr' takes 2 arguments: 'FillStr(65, 3, 1)'."},
    {"ALenOfTwo", kCalls + "i = Len(s, s)", "'Len' takes 1 argument: 'Len(s, s)'."},
    {"ALenOfNone", kCalls + "i = Len()", "Bad expression: Argument(s) missing somewhere...\r\ni = Len()"},
    {"AStringFunctionCalledWithTwo", kCalls + "s = u(1, 2)" + kFunctions, "'u' takes 1 argument: 'u(1, 2)'."},
};

INSTANTIATE_TEST_SUITE_P(StringsErrors, ExpressionErrors, ::testing::ValuesIn(kStringExpressionsErrors),
                         case_name<ErrorCase>);

}  // namespace
}  // namespace corvanta::testing
