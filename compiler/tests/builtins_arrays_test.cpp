// The built-ins of expressions and statements (memory, ports, bits, conversions, math), array
// elements, byte selectors and user Function calls: programs run on the engine, the
// instruction lines of single statements, and the messages of what is refused.
#include "codegen/expression_compiler.h"
#include "codegen/statement_callbacks.h"
#include "compiler_core/type_codes.h"
#include "program_cases.h"

namespace corvanta::testing {
namespace {

// Each case is a name, a BASIC program and the exact output it must send. The numbers are picked
// so that a wrong width or a lost byte shows. In ByteAndLongElementsWithWordIndex a Byte element
// takes 200 + 100 = 300 and keeps 300 - 256 = 44, while the Long beside it reaches 200000. In
// ByteSelectorsOfAnElement 258 is 0102H, so HB is 1 and LB is 2; setting HB to 3 gives 0302H = 770
// and must leave t(0) at 0. MakeBitWithConstantsAndVariables needs the explicit length 4, because
// its output holds zero bytes that would end a plain literal.
const RunCase kBuiltinsArraysRuns[] = {
    {"PokeAndPeek",
     "Dim p As Word\nDim x As Byte\np = 40000\nx = 65\nPoke p, x\nPoke 40001, 66\nx = Peek(40000)\nPut 1, x\n"
     "x = Peek(p + 1)\nPut 1, x\nPut 1, Peek(p) + 2",
     "ABC"},
    {"PokeOfAnElementKeepsTheAddress",
     "Dim t(3) As Byte\nDim i As Byte\nDim p As Word\np = 40000\ni = 2\nt(i) = 90\nPoke p, t(i)\nPut 1, Peek(40000)",
     "Z"},
    {"ConstantBitNumbers",
     "Dim s As Byte\ns = 0\nSetBit 3, s\nPut 1, s\nInvertBit 7, s\nPut 1, s\nResetBit 3, s\nPut 1, s", "\x08\x88\x80"},
    {"VariableBitNumbers",
     "Dim n As Byte\nDim s As Byte\ns = 0\nn = 0\nSetBit n, s\nn = 7\nSetBit n, s\nPut 1, s\nResetBit n, s\nPut 1, s\n"
     "InvertBit n, s\nPut 1, s",
     "\x81\x01\x81"},
    {"TestBitWithBothNumberForms",
     "Dim f As Bit\nDim s As Byte\nDim n As Byte\ns = 5\nf = TestBit(2, s)\nPrint 1, f\nf = TestBit(1, s)\nPrint 1, f\n"
     "n = 0\nf = TestBit(n, s)\nPrint 1, f",
     "101"},
    {"MakeBitWithConstantsAndVariables",
     "Dim s As Byte\nDim b As Bit\nDim n As Byte\ns = 0\nMakeBit 2, s, True\nPut 1, s\nb = 0\nMakeBit 2, s, b\nPut 1, "
     "s\n"
     "n = 6\nb = 1\nMakeBit n, s, b\nPut 1, s\nMakeBit n, s, False\nPut 1, s",
     std::string("\x04\x00\x40\x00", 4)},
    {"IntegerArrayElements",
     "Dim t(4) As Integer\nDim i As Byte\nDim x As Integer\nt = (10, 20, 30, 40)\ni = 2\nx = t(i) + t(1)\nPrint 1, x\n"
     "t(i + 1) = -5\nPrint 1, \" \", t(3)\nt(0) = t(i) * 2\nPrint 1, \" \", t(0)",
     "50 -5 60"},
    {"ByteAndLongElementsWithWordIndex",
     "Dim b(3) As Byte\nDim l(3) As Long\nDim w As Word\nw = 1\nb(w) = 200\nb(w) = b(w) + 100\nl(w) = 100000\n"
     "l(w) += l(w)\nPrint 1, b(1), \" \", l(w)",
     "44 200000"},
    {"ByteSelectorsOfAnElement",
     "Dim t(2) As Integer\nDim i As Byte\ni = 1\nt(i) = 258\nPrint 1, t(i).HB, \" \", t(i).LB\nt(i).HB = 3\n"
     "Print 1, \" \", t(i), \" \", t(0)",
     "1 2 770 0"},
    {"Conversions",
     "Dim b As Byte\nDim x As Integer\nDim l As Long\nb = 200\nx = CInteger(b)\nPrint 1, x\nx = 300\nb = CShort(x)\n"
     "Print 1, \" \", b\nl = CLong(x) * 1000\nPrint 1, \" \", l",
     "200 44 300000"},
    // The forms the refusals of an element or a Single as an index point to.
    {"AnElementAsIndexThroughAnExpression",
     "Dim a(5) As Integer\nDim b(5) As Byte\nDim i As Byte\ni = 1\nb(1) = 2\na(2) = 7\nPrint 1, a(b(i) + 0)\n"
     "a(b(i) + 0) += 5\nPrint 1, \" \", a(2)",
     "7 12"},
    {"ASingleAsIndexThroughAConversion",
     "Dim a(5) As Integer\nDim f As Single\nf = 3.25\na(3) = 8\na(2) = 2\nPrint 1, a(CInteger(f)) + idx(6.0)\nEnd\n"
     "Function idx(ByVal k As Single) As Integer\nReturnValue a(CInteger(k / 3))\nEnd Function",
     "10"},
};

// The prefix keeps these names apart from those that other files register for the same
// ExpressionRuns suite. GoogleTest accepts only letters, digits and underscores in a generated
// name and refuses duplicates, so names in the table should stay unique and plain.
INSTANTIATE_TEST_SUITE_P(Builtins, ExpressionRuns, ::testing::ValuesIn(kBuiltinsArraysRuns), case_name<RunCase>);

// Leaves in HL the address of t(i) for a Byte i at 0FEFFH, which is IX-1, and an Integer array t
// at 0FEF9H. The index is widened to HL and doubled because an Integer takes two bytes, then added
// to the base: i = 2 gives 0FEF9H + 4 = 0FEFDH, the address ElementWithConstantIndex uses
// directly. It holds just for cases that declare i first and t second. It must stay above the
// table, since the strings there are built from it in order of definition.
const std::string kIndexTimesTwo = "LD L,(IX-01H)|LD H,00H|ADD HL,HL|EX DE,HL|LD HL,0FEF9H|ADD HL,DE";

// Each case is a name, declarations with one statement, and that statement's instructions joined
// by "|". Variables are placed downwards from 0FEFFH in order of declaration, so a changed Dim
// moves every address after it. Temporaries start four bytes further down: x at 0FEFEH puts the
// one-byte temporary at 0FEF9H. Variable bit numbers build their mask by rotating n + 1 times:
// SetBit shifts in a single 1, so n = 3 gives 08H, and ResetBit starts from 0FFH with carry clear,
// so n = 3 gives 0F7H. Singles travel with the high word in BC: 1.5 is 3FC0H and 0000H.
const GoldenCase kBuiltinsArraysGolden[] = {
    {"PokeConstantAddress", "Dim x As Short\nPoke 16384, x", "LD A,(0FEFFH)|LD (4000H),A"},
    {"PokeAddressWithLeadingLetter", "Dim x As Short\nPoke 49152, x", "LD A,(0FEFFH)|LD (0C000H),A"},
    {"PokeVariableAddress", "Dim x As Short\nDim p As Word\nPoke p, x", "LD DE,(0FEFDH)|LD A,(0FEFFH)|LD (DE),A"},
    {"PeekIntoDestination", "Dim x As Byte\nDim p As Word\nx = Peek(p)", "LD DE,(0FEFDH)|LD A,(DE)|LD (0FEFFH),A"},
    {"PeekNotLastTakesAUShortTemporary", "Dim x As Integer\nx = Peek(16384) + 1",
     "quillmoor_temp_ushort_1.EQU 0FEF9H|LD A,(4000H)|LD (0FEF9H),A|LD DE,0001H|LD L,(IX-07H)|LD H,00H|OR A|ADC "
     "HL,DE|LD (0FEFEH),HL"},
    {"GetOfAConstantPort", "Dim x As Byte\nx = Get(254)", "IN A,(0FEH)|LD (0FEFFH),A"},
    {"PutOfAVariable", "Dim x As Byte\nPut 1, x", "LD A,(0FEFFH)|OUT (01H),A"},
    {"SetBitConstant", "Dim s As Byte\nSetBit 3, s", "LD A,(0FEFFH)|OR 08H|LD (0FEFFH),A"},
    {"ResetBitConstant", "Dim s As Byte\nResetBit 3, s", "LD A,(0FEFFH)|AND 0F7H|LD (0FEFFH),A"},
    {"InvertBitConstant", "Dim s As Byte\nInvertBit 7, s", "LD A,(0FEFFH)|XOR 80H|LD (0FEFFH),A"},
    {"SetBitVariableBuildsTheMask", "Dim s As Byte\nDim n As Byte\nSetBit n, s",
     "LD B,(IX-02H)|XOR A|SCF|RLA|DEC B|JP P,$-1-1|LD C,A|LD A,(0FEFFH)|OR C|LD (0FEFFH),A"},
    {"ResetBitVariableBuildsTheClearMask", "Dim s As Byte\nDim n As Byte\nResetBit n, s",
     "LD B,(IX-02H)|OR 0FFH|RLA|DEC B|JP P,$-1-1|LD C,A|LD A,(0FEFFH)|AND C|LD (0FEFFH),A"},
    {"MakeBitConstant", "Dim s As Byte\nMakeBit 2, s, True",
     "LD B,(IX-01H)|LD A,0FFH|OR A|JR NZ,$+2+4|RES 2,B|JR $+2+2|SET 2,B|LD A,B|LD (0FEFFH),A"},
    {"MakeBitVariable", "Dim s As Byte\nDim n As Byte\nDim b As Bit\nMakeBit n, s, b",
     "LD B,(IX-02H)|XOR A|SCF|RLA|DEC B|JP P,$-1-1|LD C,A|LD B,(IX-01H)|LD A,(0FEFDH)|OR A|JR NZ,$+2+6|LD A,C|"
     "XOR 0FFH|AND B|JR $+2+2|LD A,C|OR B|LD (0FEFFH),A"},
    {"TestBitIntoBit", "Dim f As Bit\nDim s As Byte\nf = TestBit(0, s)",
     "LD A,(0FEFEH)|AND 01H|JR NZ,$+2+3|XOR A|JR Z,$+2+2|LD A,0FFH|LD (0FEFFH),A"},
    {"SqrOfIntegersConverts", "Dim i As Integer\nDim x As Integer\nx = Sqr(i)",
     "LD DE,(0FEFEH)|LD A,D|RLCA|SBC A,A|LD C,A|LD B,A|CALL X101|PUSH BC|PUSH DE|CALL F001|POP HL|POP HL|CALL X001|"
     "LD (0FEFCH),DE"},
    {"CosOfASingle", "Dim a As Single\na = Cos(a)",
     "LD DE,(0FEFCH)|LD BC,(0FEFEH)|PUSH BC|PUSH DE|CALL F003|POP HL|POP HL|LD (0FEFCH),DE|LD (0FEFEH),BC"},
    {"LogOfAConstant", "Dim a As Single\na = Log(100)",
     "LD BC,42C8H|LD DE,0000H|PUSH BC|PUSH DE|CALL F007|POP HL|POP HL|LD (0FEFCH),DE|LD (0FEFEH),BC"},
    {"SingleSum", "Dim a As Single\nDim b As Single\na = a + b",
     "LD DE,(0FEFCH)|LD BC,(0FEFEH)|PUSH BC|PUSH DE|LD DE,(0FEF8H)|LD BC,(0FEFAH)|CALL A201|LD (0FEFCH),DE|"
     "LD (0FEFEH),BC"},
    {"SingleLessThan", "Dim f As Bit\nDim a As Single\nDim b As Single\nf = a < b",
     "XOR A|LD (0FEFFH),A|LD DE,(0FEFBH)|LD BC,(0FEFDH)|PUSH BC|PUSH DE|LD DE,(0FEF7H)|LD BC,(0FEF9H)|CALL C202|"
     "JP P,L0001|LD A,0FFH|LD (0FEFFH),A|L0001:"},
    {"PrintOfASingle", "Dim a As Single\nPrint 1, a", "LD DE,(0FEFCH)|LD BC,(0FEFEH)|CALL P501|LD C,01H|CALL P001"},
    {"SingleConstant", "Dim a As Single\na = 1.5", "LD BC,3FC0H|LD DE,0000H|LD (0FEFCH),DE|LD (0FEFEH),BC"},
    {"SingleFromInteger", "Dim i As Integer\nDim a As Single\na = i",
     "LD DE,(0FEFEH)|LD A,D|RLCA|SBC A,A|LD C,A|LD B,A|CALL X101|LD (0FEFAH),DE|LD (0FEFCH),BC"},
    {"ElementRead", "Dim i As Byte\nDim t(3) As Integer\nDim x As Integer\nx = t(i)",
     kIndexTimesTwo + "|LD C,(HL)|INC HL|LD B,(HL)|LD (0FEF7H),BC"},
    {"ElementWrite", "Dim i As Byte\nDim t(3) As Integer\nDim x As Integer\nt(i) = x",
     "LD BC,(0FEF7H)|" + kIndexTimesTwo + "|LD (HL),C|INC HL|LD (HL),B"},
    {"ElementWithConstantIndex", "Dim i As Byte\nDim t(3) As Integer\nDim x As Integer\nx = t(2)",
     "LD BC,(0FEFDH)|LD (0FEF7H),BC"},
    {"ArrayList", "Dim i As Byte\nDim t(3) As Integer\nt = (1, 2)",
     "LD HL,0FEF9H|LD A,01H|LD (HL),A|INC HL|LD A,00H|LD (HL),A|INC HL|LD A,02H|LD (HL),A|INC HL|LD A,00H|LD (HL),A|"
     "INC HL"},
    {"SelectorOfAnElementIsWrittenBack", "Dim i As Byte\nDim t(3) As Integer\nt(i).HB = 5",
     "quillmoor_temp_integer_1.EQU 0FEF3H|" + kIndexTimesTwo +
         "|LD C,(HL)|INC HL|LD B,(HL)|LD (0FEF3H),BC|LD A,05H|LD (0FEF4H),A|LD BC,(0FEF3H)|" + kIndexTimesTwo +
         "|LD (HL),C|INC HL|LD (HL),B"},
    {"ConversionAlwaysTakesATemporary", "Dim b As Byte\nDim x As Integer\nx = CInteger(b)",
     "quillmoor_temp_integer_1.EQU 0FEF7H|LD E,(IX-01H)|LD D,00H|LD (0FEF7H),DE|LD BC,(0FEF7H)|LD (0FEFDH),BC"},
};

// These cases go to ExpressionLines, a suite of their own, because they pin the chosen
// instructions and addresses; a change in code generation can alter them while the run cases above
// still print the same.
INSTANTIATE_TEST_SUITE_P(BuiltinsGolden, ExpressionLines, ::testing::ValuesIn(kBuiltinsArraysGolden),
                         case_name<GoldenCase>);

// One variable of each kind the refusals need: a Byte, a Word, an Integer, a Bit, a Single and an
// Integer array. A case appends its faulty statement straight after the last line break. The
// expected messages quote these names, so renaming one means changing every message that mentions
// it. Like kIndexTimesTwo, it has to be defined before the table that is built from it.
const std::string kDeclarations =
    "Dim s As Byte\nDim w As Word\nDim i As Integer\nDim f As Bit\nDim g As Single\nDim t(3) As Integer\n";
// Goes after the statement under test, which is why it starts with a line break; End separates the
// main program from the Function. Since k returns a Bit, a call such as CInteger(k(1)) tests the
// type of a result instead of the type of a variable.
const std::string kBitFunction = "\nEnd\nFunction k(ByVal n As Byte) As Bit\nk = 1\nEnd Function";

// Each case is a name, a program and the message it must be refused with. Limits are tested one
// step outside: bit 8 and bit -1 around 0 to 7, port 256 above 255. Where two refusals could
// apply, the table fixes which one wins: CInteger(f, i) has a Bit argument and one argument too
// many, and the count is reported. A Single as an index is answered with a CInteger hint, but a
// Bit gets none, because CInteger(f) is itself refused. A trailing message part after "\r\n"
// quotes the source, so blanks inside the statement matter.
const ErrorCase kBuiltinsArraysErrors[] = {
    {"BitNumberAboveSeven", kDeclarations + "SetBit 8, s", "Incorrect bit number."},
    {"NegativeBitNumber", kDeclarations + "f = TestBit(-1, s)", "Incorrect bit number."},
    {"InputPortAbove255", kDeclarations + "s = Get(256)", "Incorrect input port number."},
    {"OutputPortAbove255", kDeclarations + "Put 256, s", "Incorrect output port number."},
    {"InputPortVariable", kDeclarations + "s = Get(w)", "Constant argument expected here: 'w'."},
    {"OutputPortVariable", kDeclarations + "Put w, s", "Constant argument expected here: 'w'."},
    {"SetBitOfAWord", kDeclarations + "SetBit 1, w",
     "The second argument of SetBit statement must be Short or UShort data type variable."},
    {"ResetBitOfAConstant", kDeclarations + "ResetBit 1, 5",
     "The second argument of ResetBit statement must be Short or UShort data type variable."},
    {"InvertBitOfAnInteger", kDeclarations + "InvertBit 1, i",
     "The second argument of InvertBit statement must be Short or UShort data type variable."},
    {"TestBitOfAWord", kDeclarations + "f = TestBit(1, w)",
     "The second argument of TestBit function must be Short or UShort data type variable."},
    {"TestBitIntoAByte", kDeclarations + "s = TestBit(1, s)",
     "The result of TestBit function must be Bit data type variable."},
    {"MakeBitOfAWord", kDeclarations + "MakeBit 1, w, f",
     "The second argument of MakeBit statement must be Short or UShort data type variable."},
    {"MakeBitFromAnInteger", kDeclarations + "MakeBit 1, s, i",
     "The third argument of MakeBit statement must be Bit data type variable or constant."},
    {"PokeOfABit", kDeclarations + "Poke 16384, f", "Bit data type variable can not be used here: 'f'."},
    {"PeekOfASingleAddress", kDeclarations + "s = Peek(g)", "Single data type variable can not be used here: 'g'."},
    {"BitNumberOfSingleType", kDeclarations + "SetBit g, s", "Single data type variable can not be used here: 'g'."},
    {"SqrOfABit", kDeclarations + "g = Sqr(f)", "Bit data type variable can not be used here: 'f'."},
    {"PokeAddressOutOfRange", kDeclarations + "Poke 70000, s",
     "Argument '70000' is not a valid UInteger type constant."},
    {"StatementBuiltinAsAValue", kDeclarations + "s = SetBit(1, s)",
     "Bad expression: Improper use of SetBit...\r\ns = SetBit(1, s)"},
    {"StatementBuiltinInsideAnExpression", kDeclarations + "i = 1 + Poke(1, 2)",
     "Bad expression: Improper use of Poke...\r\ni = 1 + Poke(1, 2)"},
    {"PointerIsRefused", kDeclarations + "i = Pointer(i)", "Pointer function not yet implemented."},
    {"IndexOfAPlainVariable", kDeclarations + "i = i(1)",
     "Bad expression: Improper variable use.\r\nVariable 'i' not declared as array."},
    {"SelectorTooWideForAnElement", kDeclarations + "s = t(s).3B",
     "Bad expression: Incorrect argument in the expression.\r\nt(s).3B"},
    {"SelectorTooWideForAnElementOfAnExpression", kDeclarations + "s = t(s + 1).3B",
     "Bad expression: Incorrect argument in the expression.\r\nt(s + 1).3B"},
    {"BuiltinArgumentMissing", kDeclarations + "s = Peek()",
     "Bad expression: Argument(s) missing somewhere...\r\ns = Peek()"},
    {"StatementBuiltinWithoutArguments", kDeclarations + "SetBit 1", "Syntax error."},
    // An index is a number or an integer variable, and each refusal quotes the element as
    // written, Function calls and all.
    {"AnElementAsIndex", kDeclarations + "Dim b(3) As Byte\ni = t(b(s))",
     "An array element can not be an array index without an expression: 't(b(s))'. Write the index as an "
     "expression, as in t(b(s) + 0)."},
    {"AnElementAsIndexOnTheLeft", kDeclarations + "Dim b(3) As Byte\nt(b(1)) = 2",
     "An array element can not be an array index without an expression: 't(b(1))'. Write the index as an "
     "expression, as in t(b(1) + 0)."},
    {"AnElementAsIndexInAPrint", kDeclarations + "Dim b(3) As Byte\nPrint 1, t(b(s))",
     "An array element can not be an array index without an expression: 't(b(s))'. Write the index as an "
     "expression, as in t(b(s) + 0)."},
    {"AnElementIndexedByACallAsIndex",
     kDeclarations + "Dim b(3) As Byte\ni = t(b(k(1)))\nEnd\nFunction k(ByVal n As Byte) As Byte\nk = n\nEnd Function",
     "An array element can not be an array index without an expression: 't(b(k(1)))'. Write the index as an "
     "expression, as in t(b(k(1)) + 0)."},
    {"AnElementIndexedByACallsTemporaryAsIndex",
     kDeclarations + "Dim b(3) As Byte\ni = t(b(k(1))) + k(2)\nEnd\nFunction k(ByVal n As Byte) As Byte\nk = n\nEnd "
                     "Function",
     "An array element can not be an array index without an expression: 't(b(k(1)))'. Write the index as an "
     "expression, as in t(b(k(1)) + 0)."},
    {"ASingleAsIndex", kDeclarations + "i = t(g)",
     "An array index is a number or an integer data type variable: 't(g)'. Convert it first, as in t(CInteger(g))."},
    {"ABitAsIndex", kDeclarations + "t(f) = 1", "An array index is a number or an integer data type variable: 't(f)'."},
    {"ASingleFunctionAsIndex",
     kDeclarations + "i = t(k(6.0))\nEnd\nFunction k(ByVal n As Single) As Single\nk = n / 3\nEnd Function",
     "An array index is a number or an integer data type variable: 't(k(6.0))'. Convert it first, as in "
     "t(CInteger(k(6.0)))."},
    {"ASingleFunctionsTemporaryAsIndex",
     kDeclarations + "i = t(k(6.0)) + k(1.0)\nEnd\nFunction k(ByVal n As Single) As Single\nk = n / 3\nEnd Function",
     "An array index is a number or an integer data type variable: 't(k(6.0))'. Convert it first, as in "
     "t(CInteger(k(6.0)))."},
    {"ASingleSumAsIndex", kDeclarations + "i = t(g + 1)",
     "An array index is a number or an integer data type variable: 't(g + 1)'. Convert it first, as in "
     "t(CInteger(g + 1))."},
    // A conversion of a Bit is refused by the conversion as written, never by the temporary it
    // would fill; a Function's result by the call.
    {"ABitConvertedForAnIndex", kDeclarations + "i = t(CInteger(f))",
     "Bit variable can not be converted to a number: 'CInteger(f)'."},
    {"ABitConvertedInAPrint", kDeclarations + "Print 1, CSingle(f) + 1",
     "Bit variable can not be converted to a number: 'CSingle(f)'."},
    {"ABitExpressionConverted", kDeclarations + "i = CLong(f Or f)",
     "Bit variable can not be converted to a number: 'CLong(f Or f)'."},
    {"ABitElementConverted", kDeclarations + "Dim e(4) As Bit\nw = CUShort(e(1))",
     "Bit variable can not be converted to a number: 'CUShort(e(1))'."},
    {"ABitFunctionConverted", kDeclarations + "i = CInteger(k(1))" + kBitFunction,
     "Bit variable can not be converted to a number: 'CInteger(k(1))'."},
    {"PeekOfABitFunction", kDeclarations + "s = Peek(k(1))" + kBitFunction,
     "Bit data type variable can not be used here: 'k(1)'."},
    {"SqrOfABitFunction", kDeclarations + "g = Sqr(k(2))" + kBitFunction,
     "Bit data type variable can not be used here: 'k(2)'."},
    // A call written with more or fewer arguments than it takes is refused as such, quoted as
    // written, before a neighbour's value is read as one of its arguments.
    {"AConversionOfTwoValuesOneABit", kDeclarations + "i = CInteger(f, i)",
     "'CInteger' takes 1 argument: 'CInteger(f, i)'."},
    {"AConversionOfTwoNumbers", kDeclarations + "i = 1 + CLong(s, i)", "'CLong' takes 1 argument: 'CLong(s, i)'."},
    {"AConversionOfTwoInAList", kDeclarations + "t = (CInteger(1, 2), 3)",
     "'CInteger' takes 1 argument: 'CInteger(1, 2)'."},
    {"ASecondConversionOfTwo", kDeclarations + "i = CInteger(s) + -CInteger(w, s)",
     "'CInteger' takes 1 argument: 'CInteger(w, s)'."},
    {"AConversionOfTwoInACondition", kDeclarations + "If CUShort(i, s) > 1 Then s = 1",
     "'CUShort' takes 1 argument: 'CUShort(i, s)'."},
    {"APeekOfTwo", kDeclarations + "Print 1, Peek(w, 1)", "'Peek' takes 1 argument: 'Peek(w, 1)'."},
    {"AGetOfTwo", kDeclarations + "s = Get(1, 2)", "'Get' takes 1 argument: 'Get(1, 2)'."},
    {"ATestBitOfOne", kDeclarations + "f = TestBit(s)", "'TestBit' takes 2 arguments: 'TestBit(s)'."},
    {"ATestBitOfThree", kDeclarations + "f = TestBit(1, s, 2)", "'TestBit' takes 2 arguments: 'TestBit(1, s, 2)'."},
    {"ASqrOfTwoWithABlank", kDeclarations + "g = #Sqr (g, 2)", "'Sqr' takes 1 argument: 'Sqr (g, 2)'."},
    {"AFunctionCalledWithTwo", kDeclarations + "f = k(1, 2)" + kBitFunction, "'k' takes 1 argument: 'k(1, 2)'."},
    {"AFunctionWithoutArgumentsCalledWithOne",
     kDeclarations + "s = j(1)\nEnd\nFunction j() As Byte\nj = 1\nEnd Function", "'j' takes no arguments: 'j(1)'."},
    {"AnElementOfTwoIndexes", kDeclarations + "i = t(1, 2)", "'t' takes one index: 't(1, 2)'."},
    {"AnElementOfTwoIndexesOnTheLeft", kDeclarations + "t(s, 1) = 2", "'t' takes one index: 't(s, 1)'."},
    // A statement built-in with one argument too many is no statement, as one with one too few.
    {"SetBitOfThree", kDeclarations + "SetBit 1, s, 2", "Syntax error."},
    {"PutOfThree", kDeclarations + "Put 1, s, 2", "Syntax error."},
    {"MakeBitOfFour", kDeclarations + "MakeBit 1, s, f, 1", "Syntax error."},
};

// ValuesIn copies the cases at registration, which GoogleTest does while it sets up its tests,
// after the strings of this file have been built.
INSTANTIATE_TEST_SUITE_P(BuiltinsErrors, ExpressionErrors, ::testing::ValuesIn(kBuiltinsArraysErrors),
                         case_name<ErrorCase>);

// A line that is only a variable compiles to nothing and is worth a warning; a statement
// built-in leaves "True" and none.
TEST_F(BasicProgramTest, StandaloneExpressions) {
  ASSERT_NE(compile(crlf_lines("Dim x As Integer\nx\nPoke 16384, x")), "");
  EXPECT_EQ(context_.warnings_text, "Line 2: Standalone expression without an assignment operator.\r\n");
}

// A routine-call compiler that only records the calls and jumps to the Function's label.
class RecordingCalls : public StatementCallbacks {
 public:
  // Borrows the context without owning it; the context has to outlive this object.
  explicit RecordingCalls(CompileContext& c) : c_(c) {}
  // Receives the text of one call after the expression compiler has worked out its arguments, so
  // an argument that was an expression appears here under the name of its temporary.
  bool compile_routine_call(const std::string& text) override {
    calls.push_back("Call " + text);
    // The line goes into the same output the expression compiler is writing to. That is what lets
    // a test see where the call falls between the loads and copies around it. The fixed label LF
    // replaces the Function's own, so the expected lines don't depend on L0100 or L0101.
    c_.out.emit_instruction("CALL LF");
    // True reports the call as compiled, so the rest of the statement is still generated.
    return true;
  }
  // Compiles nothing and reports failure; these tests are about calls inside expressions, which
  // arrive through compile_routine_call.
  bool compile_line(const std::string&) override { return false; }
  // Kept in the order the calls were made, which is the order the tests compare.
  std::vector<std::string> calls;

 private:
  // A reference, so that emitted lines land in the fixture's own output and not in a copy.
  CompileContext& c_;
};

// y and a are Integers; the Functions f and g return Integers in the global variables f and g.
class FunctionCalls : public BasicProgramTest {
 protected:
  // Builds by hand the state in which a statement of the main program is compiled: declared
  // globals, known Functions, a scope and a receiver for calls. The order matters: the base set-up
  // comes first, then the declarations are compiled, and what that leaves behind is cleared at the
  // end.
  void SetUp() override {
    BasicProgramTest::SetUp();
    host_.number_settings["Optimize Variables"] = 0;  // y FEFE, a FEFC, f FEFA, g FEF8, temporaries FEF2 on
    // Declares the result variables f and g as ordinary globals. Each Function returns its value
    // in the variable of its own name, so both must have an address before a call can be compiled.
    ASSERT_NE(compile("Dim y As Integer\r\nDim a As Integer\r\nDim f As Integer\r\nDim g As Integer\r\n"), "");
    // A Function is entered with its name, label, return type and arguments. No body exists,
    // because just the calling side is generated here.
    context_.functions.push_back({"f", "L0100", type_integer, {{"n", type_integer, 0}}});
    context_.functions.push_back({"g", "L0101", type_integer, {}});
    // Outside a Function's own scope its name followed by arguments is a call; the last but one
    // test switches the scope to see the other meaning.
    context_.current_scope = "global";
    // The context only points at the recorder, which the fixture owns; TearDown takes the pointer
    // away again.
    context_.statements = &calls_;
    // Drops the lines produced by the declarations, so that compiled returns those of the tested
    // statement alone.
    context_.out.asm_lines.clear();
    // Any message found later then belongs to the tested statement, which the count of exactly one
    // message relies on.
    host_.messages.clear();
  }
  void TearDown() override {
    // calls_ belongs to the derived fixture and is destroyed before the base class that holds
    // context_, so the pointer is removed before the base tears down.
    context_.statements = nullptr;
    BasicProgramTest::TearDown();
  }
  // Compiles one statement and returns its output in the form of the golden cases, joined by "|".
  // The output is not cleared here, so a second use in one test would return the first statement's
  // lines as well.
  std::string compiled(const std::string& text) {
    std::string result;
    // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value. On
    // failure the first message is shown, if there is one.
    EXPECT_TRUE(compile_expression(context_, text, result, "", 1, 1))
        << (host_.messages.empty() ? "" : host_.messages.front());
    std::string lines;
    // Only a single leading tab is removed, so label lines and the tab before .EQU in a
    // temporary's definition stay as emitted.
    for (const std::string& line : context_.out.asm_lines)
      lines += (lines.empty() ? "" : "|") + (line.starts_with('\t') ? line.substr(1) : line);
    return lines;
  }
  // Initialised after the base class, so context_ already exists when the reference to it is
  // taken.
  RecordingCalls calls_{context_};
};

// With nothing after the call that could overwrite f, its value is read straight from 0FEFAH and
// no temporary is spent.
TEST_F(FunctionCalls, OneCallUsesTheResultVariable) {
  EXPECT_EQ(compiled("y = f(a) + 1"), "CALL LF|LD DE,0001H|LD HL,(0FEFAH)|OR A|ADC HL,DE|LD (0FEFEH),HL");
  EXPECT_EQ(calls_.calls, std::vector<std::string>{"Call f(a)"});
}

// Both calls return their value at 0FEFAH. Without the copy to 0FEF2H between them, the second
// result would replace the first: for results 3 and 5 the sum would come out as 10 instead of 8.
TEST_F(FunctionCalls, ASecondCallCopiesTheFirstResult) {
  EXPECT_EQ(compiled("y = f(a) + f(y)"),
            "quillmoor_temp_integer_1\t.EQU 0FEF2H|CALL LF|LD BC,(0FEFAH)|LD (0FEF2H),BC|CALL LF|LD DE,(0FEFAH)|LD "
            "HL,(0FEF2H)|OR A|ADC HL,DE|"
            "LD (0FEFEH),HL");
  EXPECT_EQ(calls_.calls, (std::vector<std::string>{"Call f(a)", "Call f(y)"}));
}

// The argument a * 2 is worked out before the call and handed over as a named temporary, while a
// plain variable, as in f(a) above, is passed under its own name.
TEST_F(FunctionCalls, ArgumentsAreValuesOfTheCaller) {
  compiled("y = f(a * 2) + g()");
  // Must be an ASSERT, since the next lines index the vector.
  ASSERT_EQ(calls_.calls.size(), 2u);
  EXPECT_EQ(calls_.calls[0], "Call f(quillmoor_temp_integer_1)");
  // A Function without arguments is still called with its empty parentheses.
  EXPECT_EQ(calls_.calls[1], "Call g()");
}

TEST_F(FunctionCalls, InsideItsOwnBodyTheNameIsTheResultVariable) {
  // From here the statements are compiled as if they stood in the body of f.
  context_.current_scope = "f";
  // The assignment stores straight to f's variable at 0FEFAH and makes no call.
  EXPECT_EQ(compiled("f = a"), "LD BC,(0FEFCH)|LD (0FEFAH),BC");
  std::string result;
  // The same name with arguments would be a call of f from inside itself, and that is refused.
  EXPECT_FALSE(compile_expression(context_, "y = f(a)", result, "", 1, 1));
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(error_text(host_.messages[0]),
            "Bad expression: Improper function call.\r\nFunction name can be used as a variable only in its own "
            "scope.\r\nFunction: f");
  // The refusal comes before any call is handed on, so neither statement of this test has recorded
  // one.
  EXPECT_TRUE(calls_.calls.empty());
}

// A String result is copied as a String when a second call would overwrite it.
TEST_F(FunctionCalls, ASecondCallCopiesAStringResultAsAString) {
  // This compile places variables from the top again: s takes 17 bytes, 0FEEFH to 0FEFFH, for 16
  // characters and an end mark, and h the 17 below it. The state that SetUp prepared after its own
  // compile is therefore set up once more in the next lines.
  ASSERT_NE(compile("Dim s As String\r\nDim h As String\r\n"), "");
  // Replaces f and g by the single Function h. Its type_string decides the form of the copy: a
  // length of 10H and two addresses for a String routine, where an Integer result takes one load
  // and one store of two bytes.
  context_.functions = {{"h", "L0102", type_string, {}}};
  context_.current_scope = "global";
  context_.statements = &calls_;
  // Removes the lines of the new declarations, as SetUp does.
  context_.out.asm_lines.clear();
  const std::string lines = compiled("s = h() + h()");
  // Identical calls are not merged: h runs twice, as it may give a different String each time.
  EXPECT_EQ(calls_.calls, (std::vector<std::string>{"Call h()", "Call h()"}));
  // s FEEFh, h FEDEh: h is copied into the String temporary at FEC9h before the second call.
  EXPECT_NE(lines.find("CALL LF|LD B,10H|LD HL,0FEC9H|LD DE,0FEDEH|CALL SG10|CALL LF|"), std::string::npos) << lines;
}

}  // namespace
}  // namespace corvanta::testing
