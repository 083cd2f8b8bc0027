// The find panel's colours stand apart from the editor's background on every scheme.
#include <gtest/gtest.h>

#include "asmwindows/find_panel_colors.h"

namespace corvanta {
namespace {

TEST(FindPanelColorsTest, PanelStandsApartFromTheEditor) {
  std::array<QRgb, 17> theme{};
  theme[0] = qRgb(255, 255, 255);
  theme[1] = qRgb(240, 240, 240);
  theme[2] = qRgb(0, 0, 0);
  struct Case {
    QRgb editor_back;
    FindPanelColors expected;
  };
  const Case cases[] = {{qRgb(0, 0, 64), {qRgb(240, 240, 240), qRgb(0, 0, 0)}},        // far apart: the theme's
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
