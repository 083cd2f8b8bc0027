// Which lines are inline assembly, and where their assembly text begins: after "ASM:" as the
// first word or, behind a line label, the second.
#include "foundation/inline_assembly_reading.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

constexpr size_t kNone = std::string_view::npos;

struct StartCase {
  const char* line;
  size_t exact;    // where the compiler finds the assembly text
  size_t ignored;  // where the editors find it, the mark in any letter case
};

TEST(InlineAssemblyStart, AfterTheMarkOfTheFirstOrTheLabelledSecondWord) {
  const StartCase cases[] = {
      {"ASM: LD A,1", 4, 4},
      {"ASM:again: DJNZ again", 4, 4},
      {"ASM:", 4, 4},
      {"there: ASM: LD A,'L'", 11, 11},
      {"there:\tASM: LD A,'L'", 11, 11},
      {"asm: ld a,1", kNone, 4},
      {"there: Asm:x", kNone, 11},
      {"there:  ASM: NOP", kNone, kNone},  // one blank only after the label
      {"there ASM: NOP", kNone, kNone},    // a first word without a colon is no label
      {"PRINT \"ASM:\"", kNone, kNone},
      {"x = 1 ' ASM: no", kNone, kNone},
      {"AS", kNone, kNone},
      {"", kNone, kNone},
  };
  for (const StartCase& c : cases) {
    EXPECT_EQ(inline_assembly_start(c.line, MarkCase::exact), c.exact) << c.line;
    EXPECT_EQ(inline_assembly_start(c.line, MarkCase::ignored), c.ignored) << c.line;
  }
}

}  // namespace
}  // namespace corvanta
