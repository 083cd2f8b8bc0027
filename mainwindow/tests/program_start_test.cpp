// Starts of the program itself over what a crash, a power loss or a large file leaves behind: a
// lock without a readable owner (empty, or garbage) or from another host is taken over when no
// program answers, a link or a pipe at a lock's name is replaced, a folder at the lock's name is
// named in a message, a start that reopens a 250,000-line source or a program that includes one
// large file a hundred times answers calls from outside programs all along, and a write to a
// pipe without a reader does not end the program; what stands at the settings file's or its
// lock's name never holds up a start, a setting that is not UTF-8 keeps its bytes, and SIGTERM,
// SIGHUP and SIGINT end the program at every moment of its start. The bounds on its start, answers
// and end are in the program's own time, so that they hold while the rest of the suite and a build
// load the machine.
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <chrono>
#include <csignal>
#include <optional>

#include "foundation/tests/file_writes.h"
#include "foundation/windows/tests/test_settings.h"
#include "program_clock.h"
#include "program_keys.h"
#include "program_process.h"

namespace corvanta {

// Moments of the start at which a termination request comes.
enum class StartMoment {
  before_the_main_window,
  message_before_the_main_window,
  auto_start_message,
  welcome,
  tip,
  large_source_loading
};

enum class LockDamage {
  dangling_link,
  link_loop,
  link_to_file,
  link_to_device,
  pipe,
  other_host,
  pipe_beside_left_over
};

inline void remove_whatever_is_at(const QString& name) {
  QDir(name).removeRecursively();
  QFile::remove(name);
}

class ProgramStartTest : public QObject {
  Q_OBJECT
  TestSettings settings_;

  QString lock_folder() const { return settings_.path(QStringLiteral("runtime")) + QStringLiteral("/corvanta"); }

  // Whether the running program answered a call within `most_ms` of its own time. The caller
  // waits as long as it takes: the bound is kept here, in the program's time.
  bool answers(const QProcess& program, qint64 most_ms = 5'000) {
    QProcess call;
    call.setProcessEnvironment(program_environment(settings_));
    call.start(QStringLiteral(CORVANTA_CALL), {QStringLiteral("--timeout"), QStringLiteral("3600"), "getinst"});
    if (!call.waitForStarted()) return false;
    const bool finished = comes_true(program, most_ms, [&] { return call.state() == QProcess::NotRunning; });
    if (!finished) end(call);
    return finished && call.exitStatus() == QProcess::NormalExit && call.exitCode() == 0;
  }

  // Whether the program listens on its socket, within `most_ms` of its time: its main window is
  // made then, and the auto start is about to begin.
  bool listens(const QProcess& program, qint64 most_ms) {
    return listens_on(program, lock_folder() + QStringLiteral("/server"), most_ms);
  }

  // Once the program listens on its socket (within `most_ms` of its time), it answers within a
  // few seconds; false when it ended first or did not answer in time.
  bool comes_up(const QProcess& program, qint64 most_ms = 60'000) {
    return listens(program, most_ms) && answers(program);
  }

  // Whether the program writes `expected` to its error output within `most_ms` of its time.
  static bool says(QProcess& program, const QByteArray& expected, qint64 most_ms) {
    QByteArray said;
    return comes_true(program, most_ms, [&] { return (said += program.readAllStandardError()).contains(expected); });
  }

  static void end(QProcess& program) {
    program.kill();
    program.waitForFinished();
  }

  // The line of /proc/PID/status that starts with `field`, as a mask of signals.
  static unsigned long long signal_mask(const QProcess& program, const char* field) {
    QFile status(QStringLiteral("/proc/%1/status").arg(program.processId()));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const auto line = QRegularExpression(QLatin1String(field) + QStringLiteral(":\\s*([0-9a-f]+)"))
                          .match(QString::fromLatin1(status.readAll()));
    return line.hasMatch() ? line.captured(1).toULongLong(nullptr, 16) : 0;
  }

  // Whether the program takes the signal itself, within `most_ms` of its time.
  static bool catches_termination(const QProcess& program, qint64 most_ms, int signal = SIGTERM) {
    const ThreadClock clock = program_clock(program);
    while (!(signal_mask(program, "SigCgt") & (1ull << (signal - 1)))) {
      if (program.state() != QProcess::Running || clock.elapsed() > std::chrono::milliseconds(most_ms)) return false;
      QThread::usleep(2000);
    }
    return true;
  }

  // A setting as the running program wrote it, read without writing anything back.
  std::optional<QString> written(const char* name) { return settings_.store().find_setting(QString::fromLatin1(name)); }

  void write_large_source(const QString& source) {
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int line = 0; line < 250'000; ++line)
      file.write(QStringLiteral("loop%1\tld a,(hl) ; next\r\n").arg(line).toUtf8());
  }

  // Starts the program with a window that reopens the source at the start (the window's auto
  // start setting, the source kind's and its file's), then calls it for five seconds: it comes up
  // and answers every call.
  void reopens_and_keeps_answering(const QString& window, const QString& kind, const QString& source) {
    SettingsStore& store = settings_.store();
    store.save_setting(window, "1");
    store.save_setting(kind, "1");
    store.save_setting(kind + " File", source);
    QProcess program;
    start_program(program, settings_);
    const bool up = comes_up(program);
    bool kept_answering = up;
    const ThreadClock since = program_clock(program);
    while (kept_answering && since.elapsed() < std::chrono::seconds(5)) kept_answering = answers(program);
    end(program);
    QVERIFY2(up, program.readAllStandardError().constData());
    QVERIFY(kept_answering);
  }

 private slots:
  void init() {
    settings_.reset();
    QDir(settings_.path(QStringLiteral("runtime"))).removeRecursively();
    QDir(settings_.path(QStringLiteral("home"))).removeRecursively();
    program_environment(settings_);  // the folders
    QDir().mkpath(lock_folder());
    QFile::setPermissions(lock_folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  // Such a lock ended every start at once with status 0, without a window or a word.
  void a_lock_without_a_readable_owner_is_taken_over_data() {
    QTest::addColumn<QByteArray>("content");
    QByteArray garbage(300, '\0');
    QRandomGenerator random(67);
    for (char& byte : garbage) byte = static_cast<char>(random.bounded(256));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("300 random bytes") << garbage;
  }

  void a_lock_without_a_readable_owner_is_taken_over() {
    QFETCH(QByteArray, content);
    QFile lock(lock_folder() + QStringLiteral("/corvanta.lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(content);
    lock.close();
    QProcess program;
    start_program(program, settings_);
    const bool up = comes_up(program);
    end(program);
    QVERIFY2(up, program.readAllStandardError().constData());
  }

  void a_folder_at_the_locks_name_is_named_in_a_message() {
    const QString lock = lock_folder() + QStringLiteral("/corvanta.lock");
    QVERIFY(QDir().mkpath(lock));
    QProcess program;
    start_program(program, settings_);
    const QByteArray expected = "The program cannot start: a folder has the name of its lock, \"" +
                                QFile::encodeName(lock) +
                                "\". Remove or rename that folder, then start the program again.";
    QVERIFY2(says(program, expected, 30'000), expected.constData());
    QCOMPARE(program.state(), QProcess::Running);  // the message waits for its answer
    end(program);
  }

  // The keyword lists went to the assembler window's editors word by word, and each word
  // coloured the whole text again: busy for a minute and more, answering nothing.
  void a_large_remembered_source_does_not_hold_up_the_start() {
    const QString source = settings_.path(QStringLiteral("large.asm"));
    write_large_source(source);
    reopens_and_keeps_answering("Auto Start Assembler", "Auto Start Asm", source);
  }

  // A remembered BASIC program of a hundred Include lines of one 20 MB file: the Source
  // Explorer read the file a hundred times into a 4 GB text, and the start answered nothing for
  // minutes. The file is read once and the index stops at the included text a compile takes.
  void a_remembered_program_that_includes_a_large_file_often_does_not_hold_up_the_start() {
    QFile large(settings_.path(QStringLiteral("big.bas")));
    QVERIFY(large.open(QIODevice::WriteOnly));
    const QByteArray comment = "' " + QByteArray(78, '-') + "\r\n";
    for (qint64 size = 0; size < (20 << 20); size += comment.size()) large.write(comment);
    large.close();
    const QString program = settings_.path(QStringLiteral("includes.bas"));
    QFile file(program);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int line = 0; line < 100; ++line) file.write("Include \"big.bas\"\r\n");
    file.close();
    reopens_and_keeps_answering("Auto Start Compiler", "Auto Start Bas", program);
  }

  // What a crash, another host or a hostile hand leaves at the locks' names: a link that leads
  // nowhere ended every start at once with status 0, a named pipe hung it, and another host's
  // lock (whose owner no one here can check) ended it like a running program. Each start comes
  // up within seconds, and no link is followed to write or delete what it names.
  void what_lies_at_a_locks_name_does_not_stop_the_start_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("damage");
    QTest::newRow("dangling link") << "corvanta.lock" << int(LockDamage::dangling_link);
    QTest::newRow("link loop") << "corvanta.lock" << int(LockDamage::link_loop);
    QTest::newRow("link to a user's file") << "corvanta.lock" << int(LockDamage::link_to_file);
    QTest::newRow("link to a device") << "corvanta.lock" << int(LockDamage::link_to_device);
    QTest::newRow("pipe at the lock") << "corvanta.lock" << int(LockDamage::pipe);
    QTest::newRow("pipe at the exit lock") << "corvanta-exit.lock" << int(LockDamage::pipe);
    QTest::newRow("another host's lock") << "corvanta.lock" << int(LockDamage::other_host);
    QTest::newRow("pipe beside a left-over lock") << "corvanta.lock" << int(LockDamage::pipe_beside_left_over);
  }

  void what_lies_at_a_locks_name_does_not_stop_the_start() {
    QFETCH(QString, name);
    QFETCH(int, damage);
    const QByteArray lock = QFile::encodeName(lock_folder() + "/" + name);
    const QByteArray kept = QFile::encodeName(settings_.path(QStringLiteral("kept.txt")));
    const QByteArray nowhere = QFile::encodeName(settings_.path(QStringLiteral("nowhere")));
    {
      QFile file(kept);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("the user's own\n");
    }
    switch (LockDamage(damage)) {
      case LockDamage::dangling_link: QCOMPARE(::symlink(nowhere, lock), 0); break;
      case LockDamage::link_loop: QCOMPARE(::symlink(lock, lock), 0); break;
      case LockDamage::link_to_file: QCOMPARE(::symlink(kept, lock), 0); break;
      case LockDamage::link_to_device: QCOMPARE(::symlink("/dev/zero", lock), 0); break;
      case LockDamage::pipe: QCOMPARE(::mkfifo(lock, 0600), 0); break;
      case LockDamage::other_host: {
        QFile file(QFile::decodeName(lock));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("999999\ncorvanta\nsomeotherhost\n");
        break;
      }
      case LockDamage::pipe_beside_left_over: {
        QFile file(QFile::decodeName(lock));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("999999\ncorvanta\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        QCOMPARE(::mkfifo(lock + ".rmlock", 0600), 0);
        break;
      }
    }
    QProcess program;
    start_program(program, settings_);
    const bool up = comes_up(program, 20'000);
    end(program);
    QVERIFY2(up, program.readAllStandardError().constData());
    QVERIFY(!QFileInfo::exists(QFile::decodeName(nowhere)));
    QFile file(kept);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("the user's own\n"));
  }

  // A write to a pipe whose reader had gone ended the program with SIGPIPE (status 141), and a
  // logged run that passed the session's file size limit (ulimit -f) with SIGXFSZ, and every
  // unsaved source with it; the write fails with its error instead, which the writer reports.
  void a_write_that_fails_does_not_end_the_program_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("to a pipe without a reader") << SIGPIPE;
    QTest::newRow("past the file size limit") << SIGXFSZ;
  }

  void a_write_that_fails_does_not_end_the_program() {
    QFETCH(int, signal);
    QProcess program;
    start_program(program, settings_);
    const bool up = comes_up(program);
    QFile status(QStringLiteral("/proc/%1/status").arg(program.processId()));
    const bool read = status.open(QIODevice::ReadOnly);
    const QByteArray text = status.readAll();
    end(program);
    QVERIFY2(up, program.readAllStandardError().constData());
    QVERIFY(read);
    const auto ignored = QRegularExpression(QStringLiteral("SigIgn:\\s*([0-9a-f]+)")).match(QString::fromLatin1(text));
    QVERIFY2(ignored.hasMatch(), text.constData());
    QVERIFY2(ignored.captured(1).toULongLong(nullptr, 16) & (1ull << (signal - 1)), text.constData());
  }

  // A named pipe at the settings file's name hung the start in the settings reader; at its
  // lock's name, a folder held it past 70 s, a pipe 15 s and 300 random bytes 33 s (1.5 s
  // normally). Now the program comes up within seconds, or says that the settings are not kept.
  void what_stands_at_the_settings_names_never_holds_up_the_start_data() {
    QTest::addColumn<bool>("at_lock");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");  // the message, "%1" for the name; "" when nothing needs saying
    QTest::newRow("settings file a named pipe")
        << false << "pipe"
        << "Settings are not kept this session: the settings file \"%1\" is not a regular file. Remove or "
           "rename it, then start the program again.";
    QTest::newRow("lock a folder")
        << true << "folder"
        << "Settings are not kept this session: a folder has the name of the settings "
           "file's lock, \"%1\". Remove or rename that folder, then start the program again.";
    // Read whole: 22 s to the window and 3.5 GB at the peak, and replaced by a fresh file after.
    QTest::newRow("settings file 2 GB")
        << false << "2 GB"
        << "Settings are not kept this session: the settings file \"%1\" is larger than 1 MB. Remove or "
           "rename it, then start the program again.";
    // Rewritten whole at every setting the start writes: 15 MB held the start over two minutes.
    QTest::newRow("settings file 4 MB of settings")
        << false << "4 MB"
        << "Settings are not kept this session: the settings file \"%1\" is larger than 1 MB. Remove or "
           "rename it, then start the program again.";
    QTest::newRow("lock a named pipe") << true << "pipe" << QString();
    QTest::newRow("lock 300 random bytes") << true << "garbage" << QString();
  }

  void what_stands_at_the_settings_names_never_holds_up_the_start() {
    QFETCH(bool, at_lock);
    QFETCH(QString, kind);
    QFETCH(QString, said);
    const QString name = settings_.store().file_path() + (at_lock ? QStringLiteral(".lock") : QString());
    remove_whatever_is_at(settings_.store().file_path() + QStringLiteral(".lock"));  // a failed row's
    if (kind == "pipe") {
      QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    } else if (kind == "folder") {
      QVERIFY(QDir().mkdir(name));
    } else if (kind == "2 GB") {
      QFile file(name);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QVERIFY(file.resize(qint64{2} << 30));
    } else if (kind == "4 MB") {
      QFile file(name);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("[General]\n");
      for (int key = 0; file.size() < (qint64{4} << 20); ++key)
        file.write(QByteArray("Recent%20File%20") + QByteArray::number(key) + '=' + QByteArray(60, 'v') + '\n');
    } else {
      QByteArray garbage(300, '\0');
      QRandomGenerator random(76);
      for (char& byte : garbage) byte = static_cast<char>(random.bounded(256));
      garbage[0] = 'x';  // never a process number by chance
      QFile lock(name);
      QVERIFY(lock.open(QIODevice::WriteOnly));
      lock.write(garbage);
    }
    QProcess program;
    start_program(program, settings_);
    const ThreadClock since = program_clock(program);
    if (said.isEmpty()) {
      const bool up = comes_up(program);
      const qint64 took = since.elapsed().count();
      end(program);
      QVERIFY2(up, program.readAllStandardError().constData());
      QVERIFY2(took < 10'000, QByteArray::number(took).constData());
    } else {
      const QByteArray expected = said.arg(name).toUtf8();
      QVERIFY2(says(program, expected, 10'000), expected.constData());
      QCOMPARE(program.state(), QProcess::Running);  // the message waits for its answer
      end(program);
    }
    if (kind == "2 GB") QCOMPARE(QFileInfo(name).size(), qint64{2} << 30);
  }

  // A settings file of 1 MB (100,105 keys), under the bound, was rewritten whole at each of the
  // start's writes and listed through at each of its hundreds of reads: no window at 10 s, the
  // first answer at 22-32 s, 13 rewrites and more by then. The start's writes now reach the file
  // together, once its windows are open (build/bench/program_start_bench times the start). The
  // tips timer's first tick then stored the default it read: a second rewrite a second later.
  void a_settings_file_near_its_bound_is_written_once_at_the_start() {
    const QString path = settings_.store().file_path();
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("[General]\n");
      for (int key = 0; key < 100'105; ++key)
        file.write(QByteArray("k") + QByteArray::number(key).rightJustified(6, '0') + "=1\n");
    }
    FileWrites writes(path);
    QProcess program;
    start_program(program, settings_);
    const bool up = comes_up(program);
    const int by_the_answer = writes.count();
    QTRY_VERIFY_WITH_TIMEOUT(writes.count() > 0, 30'000);  // the start's, once its windows are open
    QTest::qWait(3'000);  // past the first ticks of the start's timers, which read settings too
    const int after_the_first_ticks = writes.count();
    end(program);
    QVERIFY2(up, program.readAllStandardError().constData());
    QVERIFY2(by_the_answer <= 1, QByteArray::number(by_the_answer).constData());
    QCOMPARE(after_the_first_ticks, 1);
    QCOMPARE(settings_.store().find_setting(QStringLiteral("k100104")), QStringLiteral("1"));
    QVERIFY(written("App Start Counter"));
  }

  // SIGTERM closed the main window only: while a start-up message, the welcome or a tip
  // waited, or before the main window had shown, the process lived on without it (a tip even
  // opened its window over nothing), holding the lock, so that every later start ended at once.
  // Now it ends within seconds wherever the start is, and the next start comes up.
  void a_termination_request_ends_the_program_at_any_moment_of_its_start_data() {
    QTest::addColumn<int>("moment");
    QTest::newRow("before the main window shows") << int(StartMoment::before_the_main_window);
    QTest::newRow("a start-up message before the main window") << int(StartMoment::message_before_the_main_window);
    QTest::newRow("the auto-start program's message") << int(StartMoment::auto_start_message);
    QTest::newRow("the welcome message") << int(StartMoment::welcome);
    QTest::newRow("a tip") << int(StartMoment::tip);
    QTest::newRow("while a large remembered source loads") << int(StartMoment::large_source_loading);
  }

  void a_termination_request_ends_the_program_at_any_moment_of_its_start() {
    QFETCH(int, moment);
    ends_at_moment_of_start(moment, SIGTERM);
  }

  // A hangup (the terminal the program was started from closed) or an interrupt (Ctrl+C there)
  // ended the program at once with status 129 or 130, without a question about unsaved work.
  void a_hangup_or_an_interrupt_ends_the_program_as_termination_does_data() {
    QTest::addColumn<int>("moment");
    QTest::addColumn<int>("signal");
    for (const auto& [name, signal] : {std::pair{"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}}) {
      QTest::addRow("%s before the main window shows", name) << int(StartMoment::before_the_main_window) << signal;
      QTest::addRow("%s at the welcome message", name) << int(StartMoment::welcome) << signal;
      QTest::addRow("%s while a large remembered source loads", name)
          << int(StartMoment::large_source_loading) << signal;
    }
  }

  void a_hangup_or_an_interrupt_ends_the_program_as_termination_does() {
    QFETCH(int, moment);
    QFETCH(int, signal);
    ends_at_moment_of_start(moment, signal);
  }

  // SIGQUIT stays the way to end the program on the spot.
  void the_signals_of_a_terminal_are_caught_and_sigquit_keeps_its_default() {
    QProcess program;
    start_program(program, settings_);
    const bool caught = catches_termination(program, 10'000);
    const unsigned long long caught_mask = signal_mask(program, "SigCgt");
    const unsigned long long ignored_mask = signal_mask(program, "SigIgn");
    end(program);
    QVERIFY(caught);
    for (const int signal : {SIGHUP, SIGINT})
      QVERIFY2(caught_mask & (1ull << (signal - 1)), qPrintable(QString::number(signal)));
    QVERIFY(!((caught_mask | ignored_mask) & (1ull << (SIGQUIT - 1))));
  }

 private:
  // The signal at that moment of the start ends the program with status 0, and the next start
  // comes up.
  void ends_at_moment_of_start(int moment, int signal) {
    const QString settings_file = settings_.store().file_path();
    SettingsStore& store = settings_.store();
    switch (StartMoment(moment)) {
      case StartMoment::before_the_main_window: break;
      case StartMoment::message_before_the_main_window:
        QCOMPARE(::mkfifo(QFile::encodeName(settings_file).constData(), 0600), 0);
        break;
      case StartMoment::auto_start_message: {
        const QString program_file = settings_.path(QStringLiteral("odd.hex"));
        QFile file(program_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(":10000000ZZZZ\r\nnot hex at all\r\n");
        store.save_setting("Auto Start Hex File", program_file);
        store.save_setting("Auto Start Video", "1");  // opened after the program
        break;
      }
      case StartMoment::welcome:
      case StartMoment::tip: store.save_setting_num("App Start Counter", 1); break;
      case StartMoment::large_source_loading: {
        const QString source = settings_.path(QStringLiteral("large.asm"));
        write_large_source(source);
        store.save_setting("Auto Start Assembler", "1");
        store.save_setting("Auto Start Asm", "1");
        store.save_setting("Auto Start Asm File", source);
        break;
      }
    }
    const quint16 port = StartMoment(moment) == StartMoment::tip ? free_port() : 0;
    QProcess program;
    start_program(program, settings_, port ? QStringLiteral("vnc:port=%1").arg(port) : QStringLiteral("offscreen"));
    const auto wait_for_tips = [&] {
      // Set as the welcome shows.
      QVERIFY(comes_true(program, 30'000, [&] { return written("Tips") == QStringLiteral("1"); }));
      let_run(program, 1000);
    };
    switch (StartMoment(moment)) {
      case StartMoment::before_the_main_window:
        QVERIFY(catches_termination(program, 10'000, signal));
        QVERIFY(!QFileInfo::exists(lock_folder() + QStringLiteral("/server")));
        break;
      case StartMoment::message_before_the_main_window:
        QVERIFY(says(program, "Settings are not kept", 30'000));
        let_run(program, 500);
        break;
      case StartMoment::auto_start_message:
        QVERIFY(comes_up(program));
        let_run(program, 1500);
        break;
      case StartMoment::welcome: wait_for_tips(); break;
      case StartMoment::tip: {
        ProgramKeys keys;
        QVERIFY(keys.connect(port, 30'000));
        wait_for_tips();
        keys.press(key_return);  // the welcome answered: the first tip follows
        let_run(program, 1000);
        break;
      }
      case StartMoment::large_source_loading: QVERIFY(listens(program, 60'000)); break;
    }
    ::kill(static_cast<pid_t>(program.processId()), signal);
    const bool ended = ends_within(program, 10'000);
    if (!ended) end(program);
    QVERIFY2(ended, program.readAllStandardError().constData());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    if (StartMoment(moment) == StartMoment::message_before_the_main_window) QVERIFY(QFile::remove(settings_file));
    if (StartMoment(moment) == StartMoment::auto_start_message) QCOMPARE(written("Auto Start Video"), "1");

    QProcess next;
    start_program(next, settings_);
    const bool up = comes_up(next);
    end(next);
    QVERIFY2(up, next.readAllStandardError().constData());
  }

 private slots:
  // A path written in Latin-1 became two replacement characters at the start's first write of
  // any setting. A start and an exit leave its bytes as they were.
  void a_value_that_is_not_utf8_keeps_its_bytes_through_a_start_and_an_exit() {
    const QByteArray line = "TASM%20Path=/nonexistent/\xE9\xFF";
    const QString path = settings_.store().file_path();
    remove_whatever_is_at(settings_.store().file_path() + QStringLiteral(".lock"));  // a failed row's
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("[General]\n" + line + "\n");
    }
    QProcess program;
    start_program(program, settings_);
    const bool up = comes_up(program);
    program.terminate();  // closes the main window, as its close button does
    const bool ended = ends_within(program, 30'000);
    if (!ended) end(program);
    QVERIFY2(up, program.readAllStandardError().constData());
    QVERIFY(ended);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY2(content.contains("\n" + line + "\n"), content.constData());
    QVERIFY(content.contains("App%20Start%20Counter="));
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::ProgramStartTest)
#include "program_start_test.moc"
