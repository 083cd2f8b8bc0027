// How a modeless window is brought up from a menu: shown, raised above the others and made the
// active one, whether it was just created, already open or minimised (a maximised one stays so).
#pragma once

#include <QWidget>

namespace corvanta {

inline void show_raised(QWidget* window) {
  if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace corvanta
