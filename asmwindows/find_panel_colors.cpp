/*
 * Tries theme colour 1, then colour 0 if the first lies within 50 of the editor's background; if
 * both do, it returns to colour 1 with a shift of 15.
 */
#include "find_panel_colors.h"

namespace corvanta {

FindPanelColors find_panel_colors(const std::array<QRgb, 17>& theme, QRgb editor_back) {
  // A background at least 200 away from white gives a positive shift, a lighter one a negative
  // shift.
  const int sign = color_distance(editor_back, qRgb(255, 255, 255)) >= 200 ? 1 : -1;
  QRgb back = theme[1];
  QRgb fore = theme[2];
  int shift = 0;
  if (color_distance(theme[1], editor_back) <= 50) {
    back = theme[0];
    fore = ensure_contrast(back, theme[2]);
    if (color_distance(theme[0], editor_back) <= 50) {
      back = theme[1];
      fore = theme[2];
      shift = 15;
    }
  }
  return {color_scale(back, shift * sign), color_scale(fore, shift * sign)};
}

}  // namespace corvanta
