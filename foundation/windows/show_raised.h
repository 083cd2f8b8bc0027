// How a modeless window is brought up from a menu: shown, raised above the others and made the
// active one, whether it was just created or already open.
#pragma once

#include <QWidget>

namespace corvanta {

inline void show_raised(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace corvanta
