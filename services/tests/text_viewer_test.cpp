// The text viewer: Focus Line from a warning line, Copy of the whole text, its place kept.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "foundation/windows/tests/test_settings.h"
#include "foundation/windows/window_manager.h"
#include "services/text_viewer.h"

namespace corvanta {

// Gives each test a newly shown viewer with the same five lines. The tests move the caret or
// click, call the menu handlers and read the result from the selection, the clipboard or focused_,
// where the focus_line callback collects the line numbers it is given.
class TextViewerTest : public QObject {
  Q_OBJECT
  TestSettings settings_;
  // A QPointer turns null once its window is destroyed, so cleanup() may delete it whether or not
  // closing has already done so.
  QPointer<TextViewer> form_;
  QList<int32_t> focused_;

  void caret_to_line(int line) {
    QTextCursor cursor(form_->Text1->document()->findBlockByNumber(line));
    form_->Text1->setTextCursor(cursor);
  }

 private slots:
  void init() {
    settings_.reset();
    focused_.clear();
    form_ = new TextViewer(settings_.store());
    form_->focus_line = [this](int32_t line) { focused_ << line; };
    form_->set_text(QStringLiteral("Warnings:\r\nLine 12: x is never used\r\n\r\nLine : none\r\n<b>Line 3</b>"));
    form_->show();
  }

  void cleanup() { delete form_; }

  // Each close and reopen put the viewer a title bar lower: the frame went where the inside was.
  void closedAndOpenedAgainItStaysWhereItWas() {
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    const QRect first = form_->geometry();
    // Every new viewer reads the same settings store, and three rounds let even a small shift add
    // up against the first geometry.
    for (int cycle = 0; cycle < 3; ++cycle) {
      form_->close();
      form_ = new TextViewer(settings_.store());
      form_->show();
      QVERIFY(QTest::qWaitForWindowExposed(form_));
      QCOMPARE(form_->geometry(), first);
    }
  }

  void registersItselfAndStaysOnTop() {
    QVERIFY(window_registry().is_open(ToolWindow::text_viewer));
    QVERIFY(form_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  }

  void focusLine_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QList<int32_t>>("focused");
    QTest::addColumn<QString>("selected");
    // The number is taken from the text of the line, 12, not from its place in the viewer.
    QTest::newRow("a warning line") << 1 << QList<int32_t>{12} << "Line 12: x is never used";
    QTest::newRow("another line") << 0 << QList<int32_t>{} << "Warnings:";
    QTest::newRow("an empty line") << 2 << QList<int32_t>{} << "";
    QTest::newRow("no number") << 3 << QList<int32_t>{} << "Line : none";
    QTest::newRow("markup stays text") << 4 << QList<int32_t>{} << "<b>Line 3</b>";
  }

  void focusLine() {
    QFETCH(int, line);
    QFETCH(QList<int32_t>, focused);
    QFETCH(QString, selected);
    caret_to_line(line);
    // The whole line gets selected even when it names no number and the callback stays silent.
    form_->menufocus_Click();
    QCOMPARE(focused_, focused);
    QCOMPARE(form_->Text1->textCursor().selectedText(), selected);
  }

  void doubleClickFocusesTheLineUnderThePointer() {
    // cursorRect() gives viewport coordinates, which is why the click goes to the viewport and not
    // to Text1 itself.
    const QRect place = form_->Text1->cursorRect(QTextCursor(form_->Text1->document()->findBlockByNumber(1)));
    QTest::mouseDClick(form_->Text1->viewport(), Qt::LeftButton, {}, place.center());
    QCOMPARE(focused_, QList<int32_t>{12});
  }

  void copyTakesTheWholeTextWhateverIsSelected() {
    caret_to_line(1);
    form_->menufocus_Click();
    form_->menucopy_Click();
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("Warnings:\r\nLine 12: x is never used\r\n\r\nLine : none\r\n<b>Line 3</b>"));
  }

  void closingTellsTheOpenerAndUnregisters() {
    bool told = false;
    form_->closed = [&told] { told = true; };
    form_->close();
    QVERIFY(told);
    QVERIFY(!window_registry().is_open(ToolWindow::text_viewer));
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::TextViewerTest)
#include "text_viewer_test.moc"
