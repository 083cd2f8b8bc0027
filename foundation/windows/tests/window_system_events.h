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
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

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

// The press and release of `key` with `modifiers`, stamped as the window system stamps them when
// `stamp` is given.
inline std::vector<std::unique_ptr<QKeyEvent>> key_events(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                                                          quint64 stamp = 0) {
  std::vector<std::unique_ptr<QKeyEvent>> events;
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    const QString text = key == Qt::Key_Space                   ? QStringLiteral(" ")
                         : key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key)).toLower()
                                                                : QString();
    auto& event = events.emplace_back(std::make_unique<QKeyEvent>(type, key, modifiers, text));
    QSpontaneKeyEvent::setSpontaneous(event.get());
    event->setTimestamp(stamp);
  }
  return events;
}

// A press and release of `key` with `modifiers` in the window that holds `widget`, for its focus
// widget, or the menu open in it.
inline void queue_key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                      quint64 stamp = 0) {
  for (auto& event : key_events(key, modifiers, stamp))
    QCoreApplication::postEvent(widget->window()->windowHandle(), event.release());
}

// Letters typed by the user one every `pace` from a hand of their own, as the window system
// queues keys whatever the program does meanwhile: a command that holds the events finds them
// waiting when it ends.
class Typist {
 public:
  // Types into the window that holds `widget`, for its focus widget.
  Typist(QWidget* widget, std::chrono::milliseconds pace) : window_(widget->window()->windowHandle()), pace_(pace) {}
  ~Typist() { finish(); }
  Typist(const Typist&) = delete;
  Typist& operator=(const Typist&) = delete;

  // Starts typing the lower-case `letters` once the earlier ones are typed; returns at once.
  void type(const QString& letters) {
    finish();
    std::vector<std::unique_ptr<QKeyEvent>> events;
    for (const QChar letter : letters)
      for (auto& event : key_events(Qt::Key(letter.toUpper().unicode()))) events.push_back(std::move(event));
    hand_ = std::thread([window = window_, pace = pace_, events = std::move(events)]() mutable {
      for (size_t i = 0; i < events.size(); ++i) {
        QCoreApplication::postEvent(window, events[i].release());
        if (i % 2 == 1) std::this_thread::sleep_for(pace);
      }
    });
  }
  // Waits until every letter given is typed.
  void finish() {
    if (hand_.joinable()) hand_.join();
  }

 private:
  QWindow* window_;
  std::chrono::milliseconds pace_;
  std::thread hand_;
};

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
