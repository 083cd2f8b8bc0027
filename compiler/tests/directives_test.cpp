// #sim, #simio, #define and ASM: lines: the lines they leave in the listing and their errors.
#include <gtest/gtest.h>

#include "basic_program_fixture.h"

namespace corvanta::testing {
namespace {

struct LineCase {
  const char* name;
  std::string source;
  std::string expected_line;  // a line of the listing
};

class DirectiveLines : public BasicProgramTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(DirectiveLines, AppearInTheListing) {
  ASSERT_NE(compile(GetParam().source), "") << host_.messages[0];
  EXPECT_NE(listing().find("\r\n" + GetParam().expected_line + "\r\n"), std::string::npos) << listing();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DirectiveLines,
    ::testing::Values(
        LineCase{"sim_byte", "#sim (4000h) = 5", ";       #sim (16384)=5"},
        LineCase{"sim_bit", "#sim (4000h.3) = 1", ";       #sim (16384.3)=1"},
        LineCase{"simio_port", "#simio (0FEh) = 255", ";       #simio (254)=255"},
        LineCase{"sim_constant", "Const ADDR = 5000h\r\n#sim (ADDR) = 7", ";       #sim (20480)=7"},
        LineCase{"define_length", "#define STRING_MAX_LENGTH = 20",
                 ";       The value of 'STRING_MAX_LENGTH' is 20/0014H"},
        LineCase{"define_ramend", "Define RAMEND = 0BFFFh", ";       The value of 'RAMEND' is 49151/BFFFH"},
        LineCase{"define_raised", "#define ROMEND = 7FFFh\r\n#define RAMSTART = 4000h",
                 ";       The value of 'RAMSTART' is 32768/8000H"},
        LineCase{"const_negative", "Const NEG = -5", ";       The value of 'NEG' (global) is -5"},
        LineCase{"const_string", "Const TXT = \"abc\"", ";       The value of 'TXT' (global) is \"abc\""},
        LineCase{"asm_variable", "Dim count As Byte\r\nASM: ld a,(count)", "\tLD a,(0FEFFh)"},
        LineCase{"asm_constant", "Const LIMIT = 10\r\nASM: cp LIMIT", "\tCP 0Ah"},
        LineCase{"asm_big_constant", "Const BIG = 1234h\r\nASM: ld hl,big", "\tLD hl,1234h"},
        LineCase{"asm_label_and_instruction", "ASM:again: djnz there", "L0001:\tDJNZ there"},
        LineCase{"asm_label_alone", "ASM:there:", "L0001:\t"}, LineCase{"asm_case_kept", "ASM: Ld A,'x'", "\tLD A,'x'"},
        // The first word in the capitals of the code page, as the assembler folds names (ß has
        // none there); the rest of the line keeps its case.
        LineCase{"asm_first_word_in_code_page_capitals", "ASM:  \u00E9lan \u00E9t\u00E9", "\t\u00C9LAN \u00E9t\u00E9"},
        LineCase{"asm_labelled_word_in_code_page_capitals", "ASM:x: \u00FFe\u00DF 1", "L0001:\t\u0178E\u00DF 1"},
        // Negative constants as 16-bit two's complement, so H is not left 0.
        LineCase{"asm_minus_one", "Const N = -1\r\nASM: ld hl,N", "\tLD hl,0FFFFh"},
        LineCase{"asm_minus_300", "Const N = -300\r\nASM: ld hl,N", "\tLD hl,0FED4h"},
        LineCase{"asm_lowest", "Const N = -32768\r\nASM: ld hl,N", "\tLD hl,8000h"},
        LineCase{"asm_highest", "Const N = 65535\r\nASM: ld hl,N", "\tLD hl,0FFFFh"},
        LineCase{"asm_decimal_rounded", "Const N = 2.5\r\nASM: ld a,N", "\tLD a,03h"},
        // Every occurrence of a name is replaced, not just the first.
        LineCase{"asm_label_twice", "ASM:again: djnz again", "L0001:\tDJNZ L0001"},
        LineCase{"asm_constant_twice", "Const N = 2\r\nASM: ld a,N+n", "\tLD a,02h+02h"},
        LineCase{"asm_variable_twice", "Dim count As Byte\r\nASM: ld hl,count+count", "\tLD hl,0FEFFh+0FEFFh"},
        LineCase{"asm_comment", "ASM:; kept as written", "; kept as written"}),
    case_name<LineCase>);

TEST_F(BasicProgramTest, InlineLabelsAreNamedPerRoutine) {
  host_.number_settings["Do Not Compile Unused"] = 0;
  ASSERT_NE(compile("ASM:top:\r\nASM: jp top\r\n"), "") << host_.messages[0];
  EXPECT_NE(listing().find("L0001:\t\r\n; 2: ASM: jp top\r\n\tJP L0001\r\n"), std::string::npos);
}

// The commonest Z80 loop names its label twice on one line; -1 loads as FFFFh.
TEST_F(BasicProgramTest, InlineLoopsAndNegativeConstantsRun) {
  const ProgramRun run = compile_and_run(
      crlf_lines("Const N = -1\nASM: ld b,3\nASM: xor a\nASM:again: inc a\nASM: djnz again\nASM: out (1),a\n"
                 "ASM: ld hl,N\nASM: ld a,h\nASM: out (1),a\nASM: ld a,l\nASM: out (1),a"));
  EXPECT_TRUE(run.halted);
  EXPECT_EQ(run.port_writes, (std::vector<std::pair<uint8_t, uint8_t>>{{1, 3}, {1, 0xFF}, {1, 0xFF}}));
}

// A byte operand out of range is the assembler's to report, not the compiler's to cut.
TEST_F(BasicProgramTest, ByteOperandsGetTheAssemblersRangeCheck) {
  ASSERT_NE(compile(crlf_lines("Const N = 300\nASM: ld a,N")), "") << host_.messages[0];
  EXPECT_GT(assemble(), 0);
}

// With the TASM listing on, a low or high operand that is no canonical number goes out as an
// expression (it once ended the program from inside the conversion) and the assembler reports it.
TEST_F(BasicProgramTest, TasmListingKeepsOperandsThatAreNoNumber) {
  host_.number_settings["TASM Compatible Listing"] = 1;
  const struct {
    const char* operand;
    const char* line;
    bool assembles;
  } cases[] = {
      {"low -", "\tLD a,- & 0FFH", false},     {"low --", "\tLD a,-- & 0FFH", false},
      {"low --1", "\tLD a,--1 & 0FFH", false}, {"high -", "\tLD a,(- >> 8) & 0FFH", false},
      {"low -1", "\tLD a,00FFH", true},
  };
  for (const auto& c : cases) {
    ASSERT_NE(compile(std::string("ASM:  ld a,") + c.operand + "\r\n"), "") << c.operand;
    EXPECT_NE(listing().find(std::string("\r\n") + c.line + "\r\n"), std::string::npos) << listing();
    EXPECT_EQ(assemble() == 0, c.assembles) << c.operand;
  }
}

struct DirectiveError {
  const char* name;
  std::string source;
  std::string message;
};

class DirectiveErrors : public BasicProgramTest, public ::testing::WithParamInterface<DirectiveError> {};

TEST_P(DirectiveErrors, AreReportedOnce) {
  EXPECT_EQ(compile(GetParam().source), "");
  ASSERT_EQ(host_.messages.size(), 1u);
  const std::string& message = host_.messages[0];
  EXPECT_EQ(message.substr(message.find("\r\n", message.find("\r\n") + 2) + 2), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, DirectiveErrors,
    ::testing::Values(
        DirectiveError{"sim_bit_range", "#sim (4000h.8) = 1", "Bit position out of range (0-7)."},
        DirectiveError{"sim_parentheses", "#sim 4000h = 5",
                       "Incorrect format of the directive argument (parentheses expected):\r\n'4000h'."},
        DirectiveError{"simio_port", "#simio (256) = 1", "Argument '256' is not a valid UShort type constant."},
        DirectiveError{"sim_value", "#sim (4000h) = 300", "Argument '300' is not a valid UShort type constant."},
        DirectiveError{"define_range", "#define STRING_MAX_LENGTH = 101",
                       "Invalid value of parameter [8-100 allowed range]."},
        DirectiveError{"define_ramend_range", "#define RAMEND = 100",
                       "Invalid value of parameter [07FFh-FFFFh/2047-65535 allowed range]."},
        DirectiveError{"define_variable", "Dim v As Byte\r\n#define ROMEND = v",
                       "Invalid value of parameter [03FFh-FBFFh/1023-64511 allowed range]."},
        DirectiveError{"define_unknown", "#define STACK = 5", "Unrecognized parameter."},
        DirectiveError{"asm_duplicate_label", "ASM:here:\r\nASM:here: nop",
                       "Assembler label name in the same scope already exists:\r\nhere"},
        // Letters beyond ASCII are one in either case too, from UTF-8 and from the code page.
        DirectiveError{"asm_duplicate_label_beyond_ascii", "ASM:l\xC3\xA9:\r\nASM:L\xC3\x89: nop",
                       "Assembler label name in the same scope already exists:\r\nL\xC3\x89"},
        DirectiveError{"asm_duplicate_label_from_the_code_page", "ASM:x\x9C\xFF:\r\nASM:X\x8C\x9F: nop",
                       "Assembler label name in the same scope already exists:\r\nX\xC5\x92\xC5\xB8"},
        DirectiveError{"asm_string_constant", "Const T = \"x\"\r\nASM: ld a,T",
                       "String constant can not be used in inline assembly: 'T'."},
        DirectiveError{"asm_constant_above_16_bits", "Const N = 70000\r\nASM: ld hl,N",
                       "Constant value out of range (-32768 to 65535) in inline assembly: 'N'."},
        DirectiveError{"asm_constant_below_16_bits", "Const N = -32769\r\nASM: ld hl,N",
                       "Constant value out of range (-32768 to 65535) in inline assembly: 'N'."},
        DirectiveError{"undeclared_destination", "x = 1", "Variable not declared: 'x'."},
        DirectiveError{"print_port_out_of_range", "Print 256, 5", "Incorrect output port number."},
        DirectiveError{"print_port_variable", "Dim p As Byte\r\nPrint p, 5", "Constant argument expected here: 'p'."},
        DirectiveError{"refused_statement", "Next", "Syntax error."}),
    case_name<DirectiveError>);

// An ASM: label named in another letter case beyond ASCII is the same label; before, it was left
// unnamed and the assembly refused it.
TEST_F(BasicProgramTest, InlineLabelsAreOneInEitherCaseOfTheCodePagesLetters) {
  const std::string sources[] = {
      "ASM: LD HL,L\xC3\x89\xC5\xA0\r\nASM: LD A,(HL)\r\nASM: OUT (1),A\r\nASM: JR d\r\nASM:l\xC3\xA9\xC5\xA1: DB 7\r\n"
      "ASM:d:\r\n",
      "ASM: LD HL,L\xC9\x8A\r\nASM: LD A,(HL)\r\nASM: OUT (1),A\r\nASM: JR d\r\nASM:l\xE9\x9A: DB 7\r\nASM:d:\r\n",
  };
  for (const std::string& source : sources) {
    const ProgramRun run = compile_and_run(source);
    EXPECT_EQ(run.port_writes, (std::vector<std::pair<uint8_t, uint8_t>>{{1, 7}})) << source;
  }
}

TEST_F(BasicProgramTest, DefinedStringLengthGovernsTheSecondRun) {
  ASSERT_NE(compile("Dim s As String\r\n#define STRING_MAX_LENGTH = 32\r\n"), "") << host_.messages[0];
  EXPECT_NE(listing().find("The address of 's' (array 33) (string) (global) is 0FEDFH (IX-33)"), std::string::npos);
}

}  // namespace
}  // namespace corvanta::testing
