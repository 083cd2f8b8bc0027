// The running program closed, by a signal or from its File menu, while it works: an assembly or a
// compile let the close run under it and the program crashed, or the BASIC window, busy with its
// compile, answered the exit as a Cancel and the program stayed up; a run in step mode kept an
// empty log.txt, since nothing ran Stop. Now the close waits for the work and ends the program
// normally, a run is stopped first, and a hangup or an interrupt from the terminal closes the
// program as SIGTERM does, asking about an unsaved source once; a SIGTERM during Replace All, which
// lets no events run, ends it once the replace is done. The program itself is started on Qt's VNC
// platform, so that the test can type its keys.
#include <QProcess>
#include <QTest>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include "foundation/windows/tests/test_settings.h"
#include "program_clock.h"
#include "program_keys.h"
#include "program_process.h"

namespace corvanta {

// How the test closes the program.
enum class Closer { termination, exit_item, exit_item_while_held };

// Where a logged run stands when the program closes.
enum class RunMoment { step_mode_after_a_reset, running, turned_to_step_mode };

// The main window's File menu with the main window at the stored place 0,0: that is its frame's
// place, and where no window manager frames it the program takes the title bar as 30 pixels high.
constexpr quint16 file_menu_x = 24;
constexpr quint16 file_menu_y = 41;
// Where the File menu, once open, shows its first items.
const QRect file_menu_items(file_menu_x, file_menu_y + 16, 40, 20);
// The mnemonic of File, Exit.
constexpr quint32 key_x = 0x78;
constexpr quint32 key_q = 0x71;
constexpr quint32 key_a = 0x61;
constexpr quint32 key_h = 0x68;
constexpr quint32 key_y = 0x79;
constexpr quint32 key_alt = 0xffe9;

constexpr int most_ms_to_end = 10'000;

class ProgramCloseTest : public QObject {
  Q_OBJECT
  TestSettings settings_;
  QProcess program_;
  std::optional<ProgramKeys> keys_;

  QString socket_file() const { return settings_.path(QStringLiteral("runtime")) + QStringLiteral("/corvanta/server"); }

  // Starts the program on the VNC platform, connects the keys and waits until it answers a call:
  // its main window is up and the auto start has run.
  bool start_and_wait_until_ready() {
    const quint16 port = free_port();
    start_program(program_, settings_, QStringLiteral("vnc:size=1600x1000:port=%1").arg(port));
    if (!keys_.emplace().connect(port, 30'000)) return false;
    if (!listens_on(program_, socket_file(), 60'000)) return false;
    if (!answers(QStringLiteral("getinst"))) return false;
    let_run(program_, 1000);  // the keyword lists are handed to the editors after the first call
    return true;
  }

  // Whether the program answers a call: it lets events run.
  bool answers(const QString& method) {
    QProcess call;
    call.setProcessEnvironment(program_environment(settings_));
    call.start(QStringLiteral(CORVANTA_CALL), {method});
    return call.waitForFinished(30'000) && call.exitCode() == 0;
  }

  void call(const QString& method) { QVERIFY(answers(method)); }

  void signal_program(int signal) { ::kill(static_cast<pid_t>(program_.processId()), signal); }

  void close_program(Closer closer) {
    if (closer == Closer::termination) {
      signal_program(SIGTERM);
      return;
    }
    // As a stretch of work that lets no events run: the click and what follows wait in the queue.
    std::optional<std::jthread> held;
    if (closer == Closer::exit_item_while_held) {
      const auto pid = static_cast<pid_t>(program_.processId());
      ::kill(pid, SIGSTOP);
      held.emplace([pid] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        ::kill(pid, SIGCONT);
      });
    }
    const QImage before = keys_->screen().copy(file_menu_items);
    keys_->click(file_menu_x, file_menu_y);
    // The menu opens once events run, and takes keys only once it is shown: showing it lets the
    // events that came with the click in first, and a key among them goes to the window that
    // had the keys. A call answered meanwhile says nothing of the click, whose events may still
    // wait; the menu seen on the screen does.
    QVERIFY(comes_true(program_, 30'000, [&] { return keys_->screen().copy(file_menu_items) != before; }));
    keys_->press(key_x);
  }

  // Whether the program ended by itself, with status 0, within `most_ms` of its time; it is killed
  // when not.
  bool ends_normally(int most_ms = most_ms_to_end) {
    const bool ended = ends_within(program_, most_ms);
    if (!ended) {
      program_.kill();
      program_.waitForFinished();
    }
    if (!ended) qWarning("still running: %s", program_.readAllStandardError().constData());
    return ended && program_.exitStatus() == QProcess::NormalExit && program_.exitCode() == 0;
  }

  void write_file(const QString& name, const QByteArray& content) {
    QFile file(settings_.path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  void auto_start_assembler_with(const QString& source) {
    SettingsStore& store = settings_.store();
    store.save_setting("Auto Start Assembler", "1");
    store.save_setting("Auto Start Asm", "1");
    store.save_setting("Auto Start Asm File", settings_.path(source));
  }

 private slots:
  void init() {
    settings_.reset();
    for (const char* left_over : {"log.txt", "io.txt"}) QFile::remove(settings_.path(left_over));
    QDir(settings_.path(QStringLiteral("runtime"))).removeRecursively();
    QDir(settings_.path(QStringLiteral("home"))).removeRecursively();
    SettingsStore& store = settings_.store();
    // The main window at the top left, tool windows beside it.
    for (const char* name : {"Window1 Left", "Window1 Top", "Window17 Top", "Window16 Top"})
      store.save_setting(name, "0");
    store.save_setting("Window17 Left", "12000");
    store.save_setting("Window16 Left", "12000");
  }

  void cleanup() {
    if (program_.state() != QProcess::NotRunning) {
      program_.kill();
      program_.waitForFinished();
    }
  }

  void a_close_during_an_assembly_waits_for_it_data() {
    QTest::addColumn<int>("closer");
    QTest::newRow("SIGTERM 0.4 s after F7") << int(Closer::termination);
    QTest::newRow("File, Exit 0.4 s after F7") << int(Closer::exit_item);
    QTest::newRow("File, Exit 0.4 s after F7, events held for 1 s") << int(Closer::exit_item_while_held);
  }

  // The source of the report: 20,000 instructions, then 180,000 lines of comments and EQUs,
  // assembled in a second or two while the assembler window lets events run.
  void a_close_during_an_assembly_waits_for_it() {
    QFETCH(int, closer);
    QByteArray source;
    for (int line = 0; line < 20'000; ++line)
      source += QStringLiteral("L%1: LD A,0\r\n").arg(line, 6, 10, QChar('0')).toLatin1();
    for (int line = 1; line <= 180'000; ++line) {
      source += line % 2 ? QStringLiteral("        ; comment line %1 with some text in it\r\n").arg(line).toLatin1()
                         : QStringLiteral("E%1  EQU 1\r\n").arg(line, 6, 10, QChar('0')).toLatin1();
    }
    source += "        HALT\r\n        .END\r\n";
    write_file("large.asm", source);
    auto_start_assembler_with("large.asm");
    QVERIFY(start_and_wait_until_ready());
    keys_->press(key_f7);
    let_run(program_, 400);
    close_program(Closer(closer));
    QVERIFY(ends_normally());
    QVERIFY(QFileInfo::exists(settings_.path("large.obj")));  // the assembly was not cut off
  }

  // Replace All on a large source lets no events run while it works: a SIGTERM meanwhile ends
  // the program once the replace is done, with the question about the replaced source.
  void sigterm_during_replace_all_is_carried_out_after_it() {
    const QByteArray source =
        QByteArray("        DB xxxxx,xxxxx,xxxxx,xxxxx,xxxxx,xxxxx,xxxxx,xxxxx,xxxxx\r\n").repeated(250'000);
    write_file("large.asm", source);
    auto_start_assembler_with("large.asm");
    QVERIFY(start_and_wait_until_ready());
    keys_->press_with(key_control, key_h);
    keys_->press_with(key_control, key_a);  // the search field holds the word at the caret
    for (int letter = 0; letter < 5; ++letter) keys_->press(key_x);
    keys_->press(key_tab);
    for (int letter = 0; letter < 5; ++letter) keys_->press(key_y);
    // Every key so far taken, and the program at rest: the work it takes up after Alt+A is the
    // replace. Busy before, with the keys still waiting, it took the signal first and ended
    // with nothing replaced. The keys come in ahead of a call made after them, and are handled
    // before it is answered.
    QVERIFY(answers(QStringLiteral("getinst")));
    QVERIFY(comes_to_rest(program_, 60'000));
    keys_->press_with(key_alt, key_a);  // Replace All
    QVERIFY(gets_busy(program_, 10'000));
    signal_program(SIGTERM);
    QVERIFY(comes_to_rest(program_, 60'000));  // the question about the source
    keys_->press(key_tab);                     // from Yes to No
    keys_->press(key_return);
    QVERIFY(ends_normally());
    QFile file(settings_.path("large.asm"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == source);
  }

  void a_close_while_the_basic_compiler_is_busy_is_carried_out_after_data() {
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<bool>("first_compile");  // the one-time "Help To Improve!" message shows
    QTest::addColumn<int>("wait_ms");         // from F7 to the close
    const QByteArray eight_thousand_lines =
        "Dim i As Byte\r\n" + QByteArray("i = i + 1\r\n").repeated(8000) + "End\r\n";
    QTest::newRow("a compile error's message") << QByteArray("Dim i As Byte\r\ni = \r\nEnd\r\n") << false << 2000;
    QTest::newRow("the Help To Improve! message") << QByteArray("Dim i As Byte\r\ni = 1\r\nEnd\r\n") << true << 2000;
    QTest::newRow("an 8,000-line compile") << eight_thousand_lines << false << 300;
  }

  void a_close_while_the_basic_compiler_is_busy_is_carried_out_after() {
    QFETCH(QByteArray, source);
    QFETCH(bool, first_compile);
    QFETCH(int, wait_ms);
    write_file("program.bas", source);
    SettingsStore& store = settings_.store();
    store.save_setting("Auto Start Compiler", "1");
    store.save_setting("Auto Start Bas", "1");
    store.save_setting("Auto Start Bas File", settings_.path("program.bas"));
    store.save_setting_num("Help To Improve Message", first_compile ? 0 : 1);
    QVERIFY(start_and_wait_until_ready());
    keys_->press(key_f7);
    let_run(program_, wait_ms);
    close_program(Closer::termination);
    QVERIFY(ends_normally());
  }

  void a_close_during_a_logged_run_keeps_both_logs_data() {
    QTest::addColumn<int>("moment");
    QTest::addColumn<int>("closer");
    QTest::newRow("SIGTERM in step mode after a RESET")
        << int(RunMoment::step_mode_after_a_reset) << int(Closer::termination);
    QTest::newRow("File, Exit in step mode after a RESET")
        << int(RunMoment::step_mode_after_a_reset) << int(Closer::exit_item);
    QTest::newRow("SIGTERM while running at Normal") << int(RunMoment::running) << int(Closer::termination);
    QTest::newRow("SIGTERM once Normal turned to Step By Step")
        << int(RunMoment::turned_to_step_mode) << int(Closer::termination);
  }

  void a_close_during_a_logged_run_keeps_both_logs() {
    QFETCH(int, moment);
    QFETCH(int, closer);
    // OUT (1),A; INC A; JR back to the OUT.
    write_file("loop.obj", QByteArray::fromHex("D3013C18FB"));
    SettingsStore& store = settings_.store();
    store.save_setting("Auto Start Hex File", settings_.path("loop.obj"));
    store.save_setting_num("Enable Logging New", 1);
    store.save_setting_num("Log IN And OUT New", 1);
    const bool step_mode = RunMoment(moment) == RunMoment::step_mode_after_a_reset;
    store.save_setting("Simulation Rate", step_mode ? "1" : "3");
    QVERIFY(start_and_wait_until_ready());
    keys_->press(key_f1);  // Start, in the main window, the only one open
    let_run(program_, 500);
    switch (RunMoment(moment)) {
      case RunMoment::step_mode_after_a_reset:
        for (int step = 0; step < 3; ++step) {
          keys_->press(key_f2);
          let_run(program_, 300);
        }
        call(QStringLiteral("z80reset"));
        break;
      case RunMoment::running: let_run(program_, 1000); break;
      case RunMoment::turned_to_step_mode:
        let_run(program_, 1000);
        keys_->press_with(key_control, key_f1);
        let_run(program_, 500);
        break;
    }
    if (Closer(closer) == Closer::exit_item) keys_->press_with(key_control, key_q);
    else close_program(Closer(closer));
    QVERIFY(ends_normally());

    QFile log(settings_.path("log.txt"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(log.readAll()).split(QStringLiteral("\r\n"));
    QVERIFY2(lines.size() > 7, qPrintable(lines.join('|')));
    QVERIFY(lines[0].startsWith(QStringLiteral("Simulation started at ")));
    // The trailer, then the empty text after its last line end.
    QVERIFY2(lines[lines.size() - 4].startsWith(QStringLiteral("Simulation stopped at ")), qPrintable(lines.join('|')));
    QVERIFY(lines[lines.size() - 3].endsWith(QStringLiteral(" seconds elapsed.")));
    QVERIFY(lines[lines.size() - 2].startsWith(QStringLiteral("Real-time duration of the simulation is ")));
    const qsizetype rows_end = step_mode ? lines.size() - 5 : lines.size() - 4;
    if (step_mode) QCOMPARE(lines[rows_end], QStringLiteral("RESET"));
    // Every row, numbered from 1 on; the OUTs at 0000 are those of io.txt.
    int outs = 0;
    for (qsizetype row = 3; row < rows_end; ++row) {
      QCOMPARE(lines[row].left(7).trimmed().toInt(), int(row - 2));
      if (lines[row].mid(7, 4) == QStringLiteral("0000")) ++outs;
    }
    QVERIFY(rows_end > 3);
    if (step_mode) QCOMPARE(rows_end, 6);

    QFile ports(settings_.path("io.txt"));
    QVERIFY(ports.open(QIODevice::ReadOnly));
    const QString port_log = QString::fromLatin1(ports.readAll());
    QCOMPARE(port_log.count(QStringLiteral("H sent to port 01H")), outs);
    QVERIFY2(port_log.endsWith(step_mode ? QStringLiteral("\r\nRESET\r\n\r\n\r\n") : QStringLiteral("H\r\n\r\n\r\n")),
             qPrintable(port_log));
  }

  void a_signal_asks_about_an_unsaved_source_once_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP, the terminal closed") << SIGHUP;
    QTest::newRow("SIGINT, Ctrl+C in the terminal") << SIGINT;
  }

  // The question waits through a second signal; its No ends the program without saving.
  void a_signal_asks_about_an_unsaved_source_once() {
    QFETCH(int, signal);
    const QByteArray source = " nop\r\n halt\r\n";
    write_file("small.asm", source);
    auto_start_assembler_with("small.asm");
    QVERIFY(start_and_wait_until_ready());
    keys_->press(key_return);  // a new line in the assembler window's editor
    let_run(program_, 300);
    signal_program(signal);
    let_run(program_, 1000);
    QCOMPARE(program_.state(), QProcess::Running);
    signal_program(signal);
    let_run(program_, 1000);
    QCOMPARE(program_.state(), QProcess::Running);
    keys_->press(key_tab);  // from Yes to No
    keys_->press(key_return);
    QVERIFY(ends_normally());
    QFile file(settings_.path("small.asm"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), source);
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::ProgramCloseTest)
#include "program_close_test.moc"
