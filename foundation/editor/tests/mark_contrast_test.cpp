/*
 * Checks that readable_mark returns a background on which the given text reads, and that
 * contrast_ratio, which those checks rely on, gives the right values at both ends of its scale.
 */
#include "mark_contrast.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

struct MarkCase {
  const char* what;
  QRgb mark, text;
};

class ReadableMark : public ::testing::TestWithParam<MarkCase> {};

// Whatever the colours, the text reads on the mark at 4.5:1 or better; a mark that already
// reads well keeps its colour.
TEST_P(ReadableMark, TextReadsOnIt) {
  const MarkCase& c = GetParam();
  const QColor mark(c.mark), text(c.text);
  const QColor shown = readable_mark(mark, text);
  EXPECT_GE(contrast_ratio(shown, text), 4.5) << c.what;
  // Of the cases below only the light pink one, at about 13.6:1, starts out readable and reaches
  // this check.
  if (contrast_ratio(mark, text) >= 4.5) EXPECT_EQ(shown, mark) << c.what;
}

// Text 0x777777 gets about 4.48:1 on white but 4.69:1 on black, so the last case passes only if
// the mark is darkened.
INSTANTIATE_TEST_SUITE_P(Colours, ReadableMark,
                         ::testing::Values(MarkCase{"dark maroon under black text", 0x4C1470, 0x000000},
                                           MarkCase{"dark red under black text", 0x800000, 0x000000},
                                           MarkCase{"light pink under black text", 0xFFC0C0, 0x000000},
                                           MarkCase{"light yellow under white text", 0xFFFFC0, 0xFFFFFF},
                                           MarkCase{"mid grey under mid grey text", 0x808080, 0x777777}));

TEST(ContrastRatio, RunsFromOneToTwentyOne) {
  EXPECT_DOUBLE_EQ(contrast_ratio(Qt::black, Qt::black), 1.0);
  EXPECT_NEAR(contrast_ratio(Qt::black, Qt::white), 21.0, 1e-9);
}

}  // namespace
}  // namespace corvanta
