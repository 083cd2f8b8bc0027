// The find panel's colours: taken from the colour theme, but set apart from the editor's
// background when the theme's panel colour would melt into it.
#pragma once

#include <QRgb>
#include <array>

#include "services/color_operations.h"

namespace corvanta {

struct FindPanelColors {
  QRgb back;
  QRgb fore;
};

// Background and text of the panel and its title for the theme's 17 colours and the BASIC
// editors' background ("EC ColorBack").
FindPanelColors find_panel_colors(const std::array<QRgb, 17>& theme, QRgb editor_back);

}  // namespace corvanta
