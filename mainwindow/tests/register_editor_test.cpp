// The register panel's in-place editor in the main window: when it opens, what Enter stores
// and what closes it without storing.
#include <QMenu>
#include <QTest>

#include "foundation/windows/tests/tab_stops.h"
#include "main_window_fixture.h"
#include "mainwindow/main_window.h"

namespace corvanta {

// Drives the one register editor of a real main window with mouse and key events and reads the
// result from the Machine behind it. Qt Test calls init() before each test function, so each
// window starts from reset settings. A test starts a run, opens the editor on a value by click or
// key, types into Text1 and ends the entry; only then is the register compared. The same editor
// moves from value to value, so edit_field tells which one it is on.
class RegisterEditorTest : public QObject, public MainWindowFixture {
  Q_OBJECT

 private:
  static void click_value(MainWindow& w, const char* name) {
    QTest::mouseClick(w.panel().label(QString::fromLatin1(name)), Qt::LeftButton);
  }
  // Needs an open editor; pass Key_Escape as end to give the entry up instead of storing it.
  static void type(MainWindow& w, const QString& text, Qt::Key end = Qt::Key_Return) {
    QTest::keyClicks(w.register_editor().Text1, text);
    QTest::keyClick(w.register_editor().Text1, end);
  }

 private slots:
  void init() { reset_settings(); }

  void opensOnlyWhileARunWaitsInStepMode() {
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    click_value(w, "qa");
    QVERIFY2(!w.register_editor().is_open(), "before Start");
    item(w, "menuspeed4")->trigger();
    item(w, "menustart")->trigger();
    click_value(w, "qa");
    QVERIFY2(!w.register_editor().is_open(), "at Fast");
    // The run at Fast is ended first, so that the next Start begins in step mode.
    item(w, "menustop")->trigger();
    item(w, "menuspeed1")->trigger();
    item(w, "menustart")->trigger();
    click_value(w, "qa");
    QVERIFY2(w.register_editor().is_open(), "in step mode");
    // Two hex digits fill an 8-bit register; qpc below takes four.
    QCOMPARE(w.register_editor().Text1->maxLength(), 2);
    QVERIFY(w.register_editor().Text1->text().isEmpty());
    item(w, "menustop")->trigger();
  }

  // Tab reaches all 39 values in reading order, and each key that presses a value opens the
  // editor on it as a click does; the editor's own keys leave the focus on the value. F2 stays
  // the Step of the Simulation menu.
  void theValuesAreEditedFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
  }

  void theValuesAreEditedFromTheKeyboard() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    MainWindow w;
    w.show();
    // Waits for an active window, not only an exposed one, because focusWidget() answers for the
    // active window.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    item(w, "menustart")->trigger();
    Machine& m = w.context().machine;
    const QStringList reading = {"qa",  "qb",  "qc",   "qd",   "qe",   "qh",   "ql",    "qfs",   "qfz",   "qfy",
                                 "qfh", "qfx", "qfp",  "qfn",  "qfc",  "qqa",  "qqb",   "qqc",   "qqd",   "qqe",
                                 "qqh", "qql", "qqfs", "qqfz", "qqfy", "qqfh", "qqfx",  "qqfp",  "qqfn",  "qqfc",
                                 "qix", "qiy", "qsp",  "qpc",  "qi",   "qr",   "qiff1", "qiff2", "qimode"};
    w.panel().label("qa")->setFocus(Qt::TabFocusReason);
    QStringList reached;
    // Stops outside the list are skipped, so the check is on the order of the values among
    // themselves and on none being missed or visited twice.
    for (QWidget* stop : tab_stops())
      if (reading.contains(stop->objectName())) reached << stop->objectName();
    QCOMPARE(reached, reading);

    QLabel* a = w.panel().label("qa");
    a->setFocus(Qt::TabFocusReason);
    QTest::keyClick(a, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY2(w.register_editor().is_open(), "the key opens no editor");
    QCOMPARE(w.register_editor().edit_field, QStringLiteral("qa"));
    QTest::keyClicks(w.register_editor().Text1, QStringLiteral("3f"));
    QTest::keyClick(w.register_editor().Text1, Qt::Key_Return);
    QCOMPARE(m.reg_a, uint8_t{0x3F});
    // Focus must be back on the label here, since the Tab below is sent to it and has to lead on
    // to qb.
    QCOMPARE(QApplication::focusWidget(), a);

    QTest::keyClick(a, Qt::Key_Tab);
    QLabel* b = w.panel().label("qb");
    QCOMPARE(QApplication::focusWidget(), b);
    QTest::keyClick(b, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.register_editor().edit_field, QStringLiteral("qb"));
    QTest::keyClicks(w.register_editor().Text1, QStringLiteral("12"));
    QTest::keyClick(w.register_editor().Text1, Qt::Key_Escape);
    QVERIFY(!w.register_editor().is_open());
    // Start left the register at FFh, so the typed 12 was dropped.
    QCOMPARE(m.reg_b, uint8_t{0xFF});
    QCOMPARE(QApplication::focusWidget(), b);

    // The PC is read before the key, as a step shows only as a change in it.
    const uint16_t pc = m.reg_pc;
    QTest::keyClick(b, Qt::Key_F2);
    QVERIFY(!w.register_editor().is_open());
    QVERIFY2(m.reg_pc != pc, "F2 on a value no longer steps");
    item(w, "menustop")->trigger();
    QTest::keyClick(b, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY2(!w.register_editor().is_open(), "opens after Stop");
  }

  void theKeypadSeparatorCommitsLikeEnter() {
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    item(w, "menustart")->trigger();
    click_value(w, "qb");
    QTest::keyClicks(w.register_editor().Text1, QStringLiteral("5a"));
    QTest::keyClick(w.register_editor().Text1, Qt::Key_Comma, Qt::KeypadModifier);
    QCOMPARE(w.context().machine.reg_b, uint8_t{0x5A});
    QVERIFY(!w.register_editor().is_open());
    item(w, "menustop")->trigger();
  }

  void enterStoresAndRedrawsOtherWaysDropTheEntry() {
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    item(w, "menustart")->trigger();
    Machine& m = w.context().machine;
    click_value(w, "qa");
    type(w, QStringLiteral("3f"));
    QCOMPARE(m.reg_a, uint8_t{0x3F});
    QCOMPARE(w.panel().label(QStringLiteral("qa"))->text(), QStringLiteral("3F"));
    QVERIFY(!w.register_editor().is_open());

    click_value(w, "qpc");
    QCOMPARE(w.register_editor().Text1->maxLength(), 4);
    // Fewer digits than the width are read as the low ones: 100 gives 0100h.
    type(w, QStringLiteral("100"));
    QCOMPARE(m.reg_pc, uint16_t{0x0100});

    click_value(w, "qb");
    type(w, QStringLiteral("12"), Qt::Key_Escape);
    QVERIFY(!w.register_editor().is_open());
    QCOMPARE(m.reg_b, uint8_t{0xFF});

    click_value(w, "qc");
    QTest::keyClicks(w.register_editor().Text1, QStringLiteral("12"));
    // A click on another value moves the open editor there with an empty text; the 12 typed for qc
    // is lost and reg_c keeps FFh.
    click_value(w, "qfz");
    QCOMPARE(w.register_editor().edit_field, QStringLiteral("qfz"));
    QVERIFY(w.register_editor().Text1->text().isEmpty());
    type(w, QStringLiteral("0"));
    QCOMPARE(m.reg_c, uint8_t{0xFF});
    QCOMPARE(m.reg_f & flag_bit_z, 0);

    click_value(w, "qd");
    QTest::keyClicks(w.register_editor().Text1, QStringLiteral("12"));
    // Emitting the signal stands in for opening the menu, so no popup takes over the mouse and
    // keyboard during the test.
    emit w.menus().top[0]->aboutToShow();
    QVERIFY(!w.register_editor().is_open());
    QCOMPARE(m.reg_d, uint8_t{0xFF});
    item(w, "menustop")->trigger();
  }
};

}  // namespace corvanta

// Supplies main() with a QApplication; the moc include after it is needed because the Q_OBJECT
// class lives in a .cpp file.
QTEST_MAIN(corvanta::RegisterEditorTest)
#include "register_editor_test.moc"
