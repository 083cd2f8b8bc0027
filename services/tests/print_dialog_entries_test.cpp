// How the Print dialog reads a typed answer, and which fonts it offers.
#include <gtest/gtest.h>

#include "services/print_dialog_entries.h"
#include "services/warning_line.h"

namespace corvanta {
namespace {

// Checks, without opening a window, how typed print entries are read against their rules, which
// font names are offered, and how a line number is taken from a warning. Each AnswerCase pairs a
// typed text with the expected kind and value, and the parameterised test runs once per row. The
// value is compared only for accepted answers, so the zeros in the other rows carry no meaning.
struct AnswerCase {
  const char* answer;
  EntryAnswer::Kind kind;
  int32_t value;
};

class CopiesAnswerTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(CopiesAnswerTest, OnlyPlainNumbersInRangeAreTaken) {
  const AnswerCase& c = GetParam();
  const EntryAnswer read = read_entry_answer(QString::fromLatin1(c.answer), print_entry_rule(PrintEntry::copies));
  EXPECT_EQ(read.kind, c.kind);
  if (c.kind == EntryAnswer::accepted) {
    EXPECT_EQ(read.value, c.value);
  }
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. "07", "+7" and "7e0" are numbers
// too, but not in plain form, so they are ignored. 10 is still taken, 11 is not.
INSTANTIATE_TEST_SUITE_P(
    Answers, CopiesAnswerTest,
    testing::Values(AnswerCase{"7", EntryAnswer::accepted, 7}, AnswerCase{"07", EntryAnswer::ignored, 0},
                    AnswerCase{"7 ", EntryAnswer::ignored, 0}, AnswerCase{" 7", EntryAnswer::ignored, 0},
                    AnswerCase{"+7", EntryAnswer::ignored, 0}, AnswerCase{"7e0", EntryAnswer::ignored, 0},
                    AnswerCase{"seven", EntryAnswer::ignored, 0}, AnswerCase{"", EntryAnswer::ignored, 0},
                    AnswerCase{"11", EntryAnswer::out_of_range, 0}, AnswerCase{"-1", EntryAnswer::out_of_range, 0},
                    AnswerCase{"2.5", EntryAnswer::accepted, 2}, AnswerCase{"3.5", EntryAnswer::accepted, 4},
                    AnswerCase{"10", EntryAnswer::accepted, 10}));

TEST(PrintEntryRules, LastPageTakesZeroForAll) {
  const PrintEntryRule& rule = print_entry_rule(PrintEntry::last_page);
  EXPECT_EQ(read_entry_answer(QStringLiteral("0"), rule).kind, EntryAnswer::accepted);
  EXPECT_EQ(read_entry_answer(QStringLiteral("101"), rule).kind, EntryAnswer::out_of_range);
}

// Sorting by code puts capitals before small letters, so "Lucida Console" comes before "b".
TEST(PrintingFonts, LeaveOutVerticalAndEmptyNamesAndSortByCode) {
  EXPECT_EQ(printing_font_names({"courier", "@Mincho", "", "Lucida Console", "Arial", "b"}),
            QStringList({"Arial", "Lucida Console", "b", "courier"}));
}

// The text must begin with exactly "Line " and digits; anything else gives nullopt, not 0.
TEST(WarningLines, LeadToTheirNumber) {
  EXPECT_EQ(warning_line_number(QStringLiteral("Line 12: x")), 12);
  EXPECT_EQ(warning_line_number(QStringLiteral("Line 7")), 7);
  EXPECT_EQ(warning_line_number(QStringLiteral("Line x: 12")), std::nullopt);
  EXPECT_EQ(warning_line_number(QStringLiteral(" Line 12: x")), std::nullopt);
  EXPECT_EQ(warning_line_number(QStringLiteral("line 12: x")), std::nullopt);
  EXPECT_EQ(warning_line_number(QString()), std::nullopt);
}

}  // namespace
}  // namespace corvanta
