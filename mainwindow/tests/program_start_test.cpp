// Starts of the program itself over what a crash, a power loss or a large file leaves behind: a
// lock without a readable owner (empty, or garbage) or from another host is taken over when no
// program answers, a link or a pipe at a lock's name is replaced, a folder at the lock's name is
// named in a message, a start that reopens a 250,000-line source answers calls from outside
// programs all along, and a write to a pipe without a reader does not end the program.
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>
#include <csignal>

#include "foundation/windows/tests/test_settings.h"
#include "program_process.h"

namespace corvanta {

enum class LockDamage {
  dangling_link,
  link_loop,
  link_to_file,
  link_to_device,
  pipe,
  other_host,
  pipe_beside_left_over
};

class ProgramStartTest : public QObject {
  Q_OBJECT
  TestSettings settings_;

  QString lock_folder() const { return settings_.path(QStringLiteral("runtime")) + QStringLiteral("/corvanta"); }

  // Whether the running program answered a call within that many seconds.
  bool answers(int seconds) {
    QProcess call;
    call.setProcessEnvironment(program_environment(settings_));
    call.start(QStringLiteral(CORVANTA_CALL), {QStringLiteral("--timeout"), QString::number(seconds), "getinst"});
    return call.waitForFinished(seconds * 1000 + 10'000) && call.exitStatus() == QProcess::NormalExit &&
           call.exitCode() == 0;
  }

  // Once the program listens on its socket (within `most_ms`), it answers within a few
  // seconds; false when it ended first or did not answer in time.
  bool comes_up(QProcess& program, int most_ms = 60'000) {
    const QString socket = lock_folder() + QStringLiteral("/server");
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(socket)) {
      if (program.state() != QProcess::Running || waited.elapsed() > most_ms) return false;
      QTest::qWait(50);
    }
    return answers(5);
  }

  static void end(QProcess& program) {
    program.kill();
    program.waitForFinished();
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
    QByteArray said;
    const QByteArray expected = "The program cannot start: a folder has the name of its lock, \"" +
                                QFile::encodeName(lock) +
                                "\". Remove or rename that folder, then start the program again.";
    QTRY_VERIFY_WITH_TIMEOUT((said += program.readAllStandardError()).contains(expected), 30'000);
    QCOMPARE(program.state(), QProcess::Running);  // the message waits for its answer
    end(program);
  }

  // The keyword lists went to the assembler window's editors word by word, and each word
  // coloured the whole text again: busy for a minute and more, answering nothing.
  void a_large_remembered_source_does_not_hold_up_the_start() {
    const QString source = settings_.path(QStringLiteral("large.asm"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int line = 0; line < 250'000; ++line)
      file.write(QStringLiteral("loop%1\tld a,(hl) ; next\r\n").arg(line).toUtf8());
    file.close();
    SettingsStore& store = settings_.store();
    store.save_setting("Auto Start Assembler", "1");
    store.save_setting("Auto Start Asm", "1");
    store.save_setting("Auto Start Asm File", source);
    QProcess program;
    start_program(program, settings_);
    const bool up = comes_up(program);
    bool kept_answering = up;
    QElapsedTimer since;
    since.start();
    while (kept_answering && since.elapsed() < 5'000) kept_answering = answers(5);
    end(program);
    QVERIFY2(up, program.readAllStandardError().constData());
    QVERIFY(kept_answering);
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

  // A write to a pipe whose reader had gone ended the program with SIGPIPE (status 141), and
  // every unsaved source with it; the write fails with its error instead.
  void a_write_to_a_pipe_without_a_reader_does_not_end_the_program() {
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
    QVERIFY2(ignored.captured(1).toULongLong(nullptr, 16) & (1ull << (SIGPIPE - 1)), text.constData());
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::ProgramStartTest)
#include "program_start_test.moc"
