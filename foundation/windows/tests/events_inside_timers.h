// For window tests of code that timers run (a run's loop, a frame timer): an application object
// that counts the timer events delivered while a QTimer's timeout is being handled. Only the event
// loop delivers timer events, so any such count means that a timer's handler let events run
// (processEvents, a dialog's loop), and with them possibly itself again. Tests that use it start
// with EVENTS_INSIDE_TIMERS_TEST_MAIN instead of QTEST_MAIN.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "foundation/windows/work_under_way.h"

namespace corvanta {

// Each event counted as work under way, as the program's own application object does
// (CountingApplication), which the commands count on.
class EventsInsideTimersApplication : public QApplication {
 public:
  using QApplication::QApplication;

  static EventsInsideTimersApplication& instance() { return *static_cast<EventsInsideTimersApplication*>(qApp); }

  bool notify(QObject* receiver, QEvent* event) override {
    const bool timer_event = event->type() == QEvent::Timer;
    if (timer_event && timeouts_under_way_ > 0) ++timer_events_inside_timeouts;
    const bool timeout = timer_event && qobject_cast<QTimer*>(receiver);
    timeouts_under_way_ += timeout ? 1 : 0;
    const WorkUnderWay handler;
    const bool handled = QApplication::notify(receiver, event);
    timeouts_under_way_ -= timeout ? 1 : 0;
    return handled;
  }

  int timer_events_inside_timeouts = 0;

 private:
  int timeouts_under_way_ = 0;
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
