// The mouse wheel delivered to the one hooked window: its arguments, one call per turn,
// release, a window hooked by a turn over it, and windows that get none.
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "foundation/windows/mouse_wheel_hook.h"
#include "foundation/windows/window_calls.h"
#include "test_settings.h"

namespace corvanta {

// A scrolling window with an editor child, recording its MouseWheel calls.
class ScrollingWindow : public QWidget, public WheelWindow {
  Q_OBJECT
 public:
  ScrollingWindow() {
    resize(300, 200);
    editor = new QPlainTextEdit(this);
    editor->setObjectName("Text1");
    editor->setGeometry(0, 0, 300, 150);
    QString lines;
    for (int i = 0; i < 200; ++i) lines += QString("line %1\n").arg(i);
    editor->setPlainText(lines);
    plain = new QWidget(this);
    plain->setGeometry(0, 150, 300, 50);
  }
  void MouseWheel(int32_t keys, int32_t delta, int32_t x, int32_t y) override { calls.push_back({keys, delta, x, y}); }
  std::array<QWidget*, 3> wheel_controls() override { return {editor, nullptr, nullptr}; }
  QPlainTextEdit* editor;
  QWidget* plain;
  std::vector<WheelArguments> calls;
};

namespace {

// As Qt delivers a turn of the mouse wheel: to the widget under the pointer, then to each
// parent in turn while the event is left unhandled. (An event sent from code goes to its
// receiver only.)
void turn(QWidget* target, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QPointF at(5, 5);
  while (target) {
    QWheelEvent event(at, QPointF(40, 50), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(target, &event);
    if (event.isAccepted() || target->isWindow()) return;
    at += target->pos();
    target = target->parentWidget();
  }
}

}  // namespace

class MouseWheelHookTest : public QObject {
  Q_OBJECT
  TestSettings settings_;
  MouseWheelHook hook_;

 private slots:
  void init() {
    settings_.reset();
    hook_.unhook_mouse_wheel();
  }

  void argumentsFollowTheUsualPacking_data() {
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("global");
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("towards the user") << -120 << int(Qt::NoModifier) << QPoint(40, 50) << 0 << 40 << 50;
    QTest::newRow("away, with Ctrl") << 120 << int(Qt::ControlModifier) << QPoint(1, 2) << 8 << 1 << 2;
    QTest::newRow("Shift and Ctrl") << 240 << int(Qt::ShiftModifier | Qt::ControlModifier) << QPoint(0, 0) << 12 << 0
                                    << 0;
    QTest::newRow("left of the first screen") << 120 << int(Qt::NoModifier) << QPoint(-10, -20) << 0 << 65526 << -20;
  }

  void argumentsFollowTheUsualPacking() {
    QFETCH(int, delta);
    QFETCH(int, modifiers);
    QFETCH(QPoint, global);
    QFETCH(int, keys);
    QFETCH(int, x);
    QFETCH(int, y);
    QWheelEvent event(QPointF(), QPointF(global), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
    const WheelArguments a = wheel_arguments(event);
    QCOMPARE(a.keys, keys);
    QCOMPARE(a.delta, delta);
    QCOMPARE(a.x, x);
    QCOMPARE(a.y, y);
  }

  void aHookedChildCallsMouseWheelAndStillScrolls() {
    ScrollingWindow window;
    window.show();
    hook_.hook_mouse_wheel(&window, window.editor);
    turn(window.editor->viewport(), -120, Qt::ControlModifier);
    QCOMPARE(window.calls.size(), size_t(1));
    QCOMPARE(window.calls[0].delta, -120);
    QCOMPARE(window.calls[0].keys, 8);
    QVERIFY(window.editor->verticalScrollBar()->value() > 0);
  }

  void anEventPassedOnToTheWindowCountsOnce() {
    ScrollingWindow window;
    window.show();
    hook_.hook_mouse_wheel(&window, window.editor);
    turn(window.editor->viewport(), 120);  // already at the top: the editor passes it on
    turn(window.plain, -120);              // an unhooked child passes it to the window
    QCOMPARE(window.calls.size(), size_t(2));
  }

  void hookingAnotherWindowReleasesTheFirst() {
    ScrollingWindow a;
    ScrollingWindow b;
    hook_.hook_mouse_wheel(&a, a.editor);
    hook_.hook_mouse_wheel(&b);
    turn(a.editor->viewport(), -120);
    turn(&b, -120);
    QCOMPARE(a.calls.size(), size_t(0));
    QCOMPARE(b.calls.size(), size_t(1));
    QCOMPARE(hook_.hooked_form.data(), &b);
  }

  void hookingTheSameWindowTwiceCallsOncePerTurn() {
    ScrollingWindow window;
    hook_.hook_mouse_wheel(&window);
    hook_.hook_mouse_wheel(&window);
    turn(&window, -120);
    QCOMPARE(window.calls.size(), size_t(1));
  }

  void unhookedOrDisabledWindowsGetNoCalls() {
    ScrollingWindow window;
    hook_.hook_mouse_wheel(&window);
    hook_.unhook_mouse_wheel();
    hook_.unhook_mouse_wheel();  // nothing hooked: nothing happens
    turn(&window, -120);
    QVERIFY(!hook_.wheel_hooked);
    settings_.store().save_setting_num("Mouse Wheel Enabled", 0);
    hook_.hook_mouse_wheel(&window);
    turn(&window, -120);
    QCOMPARE(window.calls.size(), size_t(0));
    QVERIFY(!hook_.wheel_hooked);
  }

  // Qt activates the next window before it deactivates the last: the last one's deactivation
  // leaves the next one hooked.
  void aDeactivationUnhooksOnlyItsOwnWindow() {
    ScrollingWindow a;
    ScrollingWindow b;
    hook_.hook_mouse_wheel(&a);
    hook_.hook_mouse_wheel(&b, b.editor);
    hook_.unhook_mouse_wheel_of(&a);
    QCOMPARE(hook_.hooked_form.data(), &b);
    turn(b.editor->viewport(), -120);
    QCOMPARE(b.calls.size(), size_t(1));
    hook_.unhook_mouse_wheel_of(&b);
    QVERIFY(!hook_.wheel_hooked);
  }

  // A window the window manager raised without activating it gets the wheel where the pointer
  // is: the turn hooks it, with the controls it names, and reaches it once.
  void aTurnOverAWindowThatIsNotHookedHooksIt() {
    hook_.hook_under_the_pointer();
    ScrollingWindow active;
    ScrollingWindow under_the_pointer;
    hook_.hook_mouse_wheel(&active);
    turn(under_the_pointer.editor->viewport(), -120);
    QCOMPARE(hook_.hooked_form.data(), &under_the_pointer);
    QCOMPARE(under_the_pointer.calls.size(), size_t(1));
    QCOMPARE(active.calls.size(), size_t(0));
    turn(active.plain, 120);
    QCOMPARE(hook_.hooked_form.data(), &active);
    QCOMPARE(active.calls.size(), size_t(1));
    settings_.store().save_setting_num("Mouse Wheel Enabled", 0);
    turn(under_the_pointer.editor->viewport(), -120);
    QCOMPARE(under_the_pointer.calls.size(), size_t(1));
  }

  void theFirstHookCreatesTheSetting() {
    ScrollingWindow window;
    hook_.hook_mouse_wheel(&window);
    QCOMPARE(settings_.store().get_setting_num("Mouse Wheel Enabled", 7), 1);
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::MouseWheelHookTest)
#include "mouse_wheel_hook_test.moc"
