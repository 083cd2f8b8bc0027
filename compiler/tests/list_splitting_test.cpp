// Lists cut at the separators outside quotes and parentheses: a call's arguments and a quoted
// text stay within one piece, and empty pieces are kept for the statement to refuse. The ")"
// that closes a "(" is found past the parentheses nested inside it.
#include <gtest/gtest.h>

#include "basic_program_fixture.h"
#include "compiler_core/name_rules.h"

namespace corvanta::testing {
namespace {

struct ListCase {
  // Becomes the test's name through case_name, so it must be unique within the suite and hold only
  // letters, digits and underscores.
  const char* name;
  std::string text;
  // Matched as a whole string: with ", " the text "1,2" stays one piece because no space follows
  // the comma.
  std::string separator;
  // Never empty: even an empty text gives one empty piece, and a separator at the end adds
  // another, so "1, , 2, " gives four.
  std::vector<std::string> pieces;
};

class SplitOutsideNesting : public ::testing::TestWithParam<ListCase> {};

TEST_P(SplitOutsideNesting, CutsOnlyAtTheOuterSeparators) {
  EXPECT_EQ(split_outside_nesting(GetParam().text, GetParam().separator), GetParam().pieces);
}

// A stray ")" must not stop later cuts, so "1), 2" still splits, while an unclosed "(" keeps all
// that follows it in one piece.
INSTANTIATE_TEST_SUITE_P(
    Lists, SplitOutsideNesting,
    ::testing::Values(
        ListCase{"calls_keep_their_arguments", "1, InStr(s, 66), 5 To 7", ", ", {"1", "InStr(s, 66)", "5 To 7"}},
        ListCase{"nested_calls", "f(g(1, 2), 3), (4, 5)", ", ", {"f(g(1, 2), 3)", "(4, 5)"}},
        ListCase{"quoted_separator", "\"a, b\", c", ", ", {"\"a, b\"", "c"}},
        ListCase{"quoted_parenthesis_opens_nothing", "\"(\", x", ", ", {"\"(\"", "x"}},
        ListCase{"stray_closing_parenthesis", "1), 2", ", ", {"1)", "2"}},
        ListCase{"unclosed_parenthesis_holds_the_rest", "f(1, 2", ", ", {"f(1, 2"}},
        ListCase{"empty_pieces_kept", "1, , 2, ", ", ", {"1", "", "2", ""}},
        ListCase{"only_the_whole_separator_cuts", "1,2", ", ", {"1,2"}}, ListCase{"empty_text", "", ", ", {""}},
        ListCase{"other_separator", "a; (b; c); d", "; ", {"a", "(b; c)", "d"}}),
    case_name<ListCase>);

struct ClosingCase {
  const char* name;
  std::string text;
  // Zero-based index of the "(" to match; parentheses before it play no part, so an unclosed one
  // at 0 does not disturb a search from 9.
  size_t open;
  // Index of the matching ")", or npos when the text ends first.
  size_t close;
};

class ClosingParenthesis : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(ClosingParenthesis, SkipsTheNestedPairs) {
  EXPECT_EQ(closing_parenthesis(GetParam().text, GetParam().open), GetParam().close);
}

// In "f(g(1), (2)) + 3" the depth from index 1 runs 1, 2 at 3, 1 at 5, 2 at 8, 1 at 10 and 0 at
// 11, the answer.
INSTANTIATE_TEST_SUITE_P(Calls, ClosingParenthesis,
                         ::testing::Values(ClosingCase{"plain", "f(1)", 1, 3},
                                           ClosingCase{"nested", "f(g(1), (2)) + 3", 1, 11},
                                           ClosingCase{"inner_pair", "f(g(1), 2)", 3, 5},
                                           ClosingCase{"text_before_is_not_counted", "(a(b) + c(d)", 9, 11},
                                           ClosingCase{"unclosed", "f(g(1), 2", 1, std::string::npos},
                                           ClosingCase{"closed_only_inside", "f((1)", 1, std::string::npos},
                                           ClosingCase{"quoted_parenthesis_counts_for_nothing", "f(\")\", 1)", 1, 8}),
                         case_name<ClosingCase>);

}  // namespace
}  // namespace corvanta::testing
