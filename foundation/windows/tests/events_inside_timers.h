// For window tests of code that timers run (a run's loop, a frame timer): an application object
// that counts the timer events delivered while a QTimer's timeout is being handled. Only the event
// loop delivers timer events, so any such count means that a timer's handler let events run
// (processEvents, a dialog's loop), and with them possibly itself again. Tests that use it start
// with EVENTS_INSIDE_TIMERS_TEST_MAIN instead of QTEST_MAIN.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <vector>

#include "foundation/windows/work_under_way.h"

namespace corvanta {

// The program's own application object (CountingApplication), whose count of the work under way
// the commands rely on, with the count of timer events inside timeouts beside it.
class EventsInsideTimersApplication : public CountingApplication {
 public:
  using CountingApplication::CountingApplication;

  static EventsInsideTimersApplication& instance() { return *static_cast<EventsInsideTimersApplication*>(qApp); }

  bool notify(QObject* receiver, QEvent* event) override {
    const bool timer_event = event->type() == QEvent::Timer;
    if (timer_event && !timeouts_under_way_.empty()) {
      ++timer_events_inside_timeouts;
      // Which handler let events run, for the failure to point at.
      qWarning("A timer event for %s came while the timeout of %s was handled", qPrintable(described(receiver)),
               qPrintable(described(timeouts_under_way_.back())));
    }
    const bool timeout = timer_event && qobject_cast<QTimer*>(receiver);
    if (timeout) timeouts_under_way_.push_back(receiver);
    const bool handled = CountingApplication::notify(receiver, event);
    if (timeout) timeouts_under_way_.pop_back();
    return handled;
  }

  int timer_events_inside_timeouts = 0;

 private:
  // The object's class and name and, for a timer, which has none, its interval; then its parent's.
  static QString described(const QObject* object) {
    const auto one = [](const QObject* o) {
      if (!o) return QStringLiteral("none");
      QString text = QString::fromLatin1(o->metaObject()->className()) + " \"" + o->objectName() + "\"";
      if (const auto* timer = qobject_cast<const QTimer*>(o))
        text += QStringLiteral(" of %1 ms%2").arg(timer->interval()).arg(timer->isSingleShot() ? ", single shot" : "");
      return text;
    };
    return one(object) + " in " + one(object ? object->parent() : nullptr);
  }

  std::vector<QObject*> timeouts_under_way_;
};

}  // namespace corvanta

#define EVENTS_INSIDE_TIMERS_TEST_MAIN(TestObject)           \
  int main(int argc, char** argv) {                          \
    corvanta::EventsInsideTimersApplication app(argc, argv); \
    app.setAttribute(Qt::AA_Use96Dpi, true);                 \
    TestObject test;                                         \
    QTEST_SET_MAIN_SOURCE_PATH                               \
    return QTest::qExec(&test, argc, argv);                  \
  }
