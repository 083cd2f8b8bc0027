// Whether the control that has the focus shows it: its picture with the focus differs from its
// picture once the focus has left it. The focus comes back to it afterwards.
#pragma once

#include <QImage>
#include <QWidget>

namespace corvanta {

inline bool shows_its_focus(QWidget* control) {
  if (!control->hasFocus()) return false;
  const QImage focused = control->grab().toImage();
  control->clearFocus();
  const QImage left = control->grab().toImage();
  control->setFocus(Qt::OtherFocusReason);
  return focused != left;
}

}  // namespace corvanta
