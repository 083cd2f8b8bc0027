// How a modeless window is brought up from a menu: shown, raised above the others and made the
// active one, whether it was just created, already open or minimised (a maximised one stays so);
// and how one is brought in front without taking the keys.
#pragma once

#include <QWidget>

namespace corvanta {

// Shown and raised as show_raised does, leaving the keys with the window that has them.
inline void show_in_front(QWidget* window) {
  if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
}

inline void show_raised(QWidget* window) {
  show_in_front(window);
  window->activateWindow();
}

}  // namespace corvanta
