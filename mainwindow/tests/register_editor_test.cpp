// The register panel's in-place editor in the main window: when it opens, what Enter stores
// and what closes it without storing.
#include <QMenu>
#include <QtTest>

#include "main_window_fixture.h"
#include "mainwindow/main_window.h"

namespace corvanta {

class RegisterEditorTest : public QObject, public MainWindowFixture {
  Q_OBJECT

 private:
  static void click_value(MainWindow& w, const char* name) {
    QTest::mouseClick(w.panel().label(QString::fromLatin1(name)), Qt::LeftButton);
  }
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
    item(w, "menustop")->trigger();
    item(w, "menuspeed1")->trigger();
    item(w, "menustart")->trigger();
    click_value(w, "qa");
    QVERIFY2(w.register_editor().is_open(), "in step mode");
    QCOMPARE(w.register_editor().Text1->maxLength(), 2);
    QVERIFY(w.register_editor().Text1->text().isEmpty());
    item(w, "menustop")->trigger();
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
    type(w, QStringLiteral("100"));
    QCOMPARE(m.reg_pc, uint16_t{0x0100});

    click_value(w, "qb");
    type(w, QStringLiteral("12"), Qt::Key_Escape);
    QVERIFY(!w.register_editor().is_open());
    QCOMPARE(m.reg_b, uint8_t{0xFF});

    click_value(w, "qc");
    QTest::keyClicks(w.register_editor().Text1, QStringLiteral("12"));
    click_value(w, "qfz");
    QCOMPARE(w.register_editor().edit_field, QStringLiteral("qfz"));
    QVERIFY(w.register_editor().Text1->text().isEmpty());
    type(w, QStringLiteral("0"));
    QCOMPARE(m.reg_c, uint8_t{0xFF});
    QCOMPARE(m.reg_f & flag_bit_z, 0);

    click_value(w, "qd");
    QTest::keyClicks(w.register_editor().Text1, QStringLiteral("12"));
    emit w.menus().top[0]->aboutToShow();
    QVERIFY(!w.register_editor().is_open());
    QCOMPARE(m.reg_d, uint8_t{0xFF});
    item(w, "menustop")->trigger();
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::RegisterEditorTest)
#include "register_editor_test.moc"
