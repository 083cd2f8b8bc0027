// The editors' keyword table: words in any ASCII case, later keywords replacing earlier ones, and
// every keyword still found after the table has grown.
#include "foundation/editor/keyword_table.h"

#include <gtest/gtest.h>

#include <string>

namespace corvanta {
namespace {

// Looks words up in tables filled by add and checks the keyword that find returns, or null when
// there is none. The keys are added in lower case and the spelling to show is kept beside them, so
// the case of the searched word does not affect the result. Other tests cover a repeated key,
// growth to a thousand entries and clearing.
TEST(KeywordTableTest, FindsAWordInAnyAsciiCase) {
  KeywordTable table;
  table.add("print", "Print", 0);
  table.add("#define", "#define", 1);
  table.add("größe", "Größe", 2);
  struct Case {
    const char* word;
    const char* spelling;  // null: no keyword
  };
  // Only ASCII letters fold: "GRößE" matches because its ö and ß are already those of the key,
  // while "GRÖSSE" has a capital Ö and SS for ß. "prin" and "printx" rule out prefix matches.
  for (const Case& c : {Case{"print", "Print"}, Case{"PRINT", "Print"}, Case{"pRiNt", "Print"},
                        Case{"#DEFINE", "#define"}, Case{"größe", "Größe"}, Case{"GRößE", "Größe"},
                        Case{"prin", nullptr}, Case{"printx", nullptr}, Case{"", nullptr}, Case{"GRÖSSE", nullptr}}) {
    const KeywordTable::Keyword* found = table.find(c.word);
    if (!c.spelling) {
      EXPECT_EQ(found, nullptr) << c.word;
      continue;
    }
    ASSERT_NE(found, nullptr) << c.word;
    EXPECT_EQ(found->spelling, c.spelling) << c.word;
  }
}

TEST(KeywordTableTest, ALaterKeywordReplacesTheEarlierOne) {
  KeywordTable table;
  table.add("dim", "Dim", 0);
  table.add("dim", "DIM", 3);
  ASSERT_NE(table.find("Dim"), nullptr);
  EXPECT_EQ(table.find("Dim")->spelling, "DIM");
  EXPECT_EQ(table.find("Dim")->keyword_class, 3);
  EXPECT_EQ(table.size(), 1u);
}

TEST(KeywordTableTest, EveryKeywordIsFoundAsTheTableGrowsAndAfterAClear) {
  KeywordTable table;
  EXPECT_EQ(table.find("ld"), nullptr);
  for (int i = 0; i < 1000; ++i) table.add("k" + std::to_string(i), "K" + std::to_string(i), i % 4);
  EXPECT_EQ(table.size(), 1000u);
  for (int i = 0; i < 1000; ++i) {
    const KeywordTable::Keyword* found = table.find("K" + std::to_string(i));
    // Stops the test on null, since the next check reads through the pointer.
    ASSERT_NE(found, nullptr) << i;
    EXPECT_EQ(found->keyword_class, i % 4);
  }
  EXPECT_EQ(table.find("k1000"), nullptr);
  table.clear();
  EXPECT_EQ(table.find("k1"), nullptr);
  EXPECT_EQ(table.size(), 0u);
}

}  // namespace
}  // namespace corvanta
