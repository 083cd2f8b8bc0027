// Source lines as coloured runs, inline assembly as one run, and the lines that end a block.
#include <gtest/gtest.h>

#include <string>

#include "foundation/editor/source_tokens.h"

namespace corvanta {
namespace {

int keyword_class(std::string_view word) {
  std::string lower(word);
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (lower == "ld" || lower == "print" || lower == "ex") return 0;
  if (lower == "org" || lower == "db") return 3;
  if (lower == "hl") return 1;
  return -1;
}

struct TokenCase {
  EditorLanguage language;
  const char* line;
  std::vector<StyleRun> runs;
};

class StyleSourceLineTest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(StyleSourceLineTest, Runs) {
  const TokenCase& c = GetParam();
  EXPECT_EQ(style_source_line(c.line, c.language, keyword_class), c.runs) << c.line;
}

constexpr auto kAsm = EditorLanguage::kAssembler;
constexpr auto kBas = EditorLanguage::kBasic;

INSTANTIATE_TEST_SUITE_P(
    Languages, StyleSourceLineTest,
    ::testing::Values(TokenCase{kAsm, " LD a,(HL) ;x", {{1, 0}, {2, 3}, {4, 0}, {2, 4}, {2, 0}, {2, 1}}},
                      TokenCase{kAsm, "db 'a;b',0", {{2, 5}, {1, 0}, {5, 2}, {2, 0}}},
                      TokenCase{kAsm, "ex af,af' ;c", {{2, 3}, {8, 0}, {2, 1}}},
                      TokenCase{kAsm, "org \"x", {{3, 5}, {1, 0}, {2, 2}}},
                      TokenCase{kAsm, "loop: 'unclosed", {{6, 0}, {9, 2}}},
                      TokenCase{kBas, "PRINT \"a'b\" ' note", {{5, 3}, {1, 0}, {5, 2}, {1, 0}, {6, 1}}},
                      TokenCase{kBas, "rem all of it", {{13, 1}}}, TokenCase{kBas, "remark = 1", {{10, 0}}},
                      TokenCase{kBas, "asm:print", {{4, 0}, {5, 3}}}, TokenCase{kAsm, "", {}}));

// What the editor shows: inline assembly is one run up to its comment, in BASIC only.
TEST(ShownSourceLine, InlineAssemblyIsOneRunUpToItsComment) {
  const TokenCase cases[] = {
      TokenCase{kBas, "  ASM: ld a,1 ' x", {{14, 6}, {3, 1}}}, TokenCase{kBas, "asm:print", {{9, 6}}},
      TokenCase{kBas, "x = 1 ' asm: no", {{6, 0}, {9, 1}}}, TokenCase{kAsm, "asm: ld", {{5, 0}, {2, 3}}},
      TokenCase{kBas, "PRINT 1", {{5, 3}, {2, 0}}}};
  for (const TokenCase& c : cases) EXPECT_EQ(shown_source_line(c.line, c.language, keyword_class), c.runs) << c.line;
}

TEST(EndsBasicBlock, TheEndLinesOfProceduresFunctionsAndSubroutines) {
  for (const char* line : {"End Sub", "  end proc ' done", "\tEND FUNCTION", "End  Proc()"})
    EXPECT_TRUE(ends_basic_block(line)) << line;
  for (const char* line : {"End", "End If", "EndSub", "End Subroutine", "' End Sub", "Print \"End Sub\"", ""})
    EXPECT_FALSE(ends_basic_block(line)) << line;
}

}  // namespace
}  // namespace corvanta
