// What Definition searches for, by the kind the source index gives a name.
#include "basicwindows/definition_search.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

SourceExplorerIndex index_of(const char* program) {
  return build_source_explorer(program, [](const QString& name) -> std::optional<QString> {
    if (name == "lib.bas") return QString("Dim shared As Byte\r\n");
    return std::nullopt;
  });
}

// Each case: a program, the word at the caret and the texts searched for, in order.
TEST(DefinitionPatterns, FollowTheKindTheIndexGivesTheName) {
  const struct {
    const char* program;
    const char* word;
    QStringList expected;
  } cases[] = {
      {"Dim a, b As Byte", "B", {"Dim B As ", "Dim B(", "Dim B,", ", B"}},
      {"Dim buf(8) As Byte", "buf", {"Dim buf As ", "Dim buf(", "Dim buf,", ", buf"}},
      {"Proc p(n As Word)\r\nEnd Proc", "n", {"n As "}},
      {"Const MAX = 10\r\nSymbol LED = PORTB.0", "MAX", {"Const MAX ="}},
      {"Const MAX = 10\r\nSymbol LED = PORTB.0", "led", {"Symbol led ="}},
      {"End\r\nshow:\r\nReturn", "show", {"show:", "Sub show"}},
      {"Proc blink(n As Byte)\r\nEnd Proc", "blink", {"Proc blink("}},
      {"Function twice(n As Byte) As Byte\r\nEnd Function", "twice", {"Function twice("}},
      // names of included files and words the index does not know try every form
      {"Include \"lib.bas\"",
       "shared",
       {"shared:", "Sub shared", "Proc shared(", "Function shared(", "Symbol shared =", "Const shared =", "Dim shared",
        "shared As "}},
      {"", "", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(definition_patterns(index_of(c.program), c.word), c.expected) << c.program << " / " << c.word;
  }
}

}  // namespace
}  // namespace corvanta
