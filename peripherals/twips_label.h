// A label button placed by its design geometry in twips, one text row high.
#pragma once

#include "foundation/windows/click_label.h"
#include "foundation/windows/scaling.h"

namespace corvanta {

inline ClickLabel* twips_label(const QString& text, const char* name, QWidget* parent, int left, int top, int width) {
  auto* l = new ClickLabel(text, parent);
  l->setObjectName(name);
  place_in_twips(l, left, top, width, 255);
  return l;
}

}  // namespace corvanta
