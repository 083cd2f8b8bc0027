// A window's close button pressed while one of its commands lets events run: the command runs
// from an event handler, as a menu item's does, and the close comes with the first events it
// lets run. A window deleted under its command crashes the test there; one deleted as the
// command ends, once it lets in what waited, is judged by what it showed when it closed.
#pragma once

#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace corvanta {

struct CloseDuringCommand {
  bool came_during = false;       // the close came while the command was under way
  bool done_then_closed = false;  // the window closed only once `done` held
  bool deleted = false;           // the window was deleted afterwards
};

inline CloseDuringCommand close_during_command(QWidget* window, const std::function<void()>& command,
                                               const std::function<bool()>& done) {
  // Each close the window is sent, held or carried out, notes whether the command was done then.
  struct CloseWatch : QObject {
    const std::function<bool()>& done;
    bool done_at_last_close = false;
    explicit CloseWatch(const std::function<bool()>& done) : done(done) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Close) done_at_last_close = done();
      return false;
    }
  } watch(done);
  window->installEventFilter(&watch);
  CloseDuringCommand result;
  const QPointer<QWidget> alive(window);
  bool under_way = false;
  QTimer::singleShot(0, window, [&] {
    QTimer::singleShot(0, window, [&] {
      result.came_during = under_way;
      window->close();
    });
    under_way = true;
    command();
    under_way = false;
    result.done_then_closed = watch.done_at_last_close && (alive.isNull() || (done() && !window->isVisible()));
  });
  result.deleted = QTest::qWaitFor([&] { return alive.isNull(); });
  return result;
}

}  // namespace corvanta
