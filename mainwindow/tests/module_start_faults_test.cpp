// Starts of the program with modules that would end or hold up every start: a maker that
// crashes only in the program (its trial cannot show it) ends the first start, and the next
// start turns that module off with a message and comes up; a maker that always crashes is
// refused at the first start; libraries whose start-up code hangs are named in one message, and
// the next start does not wait for them again. The first start is the program itself, in a
// private home; the next is the main window's load in this process over the same settings.
#include <signal.h>

#include <QProcess>
#include <QSettings>
#include <QtTest>

#include "foundation/setting_names.h"
#include "foundation/windows/message_box_window.h"
#include "foundation/windows/tests/test_settings.h"
#include "foundation/windows/window_manager.h"
#include "mainwindow/main_window.h"
#include "peripherals/module_trial_load.h"
#include "peripherals/tests/damaged_libraries.h"
#include "program_process.h"
#include "test_module_log.h"

namespace corvanta {

class ModuleStartFaultsTest : public QObject {
  Q_OBJECT
  TestSettings settings_;
  SettingsStore& store() { return settings_.store(); }
  TestModuleLog log_;
  std::string take_log() { return log_.take(); }
  QString marker_path() const { return settings_.path(QStringLiteral("settings.module-connecting")); }

  void start_program(QProcess& program) { corvanta::start_program(program, settings_); }

  // Every message box the window's load shows, answered.
  struct MessageBoxes {
    QStringList texts;
    QTimer answer;
    MessageBoxes() {
      QObject::connect(&answer, &QTimer::timeout, [this] {
        auto* box = qobject_cast<MessageBoxWindow*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        texts << box->txt_title->toPlainText();
        box->Command1->click();
      });
      answer.start(1);
    }
  };

  int kept_refusals() {
    QSettings file(store().file_path(), QSettings::IniFormat);
    file.beginGroup(escape_setting_name(QLatin1String(module_refusals_subkey)));
    return int(file.childKeys().size());
  }

 private slots:
  void initTestCase() { set_module_trial_program(MODULE_TRIAL_PROGRAM); }
  void init() {
    settings_.reset();
    store().save_subkey_setting(module_libraries_subkey, "TestModule", TEST_MODULE_PATH);
    window_registry().clear();
    take_log();
  }

  void aMakerThatEndsTheProgramIsDisconnectedAtTheNextStart() {
    store().save_setting("External Module 1", "TestModule.Recorder");
    store().save_setting("External Module 3", "TestModule.CrashInProgram");
    QProcess program;
    start_program(program);
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    QCOMPARE(program.exitCode(), SIGSEGV);
    QVERIFY(QFileInfo::exists(marker_path()));

    MessageBoxes boxes;
    MainWindow w;
    window_registry().main_window = &w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(boxes.texts, QStringList{"The external module TestModule.CrashInProgram ended the program while it was "
                                      "being connected at the last start; it has been disconnected."});
    QCOMPARE(store().get_setting("External Module 3", "?"), QString("OFF"));
    QCOMPARE(store().get_setting("External Module 1", "?"), QString("TestModule.Recorder"));
    QCOMPARE(take_log(), std::string("Recorder.create;"));
    QVERIFY(!QFileInfo::exists(marker_path()));
  }

  void aMakerThatAlwaysCrashesIsRefusedAtTheFirstStart() {
    store().save_setting("External Module 2", "TestModule.CrashOnCreate");
    MessageBoxes boxes;
    MainWindow w;
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].startsWith("Could not establish connection with External Module 2."),
             qPrintable(boxes.texts[0]));
    QVERIFY2(boxes.texts[0].contains("making its object \"CrashOnCreate\" on trial ended with the signal"),
             qPrintable(boxes.texts[0]));
    QCOMPARE(store().get_setting("External Module 2", "?"), QString("TestModule.CrashOnCreate"));
  }

  void hangingLibrariesAreNamedInOneMessageAndNotWaitedForAgain() {
    const std::string hangs = file_bytes(TEST_MODULE_HANGS_PATH);
    for (int slot = 1; slot <= 5; ++slot) {
      const QString path = settings_.path(QStringLiteral("libhangs%1.so").arg(slot));
      write_bytes(path.toStdString(), hangs);
      store().save_subkey_setting(module_libraries_subkey, QStringLiteral("Hangs%1").arg(slot), path);
      store().save_setting(QStringLiteral("External Module %1").arg(slot),
                           QStringLiteral("Hangs%1.Recorder").arg(slot));
    }
    QProcess program;
    start_program(program);
    // The first start waits for the trials once, keeps their refusals and shows its message.
    QTRY_COMPARE_WITH_TIMEOUT(kept_refusals(), 5, 60000);
    // It then makes the modules' objects, one marker each; killed before the last is made, it
    // would rightly blame that module at the next start. No marker now and none half a second
    // later means it is past the loop, which takes far less.
    const auto connecting = [this] { return QFile::exists(marker_path()); };
    for (bool settled = false; !settled;) {
      QTRY_VERIFY_WITH_TIMEOUT(!connecting(), 60000);
      QTest::qWait(500);
      settled = !connecting();
    }
    program.kill();
    program.waitForFinished();

    set_module_trial_program("/nonexistent/corvanta-module-trial");  // nothing is tried again
    MessageBoxes boxes;
    MainWindow w;
    set_module_trial_program(MODULE_TRIAL_PROGRAM);
    QVERIFY2(boxes.texts.size() == 1, qPrintable(boxes.texts.join("\n---\n")));
    for (int slot = 1; slot <= 5; ++slot) {
      QVERIFY(
          boxes.texts[0].contains(QStringLiteral("Could not establish connection with External Module %1.").arg(slot)));
      QVERIFY(boxes.texts[0].contains(QStringLiteral("libhangs%1.so\" is not a module library: loading it on trial did "
                                                     "not finish within 5 seconds.")
                                          .arg(slot)));
    }
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::ModuleStartFaultsTest)
#include "module_start_faults_test.moc"
