// Which compiler a condition goes to, and the internal form kinds 1 and 2 leave behind: And
// chains of comparisons stay as they are, Or chains become their negated comparisons joined by
// &&, and anything else (also two calls of user Functions) is left exactly as written.
#include <gtest/gtest.h>

#include "compiler/control_flow.h"

namespace corvanta {
namespace {

struct ConditionCase {
  const char* text;
  int32_t kind;
  const char* rewritten;
};

void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.text; }

class ConditionKinds : public ::testing::TestWithParam<ConditionCase> {
 protected:
  void SetUp() override {
    c_.functions.push_back({"f", "L0001", 3, {}});
    c_.functions.push_back({"g", "L0002", 3, {}});
  }
  MemoryCompilerHost host_;
  CompileContext c_{host_};
};

TEST_P(ConditionKinds, DecideTheCompiler) {
  std::string text = GetParam().text;
  EXPECT_EQ(classify_condition(c_, text), GetParam().kind);
  EXPECT_EQ(text, GetParam().rewritten);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ConditionKinds,
    ::testing::Values(ConditionCase{"a = 1 Then", 1, "a == 1 Then"},
                      ConditionCase{"a = 1 And b <> 2 Then x = 1 And y", 1, "a == 1 && b != 2 Then x = 1 And y"},
                      ConditionCase{"a = 1 Or b < 2 Or c >= 3 Then", 2, "a != 1 && b >= 2 && c < 3 Then"},
                      ConditionCase{"a <= b Or a > c", 2, "a > b && a <= c"},
                      ConditionCase{"a = 1 And b = 2 Or c = 3 Then", 0, "a = 1 And b = 2 Or c = 3 Then"},
                      ConditionCase{"a Mod 2 = 1 Then", 1, "a % 2 == 1 Then"},
                      ConditionCase{"a And 1 = 1 Then", 0, "a And 1 = 1 Then"},
                      ConditionCase{"a Xor b = 1 Then", 0, "a Xor b = 1 Then"},
                      ConditionCase{"Not a = 1 Then", 1, "! a == 1 Then"}, ConditionCase{"flag Then", 0, "flag Then"},
                      ConditionCase{"f(1) > 3 Then", 1, "f(1) > 3 Then"},
                      ConditionCase{"f(1) > g(2) Then", 0, "f(1) > g(2) Then"},
                      // parentheses around whole comparisons keep the chain, around part of one
                      // make it an expression; unpaired ones leave it to the message on them
                      ConditionCase{"(a = 1) And (b = 2) Then", 1, "(a == 1) && (b == 2) Then"},
                      ConditionCase{"(a = 1 Or b < 2) Then", 2, "(a != 1 && b >= 2) Then"},
                      ConditionCase{"Not (a = 1) Then", 0, "Not (a = 1) Then"},
                      ConditionCase{"a = (1 And b = 2) Then", 0, "a = (1 And b = 2) Then"},
                      ConditionCase{"(a = 1 Then", 1, "(a == 1 Then"}));

}  // namespace
}  // namespace corvanta
