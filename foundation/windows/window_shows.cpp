/*
 * A filter on the application object sees Show events before their widgets do and passes the user
 * windows among them to a callback.
 */
#include "window_shows.h"

#include <QApplication>
#include <QEvent>

namespace corvanta {

namespace {

class WindowShowWatcher : public QObject {
 public:
  WindowShowWatcher(std::function<void(QWidget*)> shown, QObject* parent) : QObject(parent), shown_(std::move(shown)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (is_user_window(window)) shown_(window);
    // The event is not consumed, so the window's own show handler still runs, after the callback.
    return false;
  }

 private:
  std::function<void(QWidget*)> shown_;
};

}  // namespace

bool is_user_window(const QWidget* widget) {
  const Qt::WindowType type = widget->windowType();
  // Child widgets get Show events too; isWindow drops them.
  return widget->isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

void watch_window_shows(std::function<void(QWidget*)> shown) {
  // The QApplication must already exist; it owns the watcher, and a further call adds another.
  qApp->installEventFilter(new WindowShowWatcher(std::move(shown), qApp));
}

}  // namespace corvanta
