// Check For Updates against a loopback server: every kind of answer, the unconfigured or refused
// server address and the automatic check that announces a release once it has asked.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QNetworkProxy>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "foundation/windows/dialog_context.h"
#include "foundation/windows/tests/dialog_answers.h"
#include "foundation/windows/tests/tab_stops.h"
#include "foundation/windows/tests/test_settings.h"
#include "scripted_http_server.h"
#include "services/updates_window.h"

namespace corvanta {

// Drives the updates window against a scripted server on this machine, whose address goes into the
// settings before a check. Manual checks start with Command1 and are over when it is enabled
// again; automatic ones start with check_for_updates() on a window that stays hidden and deletes
// itself at the end. The tests then read the labels, the stored settings, the dialogs shown and
// the requests the server counted.
class UpdateCheckTest : public QObject {
  Q_OBJECT

 private:
  TestSettings settings_;
  SettingsStore& store() { return settings_.store(); }
  // The heading and its date stand on separate lines with tags between them; the "chunked" row
  // expects both on one line of tabla, with blanks in between.
  const QByteArray newer_page =
      "<html><body>Versions<br>\r\n<b>News in version 15.00</b><br>\r\n\r\n(01.02.2027)\r\nFaster "
      "stepping\r\n</body></html>";
  const QByteArray same_page = "<p>News in version 14.92</p>\r\nAll the news\r\n";

 private slots:
  // Requests must reach the loopback server directly; a proxy set up on the machine would stand in
  // between.
  void initTestCase() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }
  void init() { settings_.reset(); }

  void answers_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("announced");   // mystatus2 and the downloads button
    QTest::addColumn<bool>("up_to_date");  // mystatus3
    QTest::addColumn<QString>("log");      // a line tabla holds, "" for an empty tabla
    const QString failed = QStringLiteral("An error occured. Your Internet connection might be down.");
    // The count is that of the page itself: the "chunked" row expects the same number as "newer",
    // so neither headers nor chunk marks are counted.
    const QString done = QStringLiteral("Response from Quillmoor completed (%1 bytes received total).");
    QTest::newRow("newer") << "newer" << done.arg(newer_page.size()) << true << false
                           << "The version of the latest release: 15.00";
    QTest::newRow("same version") << "same" << done.arg(same_page.size()) << false << true << "News in version 14.92";
    // The server answered: what it answered is said, not a connection that might be down.
    QTest::newRow("404 with a history page")
        << "404" << QStringLiteral("The server answered with status 404.") << false << false << "";
    QTest::newRow("500") << "500" << QStringLiteral("The server answered with status 500.") << false << false << "";
    QTest::newRow("empty") << "empty"
                           << "The answer held no version history." << false << false << "";
    QTest::newRow("malformed") << "malformed" << failed << false << false << "";
    QTest::newRow("chunked") << "chunked" << done.arg(newer_page.size()) << true << false
                             << "News in version 15.00     (01.02.2027)";
    QTest::newRow("oversized") << "oversized" << QStringLiteral("The answer is larger than 1 MiB.") << false << false
                               << "";
    // A server that stays silent ends with the same text as a malformed answer or a refused
    // connection.
    QTest::newRow("hang") << "hang" << failed << false << false << "";
    QTest::newRow("refused") << "refused" << failed << false << false << "";
  }
  void answers() {
    QFETCH(QString, kind);
    QFETCH(QString, status);
    QFETCH(bool, announced);
    QFETCH(bool, up_to_date);
    QFETCH(QString, log);
    ScriptedHttpServer server;
    if (kind == u"newer") server.answer(200, newer_page);
    if (kind == u"same") server.answer(200, same_page);
    // The page names a newer version, yet nothing may be announced or logged from it, because the
    // status decides first.
    if (kind == u"404") server.answer(404, newer_page);
    if (kind == u"500") server.answer(500, "<html>trouble</html>");
    if (kind == u"empty") server.answer(200, "");
    if (kind == u"malformed") server.reply = "HELLO THERE\r\n\r\n";
    if (kind == u"chunked") server.answer_chunked(newer_page);
    // 100 bytes over the client's own limit, so the case follows if that limit is changed.
    if (kind == u"oversized") server.answer(200, QByteArray(HttpClient::max_body_bytes + 100, 'x'));
    if (kind == u"hang") server.mode = ScriptedHttpServer::Mode::silent;
    store().save_setting(QStringLiteral("Maker Server Address"),
                         kind == u"refused" ? refused_address() : server.address());
    QPointer<UpdatesWindow> form = new UpdatesWindow(store());
    // The silent server is meant to run into the timeout, and 300 ms brings that well within the 5
    // seconds QTRY_VERIFY waits by default. The other cases get ample time so that a slow machine
    // does not fail them.
    form->http.set_timeout_ms(kind == u"hang" ? 300 : 5000);
    form->Command1->click();
    // The button goes off within the click, and its coming back marks the end of the check.
    // Everything below relies on that wait.
    QVERIFY(!form->Command1->isEnabled());
    QTRY_VERIFY(form->Command1->isEnabled());
    QCOMPARE(form->mystatus->text(), status);
    // The window is never shown here, so isVisible() would be false for every control;
    // isVisibleTo() tells what would show with the window.
    QCOMPARE(form->mystatus2->isVisibleTo(form), announced);
    QCOMPARE(form->Command2->isVisibleTo(form), announced);
    QCOMPARE(form->mystatus3->isVisibleTo(form), up_to_date);
    if (log.isEmpty()) QCOMPARE(form->tabla->toPlainText(), QString());
    else QVERIFY2(form->tabla->toPlainText().contains(log), qPrintable(form->tabla->toPlainText()));
    // The version is kept only when it is newer; the "same version" row leaves it empty although
    // its page was read.
    QCOMPARE(form->update_new_version, announced ? QStringLiteral("15.00") : QString());
    // A malformed answer makes the client try again; every try asks the same.
    if (kind != u"refused") {
      // Only the malformed answer leads to more than one request. The refused address is left out
      // of this block, since it does not lead to this server.
      QCOMPARE(server.request_lines.size() > 1, kind == u"malformed");
      for (const QByteArray& request_line : server.request_lines)
        QCOMPARE(request_line, QByteArray("GET /versionhistorycorvanta.php HTTP/1.1"));
    }
    delete form;
  }

  void downloadsPageIsTheServersPage() {
    ScriptedHttpServer server;
    server.answer(200, newer_page);
    store().save_setting(QStringLiteral("Maker Server Address"), server.address());
    UpdatesWindow form(store());
    QList<QUrl> opened;
    // Takes the place of the browser and records the address instead.
    form.open_url = [&opened](const QUrl& url) { opened << url; };
    form.Command1->click();
    // The downloads button appears only after a newer version was found, so the click has to wait
    // for the answer.
    QTRY_VERIFY(form.Command2->isVisibleTo(&form));
    form.Command2->click();
    QCOMPARE(opened, QList<QUrl>{QUrl(server.address() + "/downloads.php")});
  }

  // The message names the line to fill in as the file holds it, and shows all of its lines.
  // As in a dialog: Tab goes round the controls and out of the text box, Enter presses the
  // focused button and Escape closes the window.
  void theKeysOfADialog() {
    QPointer<UpdatesWindow> form = new UpdatesWindow(store());
    form->show();
    // Keyboard focus belongs to the active window; without this wait the focus checks below could
    // run too early.
    QVERIFY(QTest::qWaitForWindowActive(form));
    form->Command1->setFocus();
    // Command2 is missing from the round because it stays hidden until a newer version is found.
    // The extra parentheses keep the commas of the list from splitting the macro's arguments.
    QCOMPARE(tab_stops(), (QList<QWidget*>{form->Command1, form->Check1, form->tabla}));
    QCOMPARE(QApplication::focusWidget(), form->Command1);
    // With no server address stored the press is answered at once, so the text can be compared
    // without waiting.
    QTest::keyClick(form->Command1, Qt::Key_Return);
    QVERIFY(form->mystatus->text().startsWith(QStringLiteral("The maker's server address is not configured.")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Escape closes the window, which then deletes itself and turns the QPointer null.
    QTRY_VERIFY(!form);
  }

  void unconfiguredServerConnectsNowhereAndSaysWhereToSetIt() {
    // The server listens from the start, but its address is stored only for the last step; until
    // then its count of connections must stay 0.
    ScriptedHttpServer server;
    server.answer(200, newer_page);
    UpdatesWindow form(store());
    // Kept as the measure for the label: the long message makes it grow upward from the same
    // bottom edge, with tabla ending above it, and the last step expects exactly this place again.
    const QRect one_line = form.mystatus->geometry();
    form.Command1->click();
    QCOMPARE(form.mystatus->text(),
             QStringLiteral("The maker's server address is not configured. Set \"Maker Server Address\" to the "
                            "server's address in the settings file ") +
                 store().file_path() +
                 QStringLiteral(" (the line Maker%20Server%20Address= in its [General] section)."));
    QFile file(store().file_path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QVERIFY(lines.contains("[General]"));
    // The name stands in the file with its blanks as %20, the form the message quotes. The line
    // has to be there with an empty value for the user to find and fill in.
    QVERIFY(lines.contains("Maker%20Server%20Address="));
    // The height the wrapped text needs at the label's width; the label must be at least that high
    // to show all lines.
    const QRect text_room = form.mystatus->fontMetrics().boundingRect(QRect(0, 0, form.mystatus->width(), 0),
                                                                      Qt::TextWordWrap, form.mystatus->text());
    QVERIFY(text_room.height() > one_line.height());
    QVERIFY(form.mystatus->height() >= text_room.height());
    QCOMPARE(form.mystatus->geometry().bottom(), one_line.bottom());
    QVERIFY(form.tabla->geometry().bottom() < form.mystatus->y());
    QVERIFY(form.Command1->isEnabled());
    // Lets the event loop run, so that a connection begun late would still be counted.
    QTest::qWait(50);
    QCOMPARE(server.connections, 0);
    // The automatic check without an address ends by itself: the window goes away and the server
    // hears nothing.
    QPointer<UpdatesWindow> automatic = new UpdatesWindow(store());
    automatic->check_for_updates();
    QTRY_VERIFY(automatic.isNull());
    QCOMPARE(server.connections, 0);
    // Once the address is set, in the open window, the status is one line again.
    store().save_setting(QStringLiteral("Maker Server Address"), server.address());
    // The same window is used again, so the address must be read at each click and not only when
    // the window is made.
    form.Command1->click();
    QTRY_VERIFY(form.Command1->isEnabled());
    QCOMPARE(form.mystatus->geometry(), one_line);
    QVERIFY(form.tabla->toPlainText().contains(QStringLiteral("15.00")));
  }

  // An address that is set but names no http(s) server was said to be "not configured".
  void aRefusedServerAddressIsNamedAsSuch() {
    // A well-formed address of another scheme: it counts as set, so the message quotes it instead
    // of calling it not configured.
    store().save_setting(QStringLiteral("Maker Server Address"), QStringLiteral("file:///tmp/versions"));
    UpdatesWindow form(store());
    form.Command1->click();
    QCOMPARE(form.mystatus->text(),
             QStringLiteral("The maker's server address \"file:///tmp/versions\" names no http or https server. Set "
                            "\"Maker Server Address\" to the server's address in the settings file ") +
                 store().file_path() +
                 QStringLiteral(" (the line Maker%20Server%20Address= in its [General] section)."));
    QVERIFY(form.Command1->isEnabled());
  }

  void checkBoxStoresTheAutomaticCheck() {
    UpdatesWindow form(store());
    QVERIFY(!form.Check1->isChecked());
    form.Check1->click();
    // The default of 5 is neither of the two states of the box, so a missing entry cannot pass for
    // a stored 1.
    QCOMPARE(store().get_setting_num(QStringLiteral("Check For Updates Automatically"), 5), 1);
    QVERIFY(UpdatesWindow(store()).Check1->isChecked());
  }

  void automaticCheckAnnouncesANewReleaseOnceOverTwoStarts() {
    ScriptedHttpServer server;
    server.answer(200, newer_page);
    store().save_setting(QStringLiteral("Maker Server Address"), server.address());
    auto shown = std::make_shared<QStringList>();
    // Both starts share one settings store, as two runs of the program would; what the first
    // stores keeps the second silent.
    for (int start = 1; start <= 2; ++start) {
      // An answer is prepared for the first start only, since the second is to ask nothing.
      if (start == 1) answer_dialogs(shown, {"no"});
      QPointer<UpdatesWindow> form = new UpdatesWindow(store());
      QList<QUrl> opened;
      form->open_url = [&opened](const QUrl& url) { opened << url; };
      form->Timer1->setInterval(100);
      form->check_for_updates();
      QVERIFY(!form->isVisible());
      // The window deletes itself when the check is over. The question takes a number of ticks,
      // hence the shortened interval and the longer wait.
      QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), 10000);
      QVERIFY(opened.isEmpty());
      // The second start asks the server too, so its silence comes from the stored version and not
      // from a skipped check.
      QCOMPARE(server.connections, start);
    }
    QCOMPARE(shown->size(), 1);
    QVERIFY(shown->first().contains(QStringLiteral("Corvanta v15.00")));
    QCOMPARE(store().get_setting(QStringLiteral("Check For Updates Last New Version"), QString()),
             QStringLiteral("15.00"));
  }

  // A dialog up at the moment of the question (Change Clock Frequency) kept it from showing, yet
  // the release was stored as announced and never shown. It is asked at the next start.
  void aQuestionThatCouldNotShowIsAskedAtTheNextStart() {
    ScriptedHttpServer server;
    server.answer(200, newer_page);
    store().save_setting(QStringLiteral("Maker Server Address"), server.address());
    auto shown = std::make_shared<QStringList>();
    for (int start = 1; start <= 2; ++start) {
      // Start 1 runs as if another dialog were up, start 2 with none.
      dialog_context().dialog_busy = start == 1 ? 1 : 0;
      if (start == 2) answer_dialogs(shown, {"no"});
      QPointer<UpdatesWindow> form = new UpdatesWindow(store());
      form->Timer1->setInterval(100);
      form->check_for_updates();
      QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), 10000);
      // After start 1 the entry must still be empty: a version stored without its question shown
      // would silence start 2 as well.
      QCOMPARE(store().get_setting(QStringLiteral("Check For Updates Last New Version"), QString()),
               start == 1 ? QString() : QStringLiteral("15.00"));
    }
    // The dialog context is shared by the whole program, so a count left behind would hold back
    // dialogs in later tests.
    dialog_context().dialog_busy = 0;
    QCOMPARE(shown->size(), 1);
  }

  // The question's tick came up over a closing program, in the exit's wait: held, the ticks wait
  // and the question comes once they go on; held between the tick and the question too.
  void aHeldCheckWaitsWithItsQuestion() {
    auto shown = std::make_shared<QStringList>();
    QPointer<UpdatesWindow> form = new UpdatesWindow(store());
    form->open_url = [](const QUrl&) {};
    bool held = true;
    form->held = [&held] { return held; };
    // The state just before the question is set by hand, with a newer version found and 19 ticks
    // counted, so the next tick that counts brings the question and no server is needed.
    form->update_new_version = QStringLiteral("15.00");
    form->update_tick_count = 19;
    answer_dialogs(shown, {"no"});
    form->Timer1_Timer();
    // A held tick is not counted: the number stays at 19 and nothing is stored.
    QCOMPARE(form->update_tick_count, 19);
    QCOMPARE(store().get_setting(QStringLiteral("Check For Updates Last New Version"), QString()), QString());
    held = false;
    form->Timer1->setInterval(100);
    form->Timer1_Timer();
    QVERIFY(shown->isEmpty());  // the question comes from the event loop, not inside the tick
    // Held again after the tick has set off the question but before the event loop could show it.
    // The 300 ms run the loop past several timer intervals, and still nothing may be shown or
    // stored.
    held = true;
    QTest::qWait(300);
    QVERIFY(shown->isEmpty());
    QCOMPARE(store().get_setting(QStringLiteral("Check For Updates Last New Version"), QString()), QString());
    held = false;
    // The question put off is not lost: it comes once after the hold ends, and only then is 15.00
    // stored as announced.
    QTRY_COMPARE(shown->size(), 1);
    QCOMPARE(store().get_setting(QStringLiteral("Check For Updates Last New Version"), QString()),
             QStringLiteral("15.00"));
    QTRY_VERIFY(form.isNull());
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::UpdateCheckTest)
#include "update_check_test.moc"
