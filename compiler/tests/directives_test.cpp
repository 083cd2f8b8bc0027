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
    ::testing::Values(LineCase{"sim_byte", "#sim (4000h) = 5", ";       #sim (16384)=5"},
                      LineCase{"sim_bit", "#sim (4000h.3) = 1", ";       #sim (16384.3)=1"},
                      LineCase{"simio_port", "#simio (0FEh) = 255", ";       #simio (254)=255"},
                      LineCase{"sim_constant", "Const ADDR = 5000h\r\n#sim (ADDR) = 7", ";       #sim (20480)=7"},
                      LineCase{"define_length", "#define STRING_MAX_LENGTH = 20",
                               ";       The value of 'STRING_MAX_LENGTH' is 20/0014H"},
                      LineCase{"define_ramend", "Define RAMEND = 0BFFFh",
                               ";       The value of 'RAMEND' is 49151/BFFFH"},
                      LineCase{"define_raised", "#define ROMEND = 7FFFh\r\n#define RAMSTART = 4000h",
                               ";       The value of 'RAMSTART' is 32768/8000H"},
                      LineCase{"const_negative", "Const NEG = -5", ";       The value of 'NEG' (global) is -5"},
                      LineCase{"const_string", "Const TXT = \"abc\"", ";       The value of 'TXT' (global) is \"abc\""},
                      LineCase{"asm_variable", "Dim count As Byte\r\nASM: ld a,(count)", "\tLD a,(0FEFFh)"},
                      LineCase{"asm_constant", "Const LIMIT = 10\r\nASM: cp LIMIT", "\tCP 0Ah"},
                      LineCase{"asm_big_constant", "Const BIG = 1234h\r\nASM: ld hl,big", "\tLD hl,1234h"},
                      LineCase{"asm_label_and_instruction", "ASM:again: djnz there", "L0001:\tDJNZ there"},
                      LineCase{"asm_label_alone", "ASM:there:", "L0001:\t"},
                      LineCase{"asm_case_kept", "ASM: Ld A,'x'", "\tLD A,"}),
    case_name<LineCase>);

TEST_F(BasicProgramTest, InlineLabelsAreNamedPerRoutine) {
  host_.number_settings["Do Not Compile Unused"] = 0;
  ASSERT_NE(compile("ASM:top:\r\nASM: jp top\r\n"), "") << host_.messages[0];
  EXPECT_NE(listing().find("L0001:\t\r\n; 2: ASM: jp top\r\n\tJP L0001\r\n"), std::string::npos);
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
        DirectiveError{"asm_string_constant", "Const T = \"x\"\r\nASM: ld a,T",
                       "String constant can not be used in inline assembly: 'T'."},
        DirectiveError{"undeclared_destination", "x = 1", "Variable not declared: 'x'."},
        DirectiveError{"print_port_out_of_range", "Print 256, 5", "Incorrect output port number."},
        DirectiveError{"print_port_variable", "Dim p As Byte\r\nPrint p, 5", "Constant argument expected here: 'p'."},
        DirectiveError{"refused_statement", "Next", "Syntax error."}),
    case_name<DirectiveError>);

TEST_F(BasicProgramTest, DefinedStringLengthGovernsTheSecondRun) {
  ASSERT_NE(compile("Dim s As String\r\n#define STRING_MAX_LENGTH = 32\r\n"), "") << host_.messages[0];
  EXPECT_NE(listing().find("The address of 's' (array 33) (string) (global) is 0FEDFH (IX-33)"), std::string::npos);
}

}  // namespace
}  // namespace corvanta::testing
