// Output line forms, the TASM rewrite of low/high operands and the debug log cells.
#include <gtest/gtest.h>

#include "codegen/asm_output.h"
#include "codegen/operator_words.h"

namespace corvanta::testing {
namespace {

// A label with no text after it gets a colon, while one before .EQU does not. The same instruction
// is emitted on both sides of the flag change to show that the flag affects later lines only: 300
// is 012CH, so its low byte becomes 002CH.
TEST(AsmOutput, LineForms) {
  AsmOutput out;
  out.emit_line("; comment");
  out.emit_label_line("REG_R0", ".EQU 0FEFCH");
  out.emit_label_line("L0001", "");
  out.emit_instruction("LD A,low 300");
  out.tasm_compatible_listing = true;
  out.emit_instruction("LD A,low 300");
  EXPECT_EQ(out.asm_lines, (std::vector<std::string>{"; comment", "REG_R0\t.EQU 0FEFCH", "L0001:\t", "\tLD A,low 300",
                                                     "\tLD A,002CH"}));
}

// Numbers are folded to four hex digits: 100000 is 186A0H, so loww gives 86A0H and highw 0001H.
// For a name, low and high become mask and shift expressions, while loww stays as written.
TEST(ConvertLowHigh, RewritesTheLastOperandOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"LD DE,loww 100000", "LD DE,86A0H"},
      {"LD BC,highw 100000", "LD BC,0001H"},
      {"LD A,low 300", "LD A,002CH"},
      {"LD A,low -1", "LD A,00FFH"},
      {"LD A,high label", "LD A,(label >> 8) & 0FFH"},
      {"LD A,low label", "LD A,label & 0FFH"},
      {"LD A,loww label", "LD A,loww label"},
      {"LD A,high low label", "LD A,high low label"},
      {"LD A,low 0300", "LD A,0300 & 0FFH"},  // not a canonical number: kept as a name
      {"LD A,low 3 ; note", "LD A,low 3 ; note"},
      {"LD A,low -", "LD A,- & 0FFH"},  // no number: "-", "--1" and "5-" are left to the assembler
      {"LD A,low --1", "LD A,--1 & 0FFH"},
      {"LD A,high 5-", "LD A,(5- >> 8) & 0FFH"},
      {"LD A,low 99999999999999999999", "LD A,99999999999999999999 & 0FFH"},
      {"LD A,B", "LD A,B"},
  };
  for (const auto& [given, expected] : cases) EXPECT_EQ(convert_low_high(given), expected) << given;
}

// A cell is filled or cut to its width, then closed with " |", so 12 in width 6 shows five spaces
// before the bar. The wide form keeps 60 characters uncut.
TEST(ReportCells, PadCutAndKeepWideTexts) {
  EXPECT_EQ(pad_cell("1234567", 50), "1234567" + std::string(43, ' ') + " |");
  EXPECT_EQ(pad_number_cell(12, 6), "12     |");
  EXPECT_EQ(pad_cell("abcdefghijklmnopqrst", 16), "abcdefghijklmnop |");
  EXPECT_EQ(pad_wide_cell(std::string(60, 'x')), std::string(60, 'x') + " |");
}

// Spaces decide: "x = 5" counts as an assignment but "x=5" does not, and "++" between two operands
// is not an increment.
TEST(OperatorWords, AssignmentForms) {
  EXPECT_TRUE(has_assignment_op("x = 5"));
  EXPECT_TRUE(has_assignment_op("x += 1"));
  EXPECT_TRUE(has_assignment_op("i++"));
  EXPECT_TRUE(has_assignment_op("--i"));
  EXPECT_FALSE(has_assignment_op("i ++ j"));
  EXPECT_FALSE(has_assignment_op("x=5"));
  EXPECT_TRUE(is_assignment_op("/="));
  EXPECT_FALSE(is_assignment_op("=="));
}

}  // namespace
}  // namespace corvanta::testing
