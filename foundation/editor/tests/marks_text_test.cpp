// Bookmarks and breakpoints as the marks line of a saved source, split off and back.
#include <gtest/gtest.h>

#include "foundation/editor/marks_text.h"

namespace corvanta {
namespace {

TEST(MarksTextTest, LineListsStartWithAComma) {
  EXPECT_EQ(mark_lines_text({}), "");
  EXPECT_EQ(mark_lines_text({3}), ",3");
  EXPECT_EQ(mark_lines_text({3, 7, 12}), ",3,7,12");
}

TEST(MarksTextTest, StateRoundTripsAndSkipsBadFields) {
  const EditorMarks marks{{1, 5}, {9}};
  EXPECT_EQ(parse_marks_state(marks_state_text(marks)), marks);
  EXPECT_EQ(parse_marks_state("bookmarks=4,x,0,-2,4,2;breakpoints=;other=3"), (EditorMarks{{2, 4}, {}}));
  EXPECT_EQ(parse_marks_state("garbage"), EditorMarks{});
}

struct SplitCase {
  const char* text;
  const char* kept;
  bool has_marks;
};

class SplitMarksLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitMarksLineTest, TakesOnlyALastMarksLine) {
  const SplitCase& c = GetParam();
  const SourceWithMarks result = split_marks_line(QString::fromUtf8(c.text));
  EXPECT_EQ(result.text.toStdString(), c.kept);
  EXPECT_EQ(result.marks.has_value(), c.has_marks);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SplitMarksLineTest,
    ::testing::Values(
        SplitCase{"nop\r\nret", "nop\r\nret", false},
        SplitCase{"nop\r\n'quillmoor_bookmarks_and_breakpoints_info:bookmarks=1;breakpoints=", "nop", true},
        // The text after other text on the last line is the user's: taken for
        // marks, the line was lost at the next save.
        SplitCase{"nop\n;x 'quillmoor_bookmarks_and_breakpoints_info:",
                  "nop\n;x 'quillmoor_bookmarks_and_breakpoints_info:", false},
        SplitCase{" 'quillmoor_bookmarks_and_breakpoints_info:", " 'quillmoor_bookmarks_and_breakpoints_info:", false},
        SplitCase{"'quillmoor_bookmarks_and_breakpoints_info:\r\nnop",
                  "'quillmoor_bookmarks_and_breakpoints_info:\r\nnop", false},
        SplitCase{"'quillmoor_bookmarks_and_breakpoints_info:", "", true},
        // Lines that end in CR alone end before the marks line too: the whole
        // source was taken for the marks line's and shown empty.
        SplitCase{"nop\rret\r'quillmoor_bookmarks_and_breakpoints_info:bookmarks=1", "nop\rret", true},
        SplitCase{"nop\r\r'quillmoor_bookmarks_and_breakpoints_info:", "nop\r", true},
        SplitCase{"nop\r'quillmoor_bookmarks_and_breakpoints_info:\rret",
                  "nop\r'quillmoor_bookmarks_and_breakpoints_info:\rret", false},
        // A line end after the marks line ends it, as the assembler reads it: the editors
        // showed it as source and wrote a second marks line after it, which did not assemble.
        SplitCase{"nop\r\n'quillmoor_bookmarks_and_breakpoints_info:bookmarks=1\r\n", "nop", true},
        SplitCase{"nop\n'quillmoor_bookmarks_and_breakpoints_info:bookmarks=1\n", "nop", true},
        SplitCase{"nop\r'quillmoor_bookmarks_and_breakpoints_info:bookmarks=1\r", "nop", true},
        // An outside editor that adds a blank line: the marks line is the last line that is not
        // empty. It was shown as source, and handed to the outside assembler.
        SplitCase{"nop\r\n'quillmoor_bookmarks_and_breakpoints_info:\r\n\r\n", "nop", true},
        SplitCase{"nop\n'quillmoor_bookmarks_and_breakpoints_info:bookmarks=1\n\n\n", "nop", true},
        SplitCase{"nop\r\r'quillmoor_bookmarks_and_breakpoints_info:\r\r", "nop\r", true},
        SplitCase{"\r\n\r\n", "\r\n\r\n", false},
        SplitCase{"'quillmoor_bookmarks_and_breakpoints_info:\r\n\r\nnop\r\n",
                  "'quillmoor_bookmarks_and_breakpoints_info:\r\n\r\nnop\r\n", false}));

TEST(SplitMarksLine, MarksBeforeLineEndsAreRead) {
  for (const char* after : {"\r\n", "\r\n\r\n\r\n"}) {
    const SourceWithMarks result = split_marks_line(
        QString("nop\r\nret\r\n'quillmoor_bookmarks_and_breakpoints_info:bookmarks=2;breakpoints=1,2") + after);
    ASSERT_TRUE(result.marks.has_value()) << after;
    EXPECT_EQ(*result.marks, (EditorMarks{{2}, {1, 2}}));
  }
}

TEST(MarksTextTest, AppendedLineSplitsBackToTheSameTextAndMarks) {
  const EditorMarks marks{{2}, {1, 3}};
  for (const char* text : {"", "nop", "nop\r\n", "a\r\nb\r\n\r\n"}) {
    const SourceWithMarks back = split_marks_line(append_marks_line(text, marks));
    EXPECT_EQ(back.text.toStdString(), text);
    ASSERT_TRUE(back.marks.has_value());
    EXPECT_EQ(*back.marks, marks);
  }
}

}  // namespace
}  // namespace corvanta
