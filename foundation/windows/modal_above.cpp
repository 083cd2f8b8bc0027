#include "modal_above.h"

#include <QApplication>
#include <QWindow>
#include <algorithm>

#include "window_shows.h"

namespace corvanta {

namespace {

// Whether a shown window other than `except` is kept on top.
bool on_top_window_showing(const QWidget* except) {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [except](const QWidget* window) {
    return window != except && window->isVisible() && is_user_window(window) &&
           window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  });
}

// setWindowFlag would re-create a shown window and hide it; the widget's flags and its native
// window's are both set in place instead.
void keep_above_while_shown(QWidget* window) {
  if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return;
  window->overrideWindowFlags(window->windowFlags() | Qt::WindowStaysOnTopHint);
  if (QWindow* handle = window->windowHandle()) handle->setFlag(Qt::WindowStaysOnTopHint, true);
}

}  // namespace

// The hint is set as the window shows, before it is mapped, so the window manager stacks it by
// that hint from the start.
void keep_modal_dialogs_above() {
  static bool watching = false;
  if (watching) return;
  watching = true;
  watch_window_shows([](QWidget* window) {
    if (window->isModal() && on_top_window_showing(window)) keep_above_while_shown(window);
  });
}

}  // namespace corvanta
