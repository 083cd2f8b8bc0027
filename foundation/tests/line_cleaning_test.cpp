// Source lines cleaned for the assembler and the BASIC tools: tabs, trailing blanks, comments.
#include "foundation/line_cleaning.h"

#include <gtest/gtest.h>

#include <string>

namespace corvanta {
namespace {

struct CleanCase {
  std::string text;
  std::string expected;
};

TEST(CleanLine, TabsBecomeBlanksAndTrailingBlanksGo) {
  const CleanCase cases[] = {
      {"", ""},
      {"   ", ""},
      {"\t\t", ""},
      {"\tPRINT\tA  ", " PRINT A"},
      {"  x = 1", "  x = 1"},                             // leading blanks are the caller's
      {"PRINT \"a;b\" ' note ", "PRINT \"a;b\" ' note"},  // comments are the caller's
      {"A = 1 ; not a comment here", "A = 1 ; not a comment here"},
  };
  for (const auto& c : cases) EXPECT_EQ(clean_line(c.text), c.expected) << '"' << c.text << '"';
}

TEST(CleanAssemblerLine, CommentRemovedOutsideQuotesAndCharacterLiterals) {
  const CleanCase cases[] = {
      {"", ""},
      {"; whole line comment", ""},
      {"   ;indented comment", ""},
      {"\t\t", ""},
      {"\tLD\tA,B\t; copy", " LD A,B"},
      {"LABEL: NOP;x", "LABEL: NOP"},
      {"  LD A,';'  ; semicolon", "  LD A,';'"},
      {"  LD A,\";\" ; semicolon", "  LD A,\";\""},
      {"  DB \"a;b\",';' ; two", "  DB \"a;b\",';'"},
      {"  DB 'it;s' ;x", "  DB 'it;s'"},
      {"  DB \"don't;\" ;x", "  DB \"don't;\""},  // an apostrophe inside double quotes
      {"  DB '\"',';' ;x", "  DB '\"',';'"},      // a double quote inside apostrophes
      {"  DB \"\",\";\" ;x", "  DB \"\",\";\""},  // an empty text then a literal
      {"  LD A,''' ; apostrophe", "  LD A,'''"},
      {"  LD A,\"\"\" ; double quote", "  LD A,\"\"\""},
      {"  LD A,A';' ; prefixed", "  LD A,A';'"},
      {"  EX AF,AF' ; swap", "  EX AF,AF'"},
      {"  ex af,af'; swap", "  ex af,af'"},
      {"  EX AF,AF' ; it's", "  EX AF,AF'"},
      {"  LD A,'a ; open quote runs to the end", "  LD A,'a ; open quote runs to the end"},
      {"  LD A,1   ", "  LD A,1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(clean_assembler_line(c.text), c.expected) << '"' << c.text << '"';
  }
}

// A TAB between quotes is a character of the text; the TABs around the fields still part them.
TEST(CleanAssemblerLine, TabsInsideQuotesStay) {
  const CleanCase cases[] = {
      {"\tDB\t\"a\tb\",'\t'\t; tabs", " DB \"a\tb\",'\t'"},
      {"\tDB\t\"\t\"\t", " DB \"\t\""},
      {"\tEX\tAF,AF'\t;\tswap", " EX AF,AF'"},
      {"\tLD\tA,'\ta", " LD A,' a"},  // an open quote holds no string
  };
  for (const auto& c : cases) {
    EXPECT_EQ(clean_assembler_line(c.text), c.expected) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace corvanta
