// The print command's failures: a PDF name that cannot be written is refused at once with the
// file and the reason, before anything is printed, and a named pipe at the name never holds
// the program; a printer that fails is named. A close during a print waits for its end.
#include <unistd.h>

#include <QDir>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "foundation/tests/odd_files.h"
#include "foundation/tests/thread_clock.h"
#include "foundation/windows/tests/message_answer.h"
#include "foundation/windows/tests/test_settings.h"
#include "pdf_probe.h"
#include "services/print_command.h"

namespace corvanta {

// Runs the print command with a ready answer in place of the Print dialog, then checks the message
// box, the file and the print context. The answer is a callback stored in print_; it fills in
// printer, font and copies and marks the print as confirmed. Callback and message answer must both
// be in place before print(), because they are used inside that call. init gives every test a
// fresh context and cleared settings.
class PrintCommandTest : public QObject {
  Q_OBJECT
  TestSettings settings_;
  // The dialog callbacks refer to this object, so it has to live as long as they may be called;
  // init assigns a new value into it, which also drops the old callback.
  PrintContext print_;

  void print() {
    print_command(nullptr, QStringLiteral("Report"), QStringLiteral("LD A,(HL)"), settings_.store(), print_);
  }

  // Uses Qt's own file name encoding, so the pipe is made at the very name the command will open.
  static std::filesystem::path file_path(const QString& path) { return QFile::encodeName(path).toStdString(); }

 private slots:
  void init() {
    settings_.reset();
    print_ = PrintContext{};
  }

  // The names are also keys: the test compares them to decide what to set up, so a renamed row
  // needs its branch changed too. "missing/out.pdf" has no branch, as the absent folder is the
  // case itself.
  void anUnwritablePdfNameIsRefusedAtOnceWithTheReason_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a missing folder") << "missing/out.pdf"
                                      << "No such file or directory";
    QTest::newRow("a folder at the name") << "folder.pdf"
                                          << "Is a folder";
    QTest::newRow("a read-only file") << "read-only.pdf"
                                      << "Permission denied";
    QTest::newRow("in a read-only folder") << "locked/out.pdf"
                                           << "Permission denied";
    QTest::newRow("a named pipe") << "pipe.pdf"
                                  << "Is a named pipe";
    // Opening a pipe for writing normally waits for a reader. With one present the open would
    // succeed at once, so this row shows that the pipe is refused for what it is.
    QTest::newRow("a named pipe a reader waits on") << "read.pdf"
                                                    << "Is a named pipe";
    QTest::newRow("a file where a folder should be") << "plain/out.pdf"
                                                     << "Not a directory";
  }

  void anUnwritablePdfNameIsRefusedAtOnceWithTheReason() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    // Root is not bound by the folder's permission bits, so the expected refusal would not come.
    if (name.startsWith(QStringLiteral("locked/")) && ::geteuid() == 0) QSKIP("root writes there anyway");
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    OddFiles odd;
    int reader = -1;
    if (name == QStringLiteral("folder.pdf")) QVERIFY(QDir().mkpath(path));
    if (name == QStringLiteral("pipe.pdf")) odd.make(OddKind::pipe, file_path(path));
    if (name == QStringLiteral("read.pdf")) {
      odd.make(OddKind::pipe, file_path(path));
      // O_NONBLOCK lets the reading end open without waiting for a writer.
      reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    if (name == QStringLiteral("plain/out.pdf"))
      QVERIFY(QFile(dir.filePath(QStringLiteral("plain"))).open(QIODevice::WriteOnly));
    if (name == QStringLiteral("read-only.pdf")) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      // Read back at the end, to show that the refused print neither emptied nor replaced the
      // file.
      file.write("kept");
      file.close();
      QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    if (name == QStringLiteral("locked/out.pdf")) {
      QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("locked"))));
      // Read and execute without write: names in the folder can be looked up but no file can be
      // created.
      QFile::setPermissions(dir.filePath(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }

    answer_print_dialog_with_pdf(path, 1, print_);
    const auto shown = answer_next_message();
    const ThreadClock took = ThreadClock::of_this_thread();
    // The call is guarded because opening a pipe could block for good. The result is checked only
    // after the reader is closed and the folder unlocked.
    const bool in_time = odd.returns_in_time([&] { print(); });
    if (reader >= 0) ::close(reader);
    // Done before the checks, since a failing QVERIFY leaves the function at once and the folder
    // would stay read-only. In the other rows the folder does not exist and the call has no
    // effect.
    QFile::setPermissions(dir.filePath(QStringLiteral("locked")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(in_time);
    QVERIFY(took.elapsed() < std::chrono::seconds(5));  // the message box is answered within a few event-loop turns
    // The two-argument arg() replaces both markers in one pass, so a "%2" inside the path would
    // stay as it is.
    QCOMPARE(shown->text, QStringLiteral("The PDF file \"%1\" could not be written. %2.").arg(path, reason));
    QCOMPARE(shown->picture, QStringLiteral("img_err"));
    QCOMPARE(print_.printer.copies, 1);
    if (name == QStringLiteral("read-only.pdf")) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll(), QByteArray("kept"));
    }
  }

  // Without a print system the printer cannot even start the job; before, the command ended
  // without a word.
  void aPrinterThatFailsIsNamed() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("a print system may take the job and fail it later");
    print_.show_print_dialog = [this](QWidget*) {
      print_.printer = {QStringLiteral("No Such Printer"), QString(), QStringLiteral("DejaVu Sans Mono"), 9, 2};
      print_.print_confirmed = 1;
    };
    const auto shown = answer_next_message();
    print();
    QCOMPARE(shown->text, QStringLiteral("The printer \"No Such Printer\" did not take the print job."));
    // The answer asked for 2 copies, so 1 here shows that the count goes back even after a failed
    // job.
    QCOMPARE(print_.printer.copies, 1);
  }

  // A print lets its window's events in as it goes; a close that comes meanwhile waits for the
  // print, which writes its whole file, and then closes the window. Before, the print held the
  // events until it was over.
  void aCloseDuringAPrintWaitsForItsEnd() {
    if (!pdf_tools_installed()) QSKIP("pdfinfo is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    answer_print_dialog_with_pdf(pdf, 1, print_);
    QWidget window;
    window.show();
    struct {
      bool came = false;
      bool file_written = false;
      bool window_open = false;
    } close_asked;
    // A zero timer fires only when events are processed, and the first chance for that is inside
    // print_command.
    QTimer::singleShot(0, &window, [&] {
      close_asked.came = true;
      close_asked.file_written = QFile::exists(pdf);
      window.close();
      close_asked.window_open = window.isVisible();
    });
    QString text;
    for (int line = 1; line <= 300; ++line) text += QStringLiteral("%1 PRINT \"LINE\"\r\n").arg(line * 10);
    print_command(&window, QStringLiteral("Report"), text, settings_.store(), print_);
    // Needed first: had the timer never fired, file_written would still be false and the next
    // check would pass for nothing.
    QVERIFY(close_asked.came);
    QVERIFY(!close_asked.file_written);
    QVERIFY(close_asked.window_open);
    // No events are processed between the return and this check, so the delayed close must have
    // happened within print_command.
    QVERIFY(!window.isVisible());
    QVERIFY(pdf_pages(pdf) > 1);
    QVERIFY(pdf_text(pdf).contains(QStringLiteral("3000 PRINT \"LINE\"")));
  }

  void aWritablePdfNameSaysNothing() {
    QTemporaryDir dir;
    answer_print_dialog_with_pdf(dir.filePath(QStringLiteral("out.pdf")), 1, print_);
    const auto shown = answer_next_message();
    print();
    // The text stays empty if no box appears; an unexpected box would be answered and fail here
    // instead of holding the test.
    QCOMPARE(shown->text, QString());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("out.pdf"))).size() > 0);
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::PrintCommandTest)
#include "print_command_test.moc"
