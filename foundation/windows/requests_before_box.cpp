#include "requests_before_box.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QWindow>

#include "window_shows.h"

namespace corvanta {

namespace {

QWidget* widget_of(const QWindow* window) {
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (QWidget* widget : windows)
    if (widget->windowHandle() == window) return widget;
  return nullptr;
}

}  // namespace

RequestsBeforeBox::~RequestsBeforeBox() {
  for (const QPointer<QWidget>& window : closes_)
    if (window && window->isVisible()) window->close();
  input_.hand_back();
}

// One pass may only take in what then gives the windows their events (a socket's bytes, the
// window system's queue): the passes go on while they find work, up to a few. A pass leaves the
// events posted before it waiting when the event being handled was itself posted, so they are
// sent first. Timers wait for the box, as they did: one that looks for the box must not find the
// window under it instead.
void RequestsBeforeBox::let_in() {
  QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance();
  if (!events) return;
  qApp->installEventFilter(this);
  for (int pass = 0; pass < 8; ++pass) {
    QCoreApplication::sendPostedEvents();
    if (!events->processEvents(QEventLoop::X11ExcludeTimers)) break;
  }
  qApp->removeEventFilter(this);
}

bool RequestsBeforeBox::eventFilter(QObject* receiver, QEvent* event) {
  if (HeldInput::is_input(event)) {
    input_.hold(receiver, event);
    return true;
  }
  if (event->type() != QEvent::Close || !event->spontaneous()) return false;
  const auto* window = qobject_cast<QWindow*>(receiver);
  QWidget* widget = window ? widget_of(window) : nullptr;
  if (!widget || !is_user_window(widget)) return false;
  closes_.emplace_back(widget);
  event->ignore();
  return true;
}

}  // namespace corvanta
