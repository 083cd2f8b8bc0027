// The contrast of two colours and a text colour moved until it reads.
#include "foundation/text_contrast.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

struct ContrastCase {
  const char* what;
  uint32_t colour, against;
};

class ReadableOn : public ::testing::TestWithParam<ContrastCase> {};

// Whatever the colours, the result reads against the other at 4.5:1 or better; a colour that
// already reads well is kept.
TEST_P(ReadableOn, ReachesTheMinimum) {
  const ContrastCase& c = GetParam();
  const uint32_t shown = readable_on(c.colour, c.against);
  EXPECT_GE(contrast_ratio(shown, c.against), readable_contrast) << c.what;
  if (contrast_ratio(c.colour, c.against) >= readable_contrast) {
    EXPECT_EQ(shown, c.colour) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Colours, ReadableOn,
                         ::testing::Values(ContrastCase{"dark maroon mark under black text", 0x4C1470, 0x000000},
                                           ContrastCase{"dark red mark under black text", 0x800000, 0x000000},
                                           ContrastCase{"light pink mark under black text", 0xFFC0C0, 0x000000},
                                           ContrastCase{"light yellow mark under white text", 0xFFFFC0, 0xFFFFFF},
                                           ContrastCase{"mid grey on mid grey", 0x808080, 0x777777},
                                           ContrastCase{"near-black caption on dark grey", 0x000000, 0x3A3A3A},
                                           ContrastCase{"the worst grey for both ends", 0x767676, 0x767676}));

TEST(ContrastRatio, RunsFromOneToTwentyOneWhateverTheOrder) {
  EXPECT_DOUBLE_EQ(contrast_ratio(0x000000, 0x000000), 1.0);
  EXPECT_NEAR(contrast_ratio(0x000000, 0xFFFFFF), 21.0, 1e-9);
  EXPECT_DOUBLE_EQ(contrast_ratio(0x3A3A3A, 0x000000), contrast_ratio(0x000000, 0x3A3A3A));
  // Black on the "Mono Dark" window background: the unreadable check box captions.
  EXPECT_NEAR(contrast_ratio(0x000000, 0x3A3A3A), 1.85, 0.01);
}

struct OutlineCase {
  const char* what;
  uint32_t colour, around, face;
  bool one_colour;  // whether one colour serves both sides
};

class OutlineBetween : public ::testing::TestWithParam<OutlineCase> {};

// Each ring stands 3:1 from its side, over every shade of the face; one colour serves both where
// the two sides allow it, and a colour that already stands out is kept.
TEST_P(OutlineBetween, StandsOutOnBothSides) {
  const OutlineCase& c = GetParam();
  const uint32_t shades[] = {c.face, c.face ^ 0x080808};
  const OutlineColours rings = outline_between(c.colour, std::span(&c.around, 1), shades, 3.0);
  EXPECT_GE(contrast_ratio(rings.outer, c.around), 3.0) << c.what;
  for (uint32_t shade : shades) EXPECT_GE(contrast_ratio(rings.inner, shade), 3.0) << c.what;
  EXPECT_EQ(rings.outer == rings.inner, c.one_colour) << c.what;
  if (c.one_colour && contrast_ratio(c.colour, c.around) >= 3.2 && contrast_ratio(c.colour, c.face) >= 3.2) {
    EXPECT_EQ(rings.outer, c.colour) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Colours, OutlineBetween,
    ::testing::Values(OutlineCase{"blue on white, white inside", 0x2060A0, 0xFFFFFF, 0xFFFFFF, true},
                      OutlineCase{"highlight on a light green window, white face", 0x308CC6, 0xD7E6CA, 0xFFFFFF, true},
                      OutlineCase{"highlight on a dark grey window, black field", 0x308CC6, 0x3A3A3A, 0x000000, true},
                      OutlineCase{"dark brown field on a peach panel", 0x8DC0E0, 0xFEC78E, 0x8B513F, true},
                      OutlineCase{"black face on a mid grey window", 0x308CC6, 0x808080, 0x000000, true},
                      OutlineCase{"near-black face on a light grey window", 0x308CC6, 0xB0B0B0, 0x202020, false}));

// A caption on a button's gradient, which the style paints lighter than the palette's button
// colour: it reads on every shade, and one that already does is kept.
TEST(ReadableOnAll, ReadsOnEveryShadeOfAGradient) {
  const uint32_t gradient[] = {0xB446B7, 0xE27CE5, 0xE98DEC, 0xC66DC9};
  const uint32_t caption = readable_on_all(0xFDFAFD, gradient);
  for (uint32_t shade : gradient) EXPECT_GE(contrast_ratio(caption, shade), readable_contrast);
  EXPECT_EQ(readable_on_all(0x000000, gradient), 0x000000u);
}

// A text box's dark face beside the light arrows of its drop-down button, and a grey bevel no
// colour between them can also clear: the bevel, which takes the least of the outline, is let go
// and the ring clears the two that take the most. On the outer side, a window's colour beside a
// menu bar's darker bottom line.
TEST(OutlineBetween, ClearsTheColoursThatTakeTheMostFirst) {
  const uint32_t inside[] = {0x202020, 0xFFFFFF, 0xB0B0B0};
  const uint32_t around[] = {0xD7E6CA, 0xA8B4A0};
  const OutlineColours rings = outline_between(0x308CC6, around, inside, 3.0);
  EXPECT_GE(contrast_ratio(rings.inner, inside[0]), 3.0);
  EXPECT_GE(contrast_ratio(rings.inner, inside[1]), 3.0);
  for (uint32_t colour : around) EXPECT_GE(contrast_ratio(rings.outer, colour), 3.0);
  // Each alone is cleared too.
  for (uint32_t face : inside)
    EXPECT_GE(contrast_ratio(outline_between(0x308CC6, around, {&face, 1}, 3.0).inner, face), 3.0);
}

}  // namespace
}  // namespace corvanta
