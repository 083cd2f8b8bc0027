#include <gtest/gtest.h>

#include "find_panel_colors.h"

namespace corvanta {
namespace {

TEST(FindPanelColorsTest, ColourArithmetic) {
  EXPECT_EQ(color_distance(qRgb(0, 0, 0), qRgb(255, 255, 255)), 442);
  EXPECT_EQ(color_distance(qRgb(10, 20, 30), qRgb(13, 24, 30)), 5);
  EXPECT_EQ(color_scale(qRgb(100, 200, 5), 15), qRgb(115, 230, 6));
  EXPECT_EQ(color_scale(qRgb(100, 250, 5), 15), qRgb(115, 255, 6));
  EXPECT_EQ(color_scale(qRgb(100, 200, 5), -100), qRgb(0, 0, 0));
  EXPECT_EQ(ensure_contrast(qRgb(255, 255, 255), qRgb(0, 0, 0)), qRgb(0, 0, 0));
  EXPECT_EQ(ensure_contrast(qRgb(250, 250, 250), qRgb(240, 240, 240)), qRgb(0, 0, 0));
  EXPECT_EQ(ensure_contrast(qRgb(10, 10, 10), qRgb(30, 30, 30)), qRgb(60, 60, 60));
}

TEST(FindPanelColorsTest, PanelStandsApartFromTheEditor) {
  std::array<QRgb, 17> theme{};
  theme[0] = qRgb(255, 255, 255);
  theme[1] = qRgb(240, 240, 240);
  theme[2] = qRgb(0, 0, 0);
  struct Case {
    QRgb editor_back;
    FindPanelColors expected;
  };
  const Case cases[] = {
      {qRgb(0, 0, 64), {qRgb(240, 240, 240), qRgb(0, 0, 0)}},        // far apart: the theme's
      {qRgb(200, 240, 240), {qRgb(255, 255, 255), qRgb(0, 0, 0)}},   // slot 1 too close: slot 0
      {qRgb(245, 245, 245), {qRgb(204, 204, 204), qRgb(0, 0, 0)}}};  // both close: 15 % darker
  for (const Case& c : cases) {
    const FindPanelColors got = find_panel_colors(theme, c.editor_back);
    EXPECT_EQ(got.back, c.expected.back) << std::hex << c.editor_back;
    EXPECT_EQ(got.fore, c.expected.fore) << std::hex << c.editor_back;
  }
}

}  // namespace
}  // namespace corvanta
