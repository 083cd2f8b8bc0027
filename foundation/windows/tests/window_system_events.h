// Events as the window system brings them while the program runs a command that lets no events
// run: queued, and delivered to the window's native window once events run again, as spontaneous
// events. The window manager's close is refused, as the platform refuses it, when a modal window
// other than the closed one is up then: the window it blocks stays open and the close is lost.
#pragma once

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <optional>

namespace corvanta {

// The window manager's close of `window` (its close button, Alt+F4).
inline void queue_window_manager_close(QWidget* window) {
  const QPointer<QWindow> native = window->windowHandle();
  QMetaObject::invokeMethod(
      qApp,
      [native] {
        const QWindow* modal = QGuiApplication::modalWindow();
        if (!native || (modal && modal != native)) return;
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        qApp->notify(native, &close);  // as the window system sends it: spontaneous
      },
      Qt::QueuedConnection);
}

// A press and release of `key` with `modifiers` in the window that holds `widget`, for its focus
// widget, or the menu open in it.
inline void queue_key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    const QString text = key == Qt::Key_Space                   ? QStringLiteral(" ")
                         : key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key)).toLower()
                                                                : QString();
    auto* event = new QKeyEvent(type, key, modifiers, text);
    QSpontaneKeyEvent::setSpontaneous(event);
    QCoreApplication::postEvent(widget->window()->windowHandle(), event);
  }
}

// Waits until everything queued so far has come in.
inline bool let_in_what_waits() {
  bool done = false;
  QMetaObject::invokeMethod(
      qApp, [&done] { done = true; }, Qt::QueuedConnection);
  return QTest::qWaitFor([&done] { return done; });
}

// A click of the left button on `at` in `widget`, by default its middle.
inline void queue_click(QWidget* widget, std::optional<QPoint> at = std::nullopt) {
  QWidget* window = widget->window();
  const QPointF local = widget->mapTo(window, at.value_or(widget->rect().center()));
  const QPointF global = window->mapToGlobal(local);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    auto* event = new QMouseEvent(type, local, global, Qt::LeftButton, held, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(event);
    QCoreApplication::postEvent(window->windowHandle(), event);
  }
}

}  // namespace corvanta
