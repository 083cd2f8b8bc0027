// Apostrophes in ASM: lines: those of the assembler's quoted characters and of AF' stay in the
// line, a BASIC comment after a whole instruction still ends it, and a comment that would cut
// an operand in half is refused instead of built.
#include "program_cases.h"

namespace corvanta::testing {
namespace {

// Each writes bytes that the line's apostrophes give, run end to end.
const RunCase kQuotedCharacters[] = {
    {"table_of_three_bytes",
     "ASM: LD HL,TBL\nASM: LD B,3\nASM:again: LD A,(HL)\nASM: OUT (1),A\nASM: INC HL\nASM: DJNZ again\n"
     "ASM: JR done\nASM:TBL: DB 1,'A',2\nASM:done:",
     "\x01"
     "A\x02"},
    {"semicolon", "ASM: LD A,';'\nASM: OUT (1),A", ";"},
    {"double_quote", "ASM: LD A,'\"'\nASM: OUT (1),A", "\""},
    {"prefixed_forms", "ASM: LD A,H'41' ; hex\nASM: OUT (1),A\nASM: LD A,A'b'\nASM: OUT (1),A", "Ab"},
    {"apostrophe_in_string", "ASM: LD A,'x' ' it's x\nASM: OUT (1),A\nASM: LD A,\"'\"\nASM: OUT (1),A", "x'"},
    {"alternate_registers", "ASM: LD A,7\nASM: EX AF,AF'\nASM: LD A,8\nASM: EX AF,AF' ' swap back\nASM: OUT (1),A",
     "\x07"},
    {"comment_after_instruction", "ASM: LD A,66 ' the letter B\nASM: OUT (1),A\nASM: NOP ' it's nothing", "B"},
    {"comment_after_character", "ASM: CP 'A' ' is it A?\nASM: LD A,'C' // C\nASM: OUT (1),A", "C"},
    {"assembler_comment", "ASM: LD A,'s' ; it's an \"s\nASM: OUT (1),A", "s"},
    {"after_a_line_label", "Goto there\nthere: ASM: LD A,'L'\nASM: OUT (1),A", "L"},
    // ''' is the apostrophe itself; before, it was refused or cut down to a bare CP.
    {"quoted_apostrophe",
     "ASM: LD A,'''\nASM: OUT (1),A\nASM: CP ''' ' the same?\nASM: JR NZ,no\nASM: LD A,'='\nASM: OUT (1),A\n"
     "ASM:no:",
     "'="},
    // Doubled apostrophes straight after the mnemonic; before, the line was cut down to a bare DB.
    {"doubled_apostrophes_after_the_mnemonic",
     "ASM: LD HL,TBL\nASM: LD B,5\nASM:again: LD A,(HL)\nASM: OUT (1),A\nASM: INC HL\nASM: DJNZ again\n"
     "ASM: JR done\nASM:TBL: DB 'it''s' ' five bytes\nASM:done:",
     "it''s"},
};
INSTANTIATE_TEST_SUITE_P(InlineAssembly, ExpressionRuns, ::testing::ValuesIn(kQuotedCharacters), case_name<RunCase>);

const ErrorCase kCutOperands[] = {
    {"comment_where_an_operand_goes", "ASM: LD A, ' the letter", "Quoted character not closed in inline assembly."},
    {"unclosed_character", "ASM: DB 1,'A", "Quoted character not closed in inline assembly."},
    {"comment_after_a_comma", "ASM: DB 1,2, // more", "Operand cut short by a comment in inline assembly."},
    {"comment_after_an_operator", "ASM: LD A,1+ // two", "Operand cut short by a comment in inline assembly."},
    {"unclosed_string", "ASM: DB \"abc", "Bad expression: Improper use of double quotes."},
};
INSTANTIATE_TEST_SUITE_P(InlineAssembly, ExpressionErrors, ::testing::ValuesIn(kCutOperands), case_name<ErrorCase>);

using IncludedAssembly = BasicProgramTest;

// Every line of an IncludeASM file is an ASM: line, read by the same rule.
TEST_F(IncludedAssembly, KeepsTheAssemblersApostrophes) {
  write("table.asm", "TBL: DB 1,'A',2 ; three bytes\r\n EX AF,AF'\r\n");
  ASSERT_NE(compile("IncludeASM \"table.asm\"\r\nASM: LD HL,TBL\r\nASM: LD A,(HL)\r\nASM: OUT (1),A\r\n"
                    "ASM: INC HL\r\nASM: LD A,(HL)\r\nASM: OUT (1),A\r\nASM: INC HL\r\nASM: LD A,(HL)\r\n"
                    "ASM: OUT (1),A\r\nEnd\r\n"),
            "")
      << host_.messages.front();
  EXPECT_NE(listing().find("\tDB 1,'A',2 ; three bytes\r\n"), std::string::npos) << listing();
  EXPECT_NE(listing().find("\tEX AF,AF'\r\n"), std::string::npos) << listing();
  ASSERT_EQ(assemble(), 0) << listing();
  const ProgramRun run = run_program();
  EXPECT_EQ(run.port_writes, (std::vector<std::pair<uint8_t, uint8_t>>{{1, 1}, {1, 'A'}, {1, 2}}));
}

}  // namespace
}  // namespace corvanta::testing
