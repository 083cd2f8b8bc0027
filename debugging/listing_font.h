// The fixed-pitch font of the listing and log rows.
#pragma once

#include <QFont>

namespace corvanta {

inline QFont listing_font() {
  QFont font(QStringLiteral("Lucida Console"));
  font.setStyleHint(QFont::Monospace);
  font.setPointSize(9);
  return font;
}

}  // namespace corvanta
