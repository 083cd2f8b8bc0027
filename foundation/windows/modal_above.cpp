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
// window's are both set in place instead. A dialog that blocks the whole program is made
// transient for none of its windows, which the window system reads as transient for all of
// them: clicking a blocked window kept on top then no longer raises it over the dialog. A
// dialog that blocks only its owner keeps it, as that is what it blocks.
void keep_above_while_shown(QWidget* window) {
  window->overrideWindowFlags(window->windowFlags() | Qt::WindowStaysOnTopHint);
  QWindow* handle = window->windowHandle();
  if (!handle) return;
  handle->setFlag(Qt::WindowStaysOnTopHint, true);
  if (window->windowModality() == Qt::ApplicationModal) handle->setTransientParent(nullptr);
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
