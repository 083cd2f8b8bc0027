// The code of decisions and loops, instruction by instruction with its internal labels: the
// order in which labels are taken and placed is part of the output.
#include "foundation/plain_text.h"
#include "program_cases.h"

namespace corvanta::testing {
namespace {

// The instructions and label lines of the user code, numbered comment lines left out, TABs
// removed, joined with "|".
std::string user_code(const std::string& listing) {
  // The code begins after the line end that follows the start marker, so whatever else stands on
  // the marker line is left out. The 2 is the length of CRLF.
  const size_t start = listing.find("\r\n", listing.find("; User code start")) + 2;
  // Searching from start finds the end marker that belongs to this section.
  const size_t end = listing.find("; End of user code", start);
  std::string lines;
  for (const std::string& line : split_text(listing.substr(start, end - start), "\r\n")) {
    if (line.empty() || line.starts_with(";")) continue;
    std::string text = line;
    // Removes the TABs inside a line as well as the leading one, so expected strings contain none;
    // blanks stay, as in "LD A,01H".
    std::erase(text, '\t');
    // The separator is put before every line but the first. A program without code of its own
    // therefore gives an empty string, which SelectCaseWithoutCase expects.
    lines += (lines.empty() ? "" : "|") + text;
  }
  return lines;
}

// Variables are placed in declaration order from the IX base (FF00h) down.
class UserCodeTest : public BasicProgramTest {
 protected:
  void SetUp() override {
    // The override replaces the SetUp of the base class, so its preparation has to be called
    // explicitly.
    BasicProgramTest::SetUp();
    // The expected strings spell out addresses, so the variables have to stay where their
    // declarations put them: two Bytes lie at 0FEFFH and 0FEFEH, the same places as IX-01H and
    // IX-02H, and an Integer declared first takes two bytes from 0FEFEH.
    host_.number_settings["Optimize Variables"] = 0;
  }
  // Compiles a program that must succeed and returns its user code in the joined form. EXPECT is
  // used because ASSERT needs a function that returns void; a refused program is thus recorded as
  // a failure even if the comparison in the caller happens to hold.
  std::string code_of(const std::string& program) {
    // The first message is read only if there is one, since the compile may give an empty result
    // without any message.
    EXPECT_NE(compile(crlf_lines(program)), "") << (host_.messages.empty() ? "" : host_.messages.front());
    return user_code(listing());
  }
};

// Takes its rows from the golden table below and gets the settings and code_of from UserCodeTest.
class ControlFlowLines : public UserCodeTest, public ::testing::WithParamInterface<GoldenCase> {};

// The whole string has to match, label numbers included. Taking two labels in the opposite order
// fails even if the program would run the same: in IfOrWithoutElse L0001 is the way past the body
// and L0002 the body itself, though L0002 is placed first.
TEST_P(ControlFlowLines, AreThoseOfTheProgram) { EXPECT_EQ(code_of(GetParam().program), GetParam().lines); }

// Some rows need a closer look. Case 10 To 1 matches 1 to 10: SCF and SBC with 0AH leave no carry
// from 11 up, CP with 01H sets it below 1, and both lead to L0001. In the loops the bound is
// tested before the body, and the step has an exit of its own: b = 255 plus 1 wraps to 0 with
// carry, so JR C ends a loop that the bound test never could. Integer and Long leave on overflow
// with JP PE. JR Z,$+2+3 skips the three bytes of the following JP when variable and bound are
// equal.
const GoldenCase kControlFlowLinesGolden[] = {
    {"SelectCaseWithListAndElse",
     "Dim x As Byte\nDim y As Byte\nSelect Case x\nCase 1\ny = 1\nCase 2, 3\ny = 2\nCase Else\ny = 3\nEndSelect",
     "LD A,(0FEFFH)|LD L,01H|CP L|JP NZ,L0001|LD A,01H|LD (0FEFEH),A|JP L0002|L0001:|LD A,(0FEFFH)|LD L,02H|CP L|JP "
     "Z,L0004|LD A,(0FEFFH)|LD L,03H|CP L|JP Z,L0004|JP L0003|L0004:|LD A,02H|LD (0FEFEH),A|JP L0005|L0003:|LD "
     "A,03H|LD (0FEFEH),A|L0005:|L0002:"},
    {"SelectCaseRangeAndComparison",
     "Dim x As Byte\nDim y As Byte\nSelect Case x\nCase 10 To 1\ny = 1\nCase > 20\ny = 2\nEndSelect",
     "LD A,(0FEFFH)|LD L,0AH|SCF|SBC A,L|JP NC,L0001|LD A,(0FEFFH)|LD L,01H|CP L|JP C,L0001|LD A,01H|LD (0FEFEH),A|JP "
     "L0002|L0001:|LD A,(0FEFFH)|LD L,14H|SCF|SBC A,L|JP C,L0003|LD A,02H|LD (0FEFEH),A|L0003:|L0002:"},
    {"SelectCaseRangeInList", "Dim x As Byte\nDim y As Byte\nSelect Case x\nCase 1 To 3, 7\ny = 1\nEndSelect",
     "quillmoor_temp_boolean_1.EQU 0FEF9H|XOR A|LD (0FEF9H),A|LD A,(0FEFFH)|LD L,01H|CP L|JP C,L0002|LD A,0FFH|LD "
     "(0FEF9H),A|L0002:|quillmoor_temp_boolean_2.EQU 0FEF8H|XOR A|LD (0FEF8H),A|LD A,(0FEFFH)|LD L,03H|SCF|SBC A,L|JP "
     "NC,L0003|LD A,0FFH|LD (0FEF8H),A|L0003:|quillmoor_temp_boolean_3.EQU 0FEF7H|LD C,(IX-08H)|LD A,(0FEF9H)|AND C|LD "
     "(0FEF7H),A|XOR A|LD (0FEF9H),A|LD A,(0FEFFH)|LD L,07H|CP L|JP NZ,L0004|LD A,0FFH|LD (0FEF9H),A|L0004:|LD "
     "C,(IX-07H)|LD A,(0FEF7H)|OR C|LD (0FEF8H),A|LD A,(0FEF8H)|LD L,0FFH|SUB L|JP NZ,L0001|LD A,01H|LD "
     "(0FEFEH),A|L0001:"},
    {"SelectCaseElseFirstRunsAlways", "Dim x As Byte\nDim y As Byte\nSelect Case x\nCase Else\ny = 3\nEndSelect",
     "LD A,03H|LD (0FEFEH),A"},
    {"SelectCaseWithoutCase", "Dim x As Byte\nSelect Case x\nEndSelect", ""},
    {"IfBitWithoutElse", "Dim f As Bit\nDim y As Byte\nIf f Then\ny = 1\nEndif",
     "LD A,(0FEFFH)|LD L,0FFH|SUB L|JP NZ,L0001|LD A,01H|LD (0FEFEH),A|L0001:"},
    {"IfBitWithElse", "Dim f As Bit\nDim y As Byte\nIf f Then\ny = 1\nElse\ny = 2\nEndif",
     "LD A,(0FEFFH)|LD L,0FFH|SUB L|JP NZ,L0001|LD A,01H|LD (0FEFEH),A|JP L0002|L0001:|LD A,02H|LD (0FEFEH),A|L0002:"},
    {"IfAndWithoutElse", "Dim a As Byte\nDim b As Byte\nIf a = 1 And b < 2 Then\na = 2\nEndif",
     "LD A,(0FEFFH)|LD L,01H|CP L|JP NZ,L0001|LD A,(0FEFEH)|LD L,02H|CP L|JP NC,L0001|LD A,02H|LD (0FEFFH),A|L0001:"},
    {"IfAndWithElse", "Dim a As Byte\nDim b As Byte\nIf a = 1 And b < 2 Then\na = 2\nElse\na = 3\nEndif",
     "LD A,(0FEFFH)|LD L,01H|CP L|JP NZ,L0001|LD A,(0FEFEH)|LD L,02H|CP L|JP NC,L0001|LD A,02H|LD (0FEFFH),A|JP "
     "L0002|L0001:|LD A,03H|LD (0FEFFH),A|L0002:"},
    {"IfOrWithoutElse", "Dim a As Byte\nDim b As Byte\nIf a = 1 Or b <> 2 Then\na = 2\nEndif",
     "LD A,(0FEFFH)|LD L,01H|CP L|JP Z,L0002|LD A,(0FEFEH)|LD L,02H|CP L|JP NZ,L0002|JP L0001|L0002:|LD A,02H|LD "
     "(0FEFFH),A|L0001:"},
    {"IfOrWithElse", "Dim a As Byte\nDim b As Byte\nIf a = 1 Or b <> 2 Then\na = 2\nElse\na = 3\nEndif",
     "LD A,(0FEFFH)|LD L,01H|CP L|JP Z,L0002|LD A,(0FEFEH)|LD L,02H|CP L|JP NZ,L0002|JP L0001|L0002:|LD A,02H|LD "
     "(0FEFFH),A|JP L0003|L0001:|LD A,03H|LD (0FEFFH),A|L0003:"},
    {"IfIntegerTestsNotZero", "Dim n As Integer\nDim y As Byte\nIf n Then\ny = 1\nEndif",
     "quillmoor_temp_boolean_1.EQU 0FEF8H|XOR A|LD (0FEF8H),A|LD DE,0000H|LD HL,(0FEFEH)|OR A|SBC HL,DE|JP Z,L0002|LD "
     "A,0FFH|LD (0FEF8H),A|L0002:|LD A,(0FEF8H)|LD L,0FFH|SUB L|JP NZ,L0001|LD A,01H|LD (0FEFDH),A|L0001:"},
    {"ForUp", "Dim i As Integer\nDim s As Integer\nFor i = 1 To 10\ns = s + i\nNext i",
     "LD BC,0001H|LD (0FEFEH),BC|L0001:|LD DE,000AH|LD HL,(0FEFEH)|CALL C001|JR Z,$+2+3|JP NC,L0002|LD DE,(0FEFEH)|LD "
     "HL,(0FEFCH)|OR A|ADC HL,DE|LD (0FEFCH),HL|LD DE,0001H|LD HL,(0FEFEH)|OR A|ADC HL,DE|LD (0FEFEH),HL|JP "
     "PE,L0002|JP L0001|L0002:"},
    {"ForDown", "Dim i As Integer\nDim s As Integer\nFor i = 10 To 1 Step -2\ns = s + i\nNext i",
     "LD BC,000AH|LD (0FEFEH),BC|L0001:|LD DE,0001H|LD HL,(0FEFEH)|CALL C001|JP C,L0002|LD DE,(0FEFEH)|LD "
     "HL,(0FEFCH)|OR A|ADC HL,DE|LD (0FEFCH),HL|LD DE,0002H|LD HL,(0FEFEH)|OR A|SBC HL,DE|LD (0FEFEH),HL|JP "
     "PE,L0002|JP L0001|L0002:"},
    {"ForByteEndsOnCarry", "Dim b As Byte\nFor b = 0 To 255\nNext b",
     "XOR A|LD (0FEFFH),A|L0001:|LD A,(0FEFFH)|LD L,0FFH|SCF|SBC A,L|JP NC,L0002|LD A,(0FEFFH)|LD L,01H|ADD A,L|LD "
     "(0FEFFH),A|JR C,L0002|JP L0001|L0002:"},
    {"ForLongDownEndsOnOverflow", "Dim l As Long\nFor l = 3 To 1 Step -1\nNext l",
     "LD BC,0000H|LD DE,0003H|LD (0FEFCH),DE|LD (0FEFEH),BC|L0001:|LD DE,(0FEFCH)|LD BC,(0FEFEH)|PUSH BC|PUSH DE|LD "
     "BC,0000H|LD DE,0001H|CALL C101|JP C,L0002|LD DE,(0FEFCH)|LD BC,(0FEFEH)|PUSH BC|PUSH DE|LD BC,0000H|LD "
     "DE,0001H|OR A|CALL S101|LD (0FEFCH),DE|LD (0FEFEH),BC|JP PE,L0002|JP L0001|L0002:"},
    {"ForIntegerWithSingleStepConvertsItFirst", "Dim i As Integer\nDim s As Single\nFor i = 1 To 6 Step s\nNext i",
     "LD BC,0001H|LD (0FEFEH),BC|L0001:|LD DE,0006H|LD HL,(0FEFEH)|CALL C001|JR Z,$+2+3|JP "
     "NC,L0002|quillmoor_temp_integer_1.EQU 0FEF4H|LD DE,(0FEFAH)|LD BC,(0FEFCH)|CALL X001|LD (0FEF4H),DE|LD "
     "DE,(0FEF4H)|LD HL,(0FEFEH)|OR A|ADC HL,DE|LD (0FEFEH),HL|JP PE,L0002|JP L0001|L0002:"},
    {"WhileOr", "Dim a As Byte\nDim b As Byte\nWhile a < 5 Or b > 7\na = a + 1\nWend",
     "L0001:|LD A,(0FEFFH)|LD L,05H|CP L|JP C,L0003|LD A,(0FEFEH)|LD L,07H|SCF|SBC A,L|JP NC,L0003|JP L0002|L0003:|LD "
     "A,(0FEFFH)|LD L,01H|ADD A,L|LD (0FEFFH),A|JP L0001|L0002:"},
    {"WhileConstant", "Dim a As Byte\nWhile 1\na = a + 1\nWend",
     "L0001:|quillmoor_temp_boolean_1.EQU 0FEFAH|LD A,0FFH|LD (0FEFAH),A|LD A,(0FEFAH)|LD L,0FFH|SUB L|JP NZ,L0002|LD "
     "A,(0FEFFH)|LD L,01H|ADD A,L|LD (0FEFFH),A|JP L0001|L0002:"},
    {"CForTwoVariables", "Dim i As Byte\nDim j As Byte\nCFor(i = 0, j = 10; i < j; i++, j--)\nExit CFor\nCNext",
     "XOR A|LD (0FEFFH),A|LD A,0AH|LD (0FEFEH),A|L0001:|quillmoor_temp_boolean_1.EQU 0FEF9H|XOR A|LD (0FEF9H),A|LD "
     "A,(0FEFFH)|LD L,(IX-02H)|CP L|JP NC,L0003|LD A,0FFH|LD (0FEF9H),A|L0003:|LD A,(0FEF9H)|LD L,0FFH|SUB L|JP "
     "NZ,L0002|JP L0002|quillmoor_temp_ushort_2.EQU 0FEF8H|LD A,(0FEFFH)|LD (0FEF8H),A|LD A,(0FEFFH)|LD L,01H|ADD "
     "A,L|LD (0FEFFH),A|LD A,(0FEFEH)|LD (0FEF8H),A|LD A,(0FEFEH)|LD L,01H|SUB L|LD (0FEFEH),A|JP L0001|L0002:"},
};

// One test for each row, so a changed code shape is reported under the name of its statement.
INSTANTIATE_TEST_SUITE_P(Shapes, ControlFlowLines, ::testing::ValuesIn(kControlFlowLinesGolden), case_name<GoldenCase>);

// Two forms of one program that give the same code.
struct SameCode {
  // Names the test in the instantiations below.
  std::string name;
  // The form under test, such as a single-line If.
  std::string form;
  // The reference program, written the plain way. Its code is not spelled out here; what is right
  // for it is fixed by the golden rows above.
  std::string same_as;
};

// Used by two tables, each with its own instantiation prefix, because GoogleTest needs different
// prefixes for one fixture.
class SameCodeForms : public UserCodeTest, public ::testing::WithParamInterface<SameCode> {};

TEST_P(SameCodeForms, GiveTheSameCode) {
  // The reference is compiled first and its code kept as a string, since the second compile uses
  // the same fixture. The codes can be equal only if that compile starts afresh: labels counted on
  // from the first program would differ.
  const std::string same_as = code_of(GetParam().same_as);
  EXPECT_EQ(code_of(GetParam().form), same_as);
}

// A single-line If gives the code of the same If written out on separate lines.
const SameCode kForms[] = {
    {"ThenAndElse", "Dim a As Byte\nDim b As Byte\nIf a = 1 Then b = 2 Else b = 3",
     "Dim a As Byte\nDim b As Byte\nIf a = 1 Then\nb = 2\nElse\nb = 3\nEndif"},
    {"OrConditionThenOnly", "Dim a As Byte\nDim b As Byte\nIf a = 1 Or b > 2 Then a += 1",
     "Dim a As Byte\nDim b As Byte\nIf a = 1 Or b > 2 Then\na += 1\nEndif"},
    {"BitConditionWithPrintAndGoto", "Dim f As Bit\nIf f Then Print 1, f Else Goto done\ndone:",
     "Dim f As Bit\nIf f Then\nPrint 1, f\nElse\nGoto done\nEndif\ndone:"},
    {"ExitForInsideLoop", "Dim i As Byte\nFor i = 1 To 3\nIf i = 2 Then Exit For\nNext i",
     "Dim i As Byte\nFor i = 1 To 3\nIf i = 2 Then\nExit For\nEndif\nNext i"},
};

// Equal code includes equal labels, so a single-line If has to take its labels in the same order
// as the block form, also with an Or condition, which needs an additional label for the body, and
// with Exit For, which jumps out to the end of the enclosing loop.
INSTANTIATE_TEST_SUITE_P(SingleLineIf, SameCodeForms, ::testing::ValuesIn(kForms), case_name<SameCode>);

// Parentheses that enclose whole comparisons give the code of the condition written without
// them, and a Case item "= 2" that of the item 2.
const SameCode kWithoutParentheses[] = {
    {"IfComparison", "Dim a As Byte\nDim b As Byte\nIf (a = 1) Then b = 2",
     "Dim a As Byte\nDim b As Byte\nIf a = 1 Then b = 2"},
    {"IfAndChain", "Dim a As Byte\nDim b As Byte\nIf ((a = 1)) And (b < 2) Then\na = 2\nEndif",
     "Dim a As Byte\nDim b As Byte\nIf a = 1 And b < 2 Then\na = 2\nEndif"},
    {"IfOrChainInParentheses", "Dim a As Byte\nDim b As Byte\nIf (a = 1 Or b <> 2) Then\na = 2\nElse\na = 3\nEndif",
     "Dim a As Byte\nDim b As Byte\nIf a = 1 Or b <> 2 Then\na = 2\nElse\na = 3\nEndif"},
    {"WhileComparison", "Dim a As Byte\nWhile (a < 5)\na = a + 1\nWend", "Dim a As Byte\nWhile a < 5\na = a + 1\nWend"},
    {"CaseEqual", "Dim x As Byte\nDim y As Byte\nSelect Case x\nCase = 1\ny = 1\nCase = 2, 3\ny = 2\nEndSelect",
     "Dim x As Byte\nDim y As Byte\nSelect Case x\nCase 1\ny = 1\nCase 2, 3\ny = 2\nEndSelect"},
};

// In the Or row the parentheses enclose the entire chain, so it must still be compiled as jumps
// and not as a Bit expression with a temporary variable. In CaseEqual the sign stands before the
// first item of "= 2, 3" only, and the list has to give the code of "2, 3".
INSTANTIATE_TEST_SUITE_P(WithoutParentheses, SameCodeForms, ::testing::ValuesIn(kWithoutParentheses),
                         case_name<SameCode>);

}  // namespace
}  // namespace corvanta::testing
