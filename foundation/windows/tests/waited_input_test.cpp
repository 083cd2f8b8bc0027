// Keys and clicks that waited for the program while a command held its events are dropped as
// they come in: pressed again during the freeze, the command's key, button or wheel no longer
// runs the command a second time, whichever the window system's clock. What comes while the
// program keeps up, or while a command lets events run, is taken as before, and a click whose
// press was taken keeps its release.
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

#include "foundation/windows/tests/window_system_events.h"
#include "foundation/windows/waited_input.h"

namespace corvanta {

namespace {

using std::chrono::milliseconds;

// Short, so that the tests take little time; a command holds the events four times as long.
constexpr milliseconds kBound{200};
constexpr milliseconds kHold = 4 * kBound;

enum class Press { key, click, wheel };
enum class Clock { none, ours, far_ahead, about_to_wrap };

uint32_t our_milliseconds() {
  return static_cast<uint32_t>(
      std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

// Everything queued so far has come in.
bool let_in_what_waits() {
  bool done = false;
  QMetaObject::invokeMethod(
      qApp, [&done] { done = true; }, Qt::QueuedConnection);
  return QTest::qWaitFor([&done] { return done; });
}

// A window with a command on a button, on a spin box's wheel and an entry to type into.
struct CommandWindow {
  CommandWindow() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(button);
    layout->addWidget(spin);
    layout->addWidget(entry);
    spin->setRange(0, 100);
    window.show();
  }
  QWidget window;
  QPushButton* button = new QPushButton(QStringLiteral("Run"));
  QSpinBox* spin = new QSpinBox;
  QLineEdit* entry = new QLineEdit;
};

}  // namespace

class WaitedInputTest : public QObject {
  Q_OBJECT

  std::unique_ptr<WaitedInput> filter_;
  Clock clock_ = Clock::ours;
  uint32_t ahead_ = 0;  // the window system's clock less ours

  // The window system's time of a press made now; 0 for an event that carries none.
  quint64 stamp() const { return clock_ == Clock::none ? 0 : our_milliseconds() + ahead_; }

  void use_clock(Clock clock) {
    clock_ = clock;
    // About to wrap: the 32 bits run over while the command holds the events.
    ahead_ = clock == Clock::far_ahead       ? 0x40000000u
             : clock == Clock::about_to_wrap ? static_cast<uint32_t>(-100) - our_milliseconds()
                                             : 0;
  }

  void press(Press how, CommandWindow& w) {
    switch (how) {
      case Press::key: queue_key(w.button, Qt::Key_Space, stamp()); break;
      case Press::click: queue_click(w.button, stamp()); break;
      case Press::wheel: queue_wheel(w.spin, stamp()); break;
    }
  }

 private slots:
  void init() {
    use_clock(Clock::ours);
    filter_ = std::make_unique<WaitedInput>(kBound);
    qApp->installEventFilter(filter_.get());
  }

  void cleanup() { filter_.reset(); }

  void aPressMadeWhileTheCommandHeldTheEventsIsDropped_data() {
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("clock");
    QTest::addColumn<int>("runs");
    const std::pair<Press, const char*> presses[] = {
        {Press::key, "Space"}, {Press::click, "click"}, {Press::wheel, "wheel"}};
    const std::pair<Clock, const char*> clocks[] = {
        {Clock::ours, "the window system's clock ours"},
        {Clock::far_ahead, "its clock far ahead of ours"},
        {Clock::about_to_wrap, "its clock about to wrap"},
    };
    for (const auto& [how, press] : presses) {
      for (const auto& [clock, name] : clocks) QTest::addRow("%s, %s", press, name) << int(how) << int(clock) << 1;
      // Made by the program or a test: not judged.
      QTest::addRow("%s without the window system's time", press) << int(how) << int(Clock::none) << 2;
    }
  }

  void aPressMadeWhileTheCommandHeldTheEventsIsDropped() {
    QFETCH(int, how);
    QFETCH(int, clock);
    QFETCH(int, runs);
    use_clock(Clock(clock));
    CommandWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.button->setFocus();
    int ran = 0;
    const auto command = [&ran] {
      // The first run holds the events, as a long command does.
      if (++ran == 1) std::this_thread::sleep_for(kHold);
    };
    connect(w.button, &QPushButton::clicked, command);
    connect(w.spin, &QSpinBox::valueChanged, command);
    // The press that runs the command, and the same press again while it holds the events.
    press(Press(how), w);
    press(Press(how), w);
    QVERIFY(let_in_what_waits());
    QCOMPARE(ran, runs);
    // The program keeps up again: a press now runs the command.
    press(Press(how), w);
    QVERIFY(let_in_what_waits());
    QCOMPARE(ran, runs + 1);
  }

  // A command that lets events run while it works (a compile, a run) takes what is typed
  // meanwhile as it comes, however long it works.
  void keysTypedWhileACommandLetsEventsRunAreTaken() {
    CommandWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.entry->setFocus();
    bool done = false;
    QTimer::singleShot(0, &w.window, [&] {
      QTimer::singleShot(kBound / 4, &w.window, [&] {
        for (const Qt::Key key : {Qt::Key_A, Qt::Key_B}) queue_key(w.entry, key, stamp());
      });
      const auto until = std::chrono::steady_clock::now() + kHold;
      while (std::chrono::steady_clock::now() < until) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(milliseconds(5));
      }
      done = true;
    });
    QVERIFY(QTest::qWaitFor([&done] { return done; }, 10000));
    QCOMPARE(w.entry->text(), QStringLiteral("ab"));
  }

  // A press taken is one the window acts on: its release is taken too, however long the press's
  // own command held the events, so that no window is left with a button held down.
  void theReleaseOfAPressTakenIsTaken_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("Space") << int(Press::key);
    QTest::newRow("click") << int(Press::click);
  }

  void theReleaseOfAPressTakenIsTaken() {
    QFETCH(int, how);
    CommandWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.button->setFocus();
    connect(w.button, &QPushButton::pressed, [] { std::this_thread::sleep_for(kHold); });
    int clicks = 0;
    connect(w.button, &QPushButton::clicked, [&clicks] { ++clicks; });
    press(Press(how), w);
    QVERIFY(let_in_what_waits());
    QCOMPARE(clicks, 1);
    QVERIFY(!w.button->isDown());
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::WaitedInputTest)
#include "waited_input_test.moc"
