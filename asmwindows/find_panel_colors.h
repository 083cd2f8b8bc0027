// The find panel's colours: taken from the colour theme, but set apart from the editor's
// background when the theme's panel colour would melt into it.
#pragma once

#include <QRgb>
#include <array>
#include <cstdint>

namespace corvanta {

// Euclidean distance over red, green and blue, halves to even.
int32_t color_distance(QRgb a, QRgb b);
// Each channel times (1 + percent / 100), halves to even, within 0..255.
QRgb color_scale(QRgb color, double percent);
// A text colour closer than 51 to its background becomes black or white, whichever is
// farther from the background.
QRgb ensure_contrast(QRgb background, QRgb text);

struct FindPanelColors {
  QRgb back;
  QRgb fore;
};

// Background and text of the panel and its title for the theme's 17 colours and the BASIC
// editors' background ("EC ColorBack").
FindPanelColors find_panel_colors(const std::array<QRgb, 17>& theme, QRgb editor_back);

}  // namespace corvanta
