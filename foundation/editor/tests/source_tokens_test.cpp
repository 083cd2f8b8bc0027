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
  if (lower == "hl" || lower == "#define" || lower == "define") return 1;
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
                      TokenCase{kBas, "asm:print", {{4, 0}, {5, 3}}}, TokenCase{kAsm, "", {}},
                      // A keyword that begins with "#" is one word, where a word may start.
                      TokenCase{kBas, "#define x", {{7, 4}, {2, 0}}}, TokenCase{kBas, " #DEFINE", {{1, 0}, {7, 4}}},
                      TokenCase{kBas, "x#define", {{2, 0}, {6, 4}}}, TokenCase{kBas, "#defines", {{8, 0}}},
                      TokenCase{kBas, "#print", {{1, 0}, {5, 3}}}, TokenCase{kBas, "# define", {{2, 0}, {6, 4}}},
                      TokenCase{kBas, "\"#define\"", {{9, 2}}},
                      TokenCase{kAsm, "ld #define", {{2, 3}, {1, 0}, {7, 4}}}));

// What the editor shows: inline assembly is one run up to its comment, in BASIC only.
TEST(ShownSourceLine, InlineAssemblyIsOneRunUpToItsComment) {
  const TokenCase cases[] = {
      TokenCase{kBas, "  ASM: ld a,1 ' x", {{14, 6}, {3, 1}}}, TokenCase{kBas, "asm:print", {{9, 6}}},
      TokenCase{kBas, "x = 1 ' asm: no", {{6, 0}, {9, 1}}}, TokenCase{kAsm, "asm: ld", {{5, 0}, {2, 3}}},
      TokenCase{kBas, "PRINT 1", {{5, 3}, {2, 0}}}};
  for (const TokenCase& c : cases) EXPECT_EQ(shown_source_line(c.line, c.language, keyword_class), c.runs) << c.line;
}

// The quotes and comments of inline assembly as the compiler reads them: the assembler's quoted
// characters and strings are strings, AF' is part of the line, the ";" comment and a BASIC
// comment after the instruction are comments.
TEST(ShownSourceLine, InlineAssemblyQuotesAndCommentsAsTheCompilerReadsThem) {
  const TokenCase cases[] = {
      TokenCase{kBas, "ASM:TBL: DB 1,'A',2", {{14, 6}, {3, 2}, {2, 6}}},
      TokenCase{kBas, "ASM: LD A,';'", {{10, 6}, {3, 2}}},
      TokenCase{kBas, "ASM: LD A,'\"'", {{10, 6}, {3, 2}}},
      TokenCase{kBas, "ASM: EX AF,AF'", {{14, 6}}},
      TokenCase{kBas, "ASM: ex af,af' ' swap", {{15, 6}, {6, 1}}},
      TokenCase{kBas, "ASM: LD A,66 ' the letter B", {{13, 6}, {14, 1}}},
      TokenCase{kBas, "ASM: LD A,'x' ' it's x", {{10, 6}, {3, 2}, {1, 6}, {8, 1}}},
      TokenCase{kBas, "ASM: LD A,'s' ; it's an \"s", {{10, 6}, {3, 2}, {1, 6}, {12, 1}}},
      TokenCase{kBas, "ASM: DB \"it's\",0", {{8, 6}, {6, 2}, {2, 6}}},
      TokenCase{kBas, "\tasm:\tld a,h'41' // hex", {{12, 6}, {4, 2}, {1, 6}, {6, 1}}},
      TokenCase{kBas, "ASM: DB 1,'it''s'", {{10, 6}, {7, 2}}},
      TokenCase{kBas, "ASM: DB 'it''s' ' five", {{8, 6}, {7, 2}, {1, 6}, {6, 1}}},
      TokenCase{kBas, "ASM: LD A,''' ' the apostrophe", {{10, 6}, {3, 2}, {1, 6}, {16, 1}}},
      TokenCase{kBas, "there: ASM: LD A,'L'", {{17, 6}, {3, 2}}},
      TokenCase{kBas, "there:\tASM: LD A,'L'", {{17, 6}, {3, 2}}},
      // Lines the compiler refuses: the open quote runs to the end, the comment is one.
      TokenCase{kBas, "ASM: DB 1,'A", {{10, 6}, {2, 2}}},
      TokenCase{kBas, "ASM: DB \"abc", {{8, 6}, {4, 2}}},
      TokenCase{kBas, "ASM: DB 1,2, // more", {{13, 6}, {7, 1}}},
      // A line label before a word that is no "ASM:" leaves the line BASIC.
      TokenCase{kBas, "there: print 'x'", {{7, 0}, {5, 3}, {1, 0}, {3, 1}}},
  };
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
