// "My Input Box": the answer chosen, the default selected, its layout under long prompts, no
// second box while a dialog is open, and long entries taken whole or refused whole.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "foundation/windows/entry_bound.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/info_popup_window.h"
#include "foundation/windows/input_box.h"
#include "foundation/windows/input_box_window.h"
#include "modal_driver.h"
#include "test_settings.h"

namespace corvanta {

namespace {

enum class Act { ok, cancel, enter, escape, close_window };

void perform(QWidget* dialog, Act act, const QString& typed) {
  auto* box = static_cast<InputBoxWindow*>(dialog);
  if (!typed.isNull()) {
    box->txt_input->selectAll();
    QTest::keyClicks(box->txt_input, typed);
  }
  switch (act) {
    case Act::ok: QTest::mouseClick(box->Command1, Qt::LeftButton); break;
    case Act::cancel: QTest::mouseClick(box->Command2, Qt::LeftButton); break;
    case Act::enter: QTest::keyClick(box->txt_input, Qt::Key_Return); break;
    case Act::escape: QTest::keyClick(box->txt_input, Qt::Key_Escape); break;
    case Act::close_window: box->close(); break;
  }
}

}  // namespace

class InputBoxTest : public QObject {
  Q_OBJECT
  TestSettings settings_;
  DialogContext context_;

 private slots:
  // The dialogs record their design geometry in the first test; later tests reuse it.
  void initTestCase() { settings_.reset(); }

  void init() { context_ = DialogContext{}; }

  void cleanup() {
    if (info_popup()) delete info_popup();
  }

  void returnsWhatTheUserChose_data() {
    QTest::addColumn<QString>("default_text");
    QTest::addColumn<int>("act");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("OK keeps the default") << "4000" << int(Act::ok) << QString() << "4000" << false;
    QTest::newRow("Enter takes the typed text") << "4000" << int(Act::enter) << "8000"
                                                << "8000" << false;
    QTest::newRow("Cancel") << "4000" << int(Act::cancel) << "8000"
                            << "" << true;
    QTest::newRow("Esc") << "4000" << int(Act::escape) << QString() << "" << true;
    QTest::newRow("empty default, OK") << "" << int(Act::ok) << QString() << "" << false;
    QTest::newRow("closed by its caption") << "4000" << int(Act::close_window) << "9"
                                           << "4000" << false;
  }

  void returnsWhatTheUserChose() {
    QFETCH(QString, default_text);
    QFETCH(int, act);
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(bool, cancelled);
    context_.input_cancelled = !cancelled;
    when_modal_shows([act, typed](QWidget* d) { perform(d, Act(act), typed); });
    QCOMPARE(my_input_box("Starting address:", "", default_text, context_), answer);
    QCOMPARE(context_.input_cancelled, cancelled);
    QCOMPARE(context_.dialog_busy, 0);
  }

  void startsWithTheDefaultSelected() {
    QString selected;
    QString caption;
    when_modal_shows([&](QWidget* d) {
      selected = static_cast<InputBoxWindow*>(d)->txt_input->selectedText();
      caption = d->windowTitle();
      perform(d, Act::ok, QString());
    });
    my_input_box("Value:", "", "1234", context_);
    QCOMPARE(selected, QString("1234"));
    QCOMPARE(caption, QString("Corvanta"));
  }

  void aLongerPromptMovesEntryAndButtonsDown() {
    context_.dialog_text = "One line";
    InputBoxWindow one(context_);
    one.prepare_display();
    context_.dialog_text = "First\r\nSecond\r\nThird";
    InputBoxWindow three(context_);
    three.prepare_display();
    const int grown = three.lab_title->height() - one.lab_title->height();
    QVERIFY(grown > 0);
    QCOMPARE(three.txt_input->y() - one.txt_input->y(), grown);
    QCOMPARE(three.Command1->y() - one.Command1->y(), grown);
    QCOMPARE(three.height() - one.height(), grown);
    QCOMPARE(three.width(), one.width());
    QVERIFY(three.lab_title->geometry().bottom() < three.txt_input->y());
    QVERIFY(three.txt_input->geometry().bottom() < three.Command1->y());
  }

  // A question wider than the box wraps; the box grows in height, not in width.
  void aLongQuestionWrapsAndTheBoxGrowsInHeight() {
    context_.dialog_text = "One line";
    InputBoxWindow one(context_);
    one.prepare_display();
    context_.dialog_text =
        "Please enter the I/O port address for the output terminal data register (allowed range 0-255):";
    InputBoxWindow wrapped(context_);
    wrapped.prepare_display();
    QCOMPARE(wrapped.width(), one.width());
    QVERIFY(wrapped.lab_title->width() <= wrapped.width());
    QVERIFY(wrapped.lab_title->height() > one.lab_title->height());
    QVERIFY(wrapped.lab_title->heightForWidth(wrapped.lab_title->width()) <= wrapped.lab_title->height());
    QCOMPARE(wrapped.height() - one.height(), wrapped.lab_title->height() - one.lab_title->height());
  }

  // Qt's own bound cut a pasted entry at 32,767 characters without a word: a list of 13,334
  // bytes arrived as 10,922 and a stray digit. A paste past the box's own bound is refused
  // whole, with a notice, and the box keeps what it held.
  void aLongPasteArrivesWholeAndOnePastTheBoundIsRefusedWhole_data() {
    QTest::addColumn<int>("pasted");
    QTest::addColumn<QString>("answer");
    QTest::newRow("40,001 characters") << 40'001 << QString(40'001, u'4');
    QTest::newRow("the bound") << most_entry_characters << QString(most_entry_characters, u'4');
    QTest::newRow("one past the bound") << most_entry_characters + 1 << QStringLiteral("41,42");
  }

  void aLongPasteArrivesWholeAndOnePastTheBoundIsRefusedWhole() {
    QFETCH(int, pasted);
    QFETCH(QString, answer);
    const bool refused = pasted > most_entry_characters;
    when_modal_shows([&](QWidget* d) {
      auto* box = static_cast<InputBoxWindow*>(d);
      box->txt_input->selectAll();
      QApplication::clipboard()->setText(QString(pasted, u'4'));
      QTest::keyClick(box->txt_input, Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(box->txt_input->text().size(), answer.size());
      perform(d, Act::ok, QString());
    });
    QCOMPARE(my_input_box("Bytes:", "", "41,42", context_), answer);
    QCOMPARE(info_popup() && info_popup()->Text1->toPlainText() == QLatin1String(entry_bound_notice), refused);
  }

  // Pasted by key or by the entry's menu, dropped, or typed: an edit that
  // would take an entry past its bound leaves it as it was; one that fits is kept, up to the last
  // character the bound allows. One that reaches the entry by another way is put back.
  void anEntryTakesEditsUpToItsBound_data() {
    QTest::addColumn<QString>("how");
    for (const char* how : {"Ctrl+V", "menu", "drop", "typed", "inserted"}) QTest::newRow(how) << how;
  }

  void anEntryTakesEditsUpToItsBound() {
    QFETCH(QString, how);
    QLineEdit entry;
    entry.show();
    int refusals = 0;
    bound_entry(
        &entry, [&refusals] { ++refusals; }, 5);
    const auto edit = [&](const QString& text) {
      QApplication::clipboard()->setText(text);
      if (how == "Ctrl+V") {
        QTest::keyClick(&entry, Qt::Key_V, Qt::ControlModifier);
      } else if (how == "menu") {
        QTimer::singleShot(0, [] {
          auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
          QVERIFY(menu);
          for (QAction* action : menu->actions())
            if (action->text().startsWith("&Paste")) action->trigger();
          menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), entry.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&entry, &event);
        QTRY_VERIFY(!QApplication::activePopupWidget());
      } else if (how == "drop") {
        QMimeData data;
        data.setText(text);
        const QPoint end(entry.width() - 2, entry.height() / 2);
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&entry, &enter);
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&entry, &drop);
      } else if (how == "typed") {
        QTest::keyClicks(&entry, text);
      } else {
        entry.insert(text);
      }
    };
    entry.setText("abc");
    entry.end(false);
    int changes = 0;
    const QMetaObject::Connection counting =
        connect(&entry, &QLineEdit::textChanged, [&changes](const QString&) { ++changes; });
    edit("0123");
    // Keys go in one at a time, up to the bound.
    QTRY_COMPARE(entry.text(), how == "typed" ? QString("abc01") : QString("abc"));
    QVERIFY(refusals >= 1);
    // A paste or a drop is refused before the entry sees it: an entry that takes an edit and cuts
    // it copies the rest of the text at each character it takes, a minute for a million. Only an
    // insert from code is taken back after it.
    QCOMPARE(changes, how == "typed" || how == "inserted" ? 2 : 0);
    disconnect(counting);
    if (how == "typed") entry.setText("abc");
    edit("de");
    QCOMPARE(entry.text(), QString("abcde"));
    refusals = 0;
    edit("x");
    QTest::qWait(10);
    QCOMPARE(entry.text(), QString("abcde"));
    QVERIFY(refusals >= 1);
  }

  void refusedWhileAnotherDialogIsOpen() {
    context_.dialog_busy = 1;
    context_.input_cancelled = true;
    QCOMPARE(my_input_box("Value:", "", "5", context_), QString());
    QCOMPARE(context_.input_cancelled, true);
    QVERIFY(info_popup());
    QCOMPARE(info_popup()->Text1->toPlainText(), QString("Please inform Quillmoor about this situation..."));
    QCOMPARE(context_.dialog_busy, 1);
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::InputBoxTest)
#include "input_box_test.moc"
