// "My Msg Box": the answer of each style and key, its buttons and picture, its layout and
// growth with the message.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

#include "foundation/settings_store.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/message_box_text.h"
#include "foundation/windows/message_box_window.h"
#include "modal_driver.h"
#include "test_settings.h"
#include "window_system_events.h"

namespace corvanta {

namespace {

enum class Act { click_ok, click_no, key_y, key_z, key_n, key_enter, key_escape, close_window };

void perform(QWidget* dialog, Act act) {
  auto* box = static_cast<MessageBoxWindow*>(dialog);
  switch (act) {
    case Act::click_ok: QTest::mouseClick(box->Command1, Qt::LeftButton); break;
    case Act::click_no: QTest::mouseClick(box->Command2, Qt::LeftButton); break;
    case Act::key_y: QTest::keyClick(box->Command1, Qt::Key_Y); break;
    case Act::key_z: QTest::keyClick(box->txt_title, Qt::Key_Z); break;
    case Act::key_n: QTest::keyClick(box->Command1, Qt::Key_N); break;
    case Act::key_enter: QTest::keyClick(box, Qt::Key_Return); break;
    case Act::key_escape: QTest::keyClick(box, Qt::Key_Escape); break;
    case Act::close_window: box->close(); break;
  }
}

}  // namespace

class MessageBoxTest : public QObject {
  Q_OBJECT
  TestSettings settings_;
  DialogContext context_;

 private slots:
  // The dialogs record their design geometry in the first test; later tests reuse it.
  void initTestCase() { settings_.reset(); }

  void init() { context_ = DialogContext{}; }

  void answersEachStyleAndKey_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("act");
    QTest::addColumn<int>("result");
    QTest::newRow("OK box, OK") << 0 << int(Act::click_ok) << 1;
    QTest::newRow("OK box, Enter") << 0 << int(Act::key_enter) << 1;
    QTest::newRow("OK box, Y") << 0 << int(Act::key_y) << 1;
    QTest::newRow("OK box, N closes with No") << 0 << int(Act::key_n) << 7;
    QTest::newRow("OK box, Esc") << 0 << int(Act::key_escape) << 1;
    QTest::newRow("question, Yes") << 4 << int(Act::click_ok) << 6;
    QTest::newRow("question, No") << 4 << int(Act::click_no) << 7;
    QTest::newRow("question, Z") << 4 << int(Act::key_z) << 6;
    QTest::newRow("question, Y") << 4 << int(Act::key_y) << 6;
    QTest::newRow("question, N") << 4 << int(Act::key_n) << 7;
    QTest::newRow("question, Enter") << 4 << int(Act::key_enter) << 6;
    QTest::newRow("question, Esc") << 4 << int(Act::key_escape) << 7;
    QTest::newRow("question, closed") << 4 << int(Act::close_window) << 7;
    QTest::newRow("error, OK") << 16 << int(Act::click_ok) << 1;
    QTest::newRow("information, OK") << 64 << int(Act::click_ok) << 1;
    QTest::newRow("warning, closed") << 48 << int(Act::close_window) << 1;
    QTest::newRow("style 36 is a plain OK box") << 36 << int(Act::key_enter) << 1;
    // A question whose Yes does harm: Enter answers No, every other way as a plain question.
    const int default_no = 4 + kSecondButtonDefault;
    QTest::newRow("question, No by default, Enter") << default_no << int(Act::key_enter) << 7;
    QTest::newRow("question, No by default, Yes") << default_no << int(Act::click_ok) << 6;
    QTest::newRow("question, No by default, Y") << default_no << int(Act::key_y) << 6;
    QTest::newRow("question, No by default, Esc") << default_no << int(Act::key_escape) << 7;
  }

  void answersEachStyleAndKey() {
    QFETCH(int, style);
    QFETCH(int, act);
    QFETCH(int, result);
    when_modal_shows([act](QWidget* dialog) { perform(dialog, Act(act)); });
    QCOMPARE(my_msgbox("Proceed?", style, "", context_), result);
    QCOMPARE(context_.msgbox_result, result);
    QCOMPARE(context_.dialog_busy, 0);
  }

  // A question closed without an answer must not repeat the previous box's Yes.
  void closedQuestionIsNoEvenAfterAnEarlierYes() {
    when_modal_shows([](QWidget* d) { perform(d, Act::click_ok); });
    QCOMPARE(my_msgbox("Overwrite?", 4, "", context_), 6);
    when_modal_shows([](QWidget* d) { perform(d, Act::close_window); });
    QVERIFY(!ask_yes("Delete?", "", context_));
  }

  // Style 0 shows the OK picture, which is no icon: a warning such as Change Main Font's, or a
  // welcome, wears no tick.
  void showsTheButtonsAndPictureOfTheStyle_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("no_button");
    QTest::addColumn<bool>("icon_seen");
    QTest::newRow("OK") << 0 << "img_ok" << false << false;
    QTest::newRow("question") << 4 << "img_ask" << true << true;
    QTest::newRow("error") << 16 << "img_err" << false << true;
    QTest::newRow("information") << 64 << "img_info" << false << true;
    QTest::newRow("warning") << 48 << "img_warn" << false << true;
    QTest::newRow("plain") << kPlainMessage << "" << false << false;
    QTest::newRow("question with icon bits") << 36 << "" << false << false;
  }

  void showsTheButtonsAndPictureOfTheStyle() {
    QFETCH(int, style);
    QFETCH(QString, picture);
    QFETCH(bool, no_button);
    QFETCH(bool, icon_seen);
    context_.dialog_text = "Text";
    context_.msgbox_style = style;
    MessageBoxWindow box(context_);
    box.prepare_display();
    for (QLabel* image : {box.img_ok, box.img_ask, box.img_err, box.img_info, box.img_warn})
      QCOMPARE(!image->isHidden(), image->objectName() == picture);
    QCOMPARE(!box.Command2->isHidden(), no_button);
    QCOMPARE(box.Command1->text(), no_button ? QString("Yes") : QString("OK"));
    if (no_button) QVERIFY(box.Command1->x() < box.Command2->x());  // Yes stands left of No
    // Where the pictures stand, as painted: one colour where none is seen.
    const QImage corner = box.grab(box.img_ok->geometry()).toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < corner.height(); ++y)
      for (int x = 0; x < corner.width(); ++x) colours.insert(corner.pixel(x, y));
    QCOMPARE(colours.size() > 1, icon_seen);
  }

  void keepsTheButtonsInsideTheWindow() {
    for (const QString& text : {QString(), QString(200, 'w')}) {
      context_.dialog_text = text;
      context_.msgbox_style = 4;
      MessageBoxWindow box(context_);
      box.prepare_display();
      QVERIFY(box.Command1->x() >= 0);
      QVERIFY(box.Command2->x() >= 0);
      QVERIFY(box.Command1->geometry().right() < box.width());
      QVERIFY(box.Command2->geometry().bottom() < box.height());
      QVERIFY(box.lab_title->geometry().bottom() < box.Command1->y());
    }
  }

  void centresOnlyOneLineMessages_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("centred");
    QTest::newRow("one line") << "Program loaded." << true;
    QTest::newRow("two lines") << "First\r\nSecond" << false;
    QTest::newRow("one line ending in a line break") << "Only one\r\n" << false;
  }

  void centresOnlyOneLineMessages() {
    QFETCH(QString, text);
    QFETCH(bool, centred);
    context_.dialog_text = text;
    MessageBoxWindow box(context_);
    box.prepare_display();
    QCOMPARE(bool(box.lab_title->alignment() & Qt::AlignHCenter), centred);
    QVERIFY(!box.lab_title->text().endsWith('\n'));
    QCOMPARE(box.txt_title->toPlainText(), box.lab_title->text());
  }

  void growsWithTheMessage() {
    context_.dialog_text = "One";
    MessageBoxWindow one(context_);
    one.prepare_display();
    context_.dialog_text = "One\r\nTwo\r\nThree";
    MessageBoxWindow three(context_);
    three.prepare_display();
    const int grown = three.lab_title->height() - one.lab_title->height();
    QVERIFY(grown > 0);
    QCOMPARE(three.height() - one.height(), grown);
    QCOMPARE(three.Command1->y() - one.Command1->y(), grown);
  }

  // A line wider than two thirds of the screen wraps there and the box grows in height; every
  // line stays in view, also a word that has no blank to break at.
  void wrapsAtTwoThirdsOfTheScreen_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("long sentence")
        << QString("The ROM welcome message shows after about 650000 instructions. ").repeated(8);
    QTest::newRow("one long word") << QString(300, 'w');
    QTest::newRow("short words before long ones")
        << "Error in line 2:\r\nx = " + QString(200, 'w') + "...\r\nArgument '" + QString(200, 'w') + "...";
  }

  void wrapsAtTwoThirdsOfTheScreen() {
    QFETCH(QString, text);
    context_.dialog_text = text;
    MessageBoxWindow box(context_);
    box.prepare_display();
    const int limit = message_wrap_width(box.screen()->availableGeometry().width());
    QVERIFY2(box.width() <= limit, qPrintable(QString("%1 > %2").arg(box.width()).arg(limit)));
    QVERIFY(box.lab_title->height() > 2 * box.lab_title->fontMetrics().height());
    QVERIFY(box.lab_title->geometry().bottom() < box.Command1->y());
    box.show();
    QCoreApplication::processEvents();
    QCOMPARE(box.txt_title->verticalScrollBar()->maximum(), 0);
  }

  // A long message keeps its first kMessageBoxTextLimit characters and counts what it leaves out
  // in characters: an emoji or a letter with its accent is one, however many UTF-16 units it takes.
  void aLongMessageIsCutAtAWholeCharacter() {
    const QString head(kMessageBoxTextLimit - 1, u'x');
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString shown = message_box_text(head + smile.repeated(3));
    QVERIFY(shown.startsWith(head + smile + "...\r\n"));
    QVERIFY(shown.endsWith(": 2 more characters are left out.)"));
    const QString accent = QString::fromUtf8("e\xCC\x81");
    QVERIFY(message_box_text(head + accent + "yz").startsWith(head + accent + "..."));
    QVERIFY(message_box_text(head + accent + "yz").endsWith(": 2 more characters are left out.)"));
    QCOMPARE(message_box_text(head + accent), head + accent);
  }

  // Whatever a caller hands it, the box lays out a bounded text and stays within the screen
  // with its buttons in view; a text taller than the screen scrolls.
  void staysWithinTheScreen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");
    const QString megabyte_line(1 << 20, 'x');
    QTest::newRow("a line quoted twice, 2 MB")
        << "Error in line 1:\r\n" + megabyte_line + "\r\n" + megabyte_line << true;
    QTest::newRow("2 MB of short lines") << QString("Line 6: Unused declaration\r\n").repeated(70000) << true;
    QTest::newRow("a thousand short lines") << QString("x\r\n").repeated(1000) << false;
  }

  void staysWithinTheScreen() {
    QFETCH(QString, text);
    QFETCH(bool, cut);
    context_.dialog_text = text;
    MessageBoxWindow box(context_);
    box.prepare_display();
    const QString shown = box.txt_title->toPlainText();
    QVERIFY(shown.size() <= kMessageBoxTextLimit + 100);
    QCOMPARE(shown.endsWith(" more characters are left out.)"), cut);
    const QRect screen = box.screen()->availableGeometry();
    QVERIFY2(box.height() <= screen.height() && box.width() <= screen.width(),
             qPrintable(QString("%1 x %2").arg(box.width()).arg(box.height())));
    QVERIFY(box.Command1->geometry().bottom() < box.height());
    QVERIFY(box.txt_title->geometry().bottom() < box.Command1->y());
    box.show();
    QCoreApplication::processEvents();
    QVERIFY(box.txt_title->verticalScrollBar()->maximum() > 0);
  }

  void defaultTitleIsTheProductName() {
    QString caption;
    when_modal_shows([&caption](QWidget* d) {
      caption = d->windowTitle();
      perform(d, Act::click_ok);
    });
    QCOMPARE(my_msgbox("", 0, "", context_), 1);
    QCOMPARE(caption, QString("Corvanta"));
    when_modal_shows([&caption](QWidget* d) {
      caption = d->windowTitle();
      perform(d, Act::click_ok);
    });
    my_msgbox("x", 0, "Own Title", context_);
    QCOMPARE(caption, QString("Own Title"));
  }

  void secondBoxWhileOneIsOpenIsDropped() {
    int inner = -1;
    bool inner_shown = false;
    when_modal_shows([&](QWidget* outer) {
      // A timer or an automation call raising a message meanwhile.
      QPointer<QTimer> watch = when_modal_shows([&inner_shown](QWidget* d) {
        if (d->isVisible() && static_cast<MessageBoxWindow*>(d)->lab_title->text() != "First") inner_shown = true;
      });
      inner = my_msgbox("Delete everything?", 4, "", context_);
      delete watch;
      perform(outer, Act::click_no);
    });
    QCOMPARE(my_msgbox("First", 4, "", context_), 7);
    QCOMPARE(inner, 0);
    QVERIFY(!inner_shown);
    QCOMPARE(context_.dialog_busy, 0);
  }

  // A message of the start's (a remembered source that does not open) waited with the start's
  // batch holding the settings as they were read, and what the user changed by hand in the file
  // meanwhile was written over when the batch ended. The batch's writes are in the file while a
  // message waits, and the batch goes on from the file as the user left it.
  void aChangeByHandWhileAMessageWaitsInABatchIsKept() {
    const QString path = settings_.path("batched.ini");
    SettingsStore store(path);
    store.save_setting("First", "1");
    QByteArray file_while_shown;
    {
      const SettingsBatch batch(store);
      store.save_setting("Before", "1");
      when_modal_shows([&](QWidget* dialog) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) file_while_shown = file.readAll();
        file.close();
        if (file.open(QIODevice::Append)) file.write("[Mine]\nby%20hand=1\n");
        file.close();
        perform(dialog, Act::click_ok);
      });
      my_msgbox("The file could not be opened.", 16, "", context_);
      store.save_setting("After", "1");
    }
    QVERIFY(file_while_shown.contains("Before=1"));
    SettingsStore read(path);
    for (const char* name : {"First", "Before", "After"}) QCOMPARE(read.get_setting(name, ""), "1");
    QCOMPARE(read.find_subkey_setting("Mine", "by hand"), "1");
  }

  void askYesIsFalseWhileAnotherDialogIsOpen() {
    context_.dialog_busy = 1;
    QVERIFY(!ask_yes("Overwrite the file?", "", context_));
    QCOMPARE(context_.dialog_busy, 1);
  }

  void restoresCompilerLiteralsOnlyWhileCompiling() {
    context_.restore_literals = [](const QString& t) { return QString(t).replace("@1", "\"hi\""); };
    QString shown;
    auto read_and_close = [&shown](QWidget* d) {
      shown = static_cast<MessageBoxWindow*>(d)->lab_title->text();
      perform(d, Act::click_ok);
    };
    when_modal_shows(read_and_close);
    my_msgbox("Bad literal @1", 16, "", context_);
    QCOMPARE(shown, QString("Bad literal @1"));
    context_.compiling_flag = true;
    when_modal_shows(read_and_close);
    my_msgbox("Bad literal @1", 16, "", context_);
    QCOMPARE(shown, QString("Bad literal \"hi\""));
  }

  void clickOnTheTextCopiesTheWrappedMessage() {
    const QString path = "C:\\" + QString(60, 'p');
    context_.dialog_text = "File " + path;
    MessageBoxWindow box(context_);
    box.prepare_display();
    box.show();
    QApplication::clipboard()->clear();
    QTest::mouseClick(box.txt_title->viewport(), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), "File C:\\\n" + QString(60, 'p'));
    QVERIFY(box.isVisible());
  }

  void scalesWithTheDialogFactor() {
    MessageBoxWindow plain(context_);
    settings_.store().save_setting_num("Scale 3", 150);
    MessageBoxWindow large(context_);
    QCOMPARE(large.Command1->width(), plain.Command1->width() * 3 / 2);
    QCOMPARE(large.Command1->x(), plain.Command1->x() * 3 / 2);
    settings_.store().save_setting_num("Scale 3", 100);
  }

  // What waited while a command let no events run comes in before its box. The window
  // manager's close, which the platform refuses for a window the box blocks, is carried out once
  // the box is answered; a key and a click, aimed at the window the box is about to block, do not
  // press the command's button again under it, nor after it in the window closed meanwhile.
  void whatWaitedComesInBeforeTheBoxButKeysAndClicks() {
    QWidget window;
    auto* button = new QPushButton("Run", &window);
    int presses = 0;
    connect(button, &QPushButton::clicked, [&presses] { ++presses; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    button->setFocus();
    queue_key(button, Qt::Key_Space);
    queue_click(button);
    queue_window_manager_close(&window);
    bool open_under_the_box = false;
    when_modal_shows([&](QWidget* dialog) {
      open_under_the_box = window.isVisible();
      perform(dialog, Act::click_ok);
    });
    QCOMPARE(my_msgbox("Done.", 0, "", context_), 1);
    QVERIFY(open_under_the_box);
    QVERIFY(!window.isVisible());
    QCOMPARE(presses, 0);
  }

  // Keys and a click made for a window while a command held the events: "n" or "y" would answer
  // the question, and the click press its button again under it. They reach the window once the
  // box is answered, in order: the letters its entry, then the click its button.
  void keysAndClicksThatWaitedReachTheirWindowOnceTheBoxIsAnswered() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* line = new QLineEdit(&window);
    auto* button = new QPushButton("Run", &window);
    layout->addWidget(line);
    layout->addWidget(button);
    int presses = 0;
    connect(button, &QPushButton::clicked, [&presses] { ++presses; });
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    line->setFocus();
    queue_key(line, Qt::Key_N);
    queue_key(line, Qt::Key_Y);
    queue_click(button);
    QString typed_under_the_box = QStringLiteral("unset");
    when_modal_shows([&](QWidget* dialog) {
      typed_under_the_box = line->text();
      perform(dialog, Act::click_no);
    });
    QCOMPARE(my_msgbox("Save?", 4, "", context_), 7);
    QCOMPARE(typed_under_the_box, QString());
    QVERIFY(let_in_what_waits());
    QCOMPARE(line->text(), QStringLiteral("ny"));
    QCOMPARE(presses, 1);
    QVERIFY(!button->isDown());
  }

  // A command posted while another held the events (a call on the socket, a key's queued slot)
  // runs before the box, and the key it is followed by waits for the box like the rest.
  void aCommandLetInBeforeTheBoxRunsAndTheKeysAfterItReachTheEntryOnceTheBoxIsAnswered() {
    QWidget window;
    auto* line = new QLineEdit(&window);
    (new QVBoxLayout(&window))->addWidget(line);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    line->setFocus();
    bool inner_ran = false;
    QMetaObject::invokeMethod(
        line,
        [&] {
          inner_ran = true;
          queue_key(line, Qt::Key_A);
        },
        Qt::QueuedConnection);
    bool ran_before_the_box = false;
    QString typed_under_the_box = QStringLiteral("unset");
    when_modal_shows([&](QWidget* dialog) {
      ran_before_the_box = inner_ran;
      typed_under_the_box = line->text();
      perform(dialog, Act::click_ok);
    });
    QCOMPARE(my_msgbox("Done.", 0, "", context_), 1);
    QVERIFY(ran_before_the_box);
    QCOMPARE(typed_under_the_box, QString());
    QVERIFY(let_in_what_waits());
    QCOMPARE(line->text(), QStringLiteral("a"));
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::MessageBoxTest)
#include "message_box_test.moc"
