// With the program's application object: an event that the event loop runs is let run by no
// other work, one that a handler lets run while it works, or that work outside any handler lets
// run, is. What a key, or the shortcut of a key, runs knows when the key was made; a timer's
// handler, even one run while a key is handled, knows of no key.
#include <QLineEdit>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <optional>

#include "foundation/windows/input_under_way.h"
#include "foundation/windows/tests/window_system_events.h"
#include "foundation/windows/work_under_way.h"

namespace corvanta {
namespace {

// Lets events run until the timer set now has answered, as a command that works does.
bool let_run_by_other_work_when_timed() {
  std::optional<bool> answer;
  QTimer::singleShot(0, [&answer] { answer = let_run_by_other_work(); });
  for (int round = 0; round < 100 && !answer; ++round) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return answer.value_or(false);
}

}  // namespace

class WorkUnderWayTest : public QObject {
  Q_OBJECT

 private slots:
  void anEventIsLetRunByOtherWorkOnlyWhileSomeIsUnderWay() {
    std::optional<bool> from_the_loop;
    QTimer::singleShot(0, [&from_the_loop] { from_the_loop = let_run_by_other_work(); });
    QTRY_VERIFY(from_the_loop.has_value());
    QVERIFY(!*from_the_loop);

    std::optional<bool> inside_a_handler;
    QTimer::singleShot(0, [&inside_a_handler] { inside_a_handler = let_run_by_other_work_when_timed(); });
    QTRY_VERIFY(inside_a_handler.has_value());
    QVERIFY(*inside_a_handler);

    const auto outside_any_handler = [] {
      const WorkUnderWay work;
      return let_run_by_other_work_when_timed();
    };
    QVERIFY(outside_any_handler());
    QVERIFY(!let_run_by_other_work_when_timed());
  }

  void whatAKeyRunsKnowsWhenItWasMade() {
    QWidget window;
    auto* line = new QLineEdit(&window);
    std::optional<InputTime> by_shortcut, by_timer;
    bool timer_ran = false;
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F2), &window);
    connect(shortcut, &QShortcut::activated, [&] { by_shortcut = input_made_at(); });
    connect(line, &QLineEdit::textEdited, [&] {
      QTimer::singleShot(0, [&] {
        by_timer = input_made_at();
        timer_ran = true;
      });
      while (!timer_ran) QCoreApplication::processEvents();
    });
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    line->setFocus();
    queue_key(line, Qt::Key_F2, Qt::NoModifier, 7000);
    queue_key(line, Qt::Key_A, Qt::NoModifier, 7000);
    QVERIFY(let_in_what_waits());
    QVERIFY(by_shortcut.has_value());
    QVERIFY(timer_ran);
    QVERIFY(!by_timer.has_value());
    QVERIFY(!input_made_at().has_value());
  }
};

}  // namespace corvanta

int main(int argc, char* argv[]) {
  corvanta::CountingApplication application(argc, argv);
  corvanta::WorkUnderWayTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "work_under_way_test.moc"
