// The IEEE 754 Conversion Tool through its window: a typed number fills the five boxes, also one
// outside the normal single range, four typed bytes answer in a message box, and a click on a
// box, or Ctrl+C on the box Tab reached, copies it as the conversion gave it.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "codetools/ieee754_tool.h"
#include "foundation/windows/tests/dialog_answers.h"
#include "foundation/windows/tests/tab_stops.h"
#include "foundation/windows/tests/test_settings.h"
#include "foundation/windows/window_manager.h"

namespace corvanta {

class Ieee754ToolTest : public QObject {
  Q_OBJECT
  TestSettings settings_;
  std::shared_ptr<QStringList> shown_ = std::make_shared<QStringList>();

  static QStringList boxes(const Ieee754Tool& tool) {
    return {tool.Text1->text(), tool.Text2->toPlainText(), tool.Text3->text(), tool.Text4->text(), tool.Text5->text()};
  }

 private slots:
  void init() {
    settings_.reset();
    window_registry().clear();
    shown_->clear();
  }

  void aTypedNumberFillsTheBoxesWhateverItsSize() {
    Ieee754Tool tool;
    tool.Form_Load();
    answer_dialogs(shown_, {QStringLiteral("0.1")});
    tool.Command1_Click();
    const QStringList filled = boxes(tool);
    QCOMPARE(filled, (QStringList{QStringLiteral(" 0.1"),
                                  QStringLiteral("SEEEEEEE  EMMMMMMM  MMMMMMMM  MMMMMMMM\n"
                                                 "00111101  11001100  11001100  11001101"),
                                  QStringLiteral("3D CC CC CD"), QStringLiteral(" 0.100000001490116"),
                                  QStringLiteral(" 7.45058059692383E-09")}));
    const std::pair<const char*, const char*> beyond_normal[] = {
        {"1e-45", "00 00 00 01"}, {"1e39", "7F 80 00 00"}, {"-1e400", "FF 80 00 00"}, {"1e-400", "00 00 00 00"}};
    for (const auto& [answer, hex] : beyond_normal) {
      answer_dialogs(shown_, {QString::fromLatin1(answer)});
      tool.Command1_Click();
      QCOMPARE(tool.Text3->text(), QString::fromLatin1(hex));
    }
  }

  void fourTypedBytesAnswerWithTheExactReal() {
    Ieee754Tool tool;
    tool.Form_Load();
    answer_dialogs(shown_, {QStringLiteral("3f 80 00 00"), QStringLiteral("ok")});
    tool.lab_getreal_Click();
    QCOMPARE(shown_->value(1), QStringLiteral("The exact represented real number is: 1"));
    shown_->clear();
    answer_dialogs(shown_, {QStringLiteral("3F80000")});
    tool.lab_getreal_Click();
    QCOMPARE(shown_->size(), 1);
  }

  void aClickOnABoxCopiesIt() {
    Ieee754Tool tool;
    tool.Form_Load();
    tool.show();
    answer_dialogs(shown_, {QStringLiteral("-2.5")});
    tool.Command1_Click();
    QTest::mouseClick(tool.Text3, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("C0 20 00 00"));
    // The bit row's two lines, ended as the conversion ends them.
    QTest::mouseClick(tool.Text2->viewport(), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("SEEEEEEE  EMMMMMMM  MMMMMMMM  MMMMMMMM\r\n"
                                                               "11000000  00100000  00000000  00000000"));
  }

  // The window opens at the command; Tab reaches every box on its way round, Shift+Tab goes
  // the same way back, and Ctrl+C on the box that has the focus copies the whole box.
  void theKeysReachAndCopyEveryBox() {
    Ieee754Tool tool;
    tool.Form_Load();
    answer_dialogs(shown_, {QStringLiteral("-2.5")});
    tool.Command1_Click();
    tool.show();
    tool.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tool));
    QCOMPARE(QApplication::focusWidget(), tool.Command1);  // where the window opens
    const QList<QWidget*> round{tool.Command1, tool.lab_getreal, tool.Text1, tool.Text2,
                                tool.Text3,    tool.Text4,       tool.Text5};
    QCOMPARE(tab_stops(), round);
    for (qsizetype back = round.size() - 1; back >= 0; --back) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(QApplication::focusWidget(), round[back]);
    }
    const std::pair<QWidget*, QString> copies[] = {
        {tool.Text1, QStringLiteral("-2.5")},
        {tool.Text2,
         QStringLiteral("SEEEEEEE  EMMMMMMM  MMMMMMMM  MMMMMMMM\r\n11000000  00100000  00000000  00000000")},
        {tool.Text3, QStringLiteral("C0 20 00 00")},
        {tool.Text4, QStringLiteral("-2.5")},
        {tool.Text5, QStringLiteral(" 0")}};
    for (const auto& [box, copied] : copies) {
      QApplication::clipboard()->clear();
      box->setFocus(Qt::TabFocusReason);
      QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
      QCOMPARE(QApplication::clipboard()->text(), copied);
    }
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::Ieee754ToolTest)
#include "ieee754_tool_test.moc"
