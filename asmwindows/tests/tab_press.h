// A right press on a quick editor's tab as a user's arrives: posted to the window and delivered
// by the event loop, which still uses the label once the window's handlers have run.
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

#include "asmwindows/quick_editor.h"

namespace corvanta {

inline void right_press_tab(QuickEditor& form, int i) {
  QLabel* label = form.tablab_name[i - 1];
  const QPointF at = label->mapTo(&form, label->rect().center());
  QWindow* window = form.windowHandle();
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton;
    QCoreApplication::postEvent(
        window, new QMouseEvent(type, at, window->mapToGlobal(at), Qt::RightButton, held, Qt::NoModifier));
    QCoreApplication::processEvents();
  }
}

}  // namespace corvanta
