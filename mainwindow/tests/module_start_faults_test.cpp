// Starts of the program with modules that would end or hold up every start: a maker that
// crashes only in the program (its trial cannot show it) ends the first start, and the next
// start turns that module off with a message and comes up; a maker that always crashes is
// refused at the first start; libraries whose start-up code hangs are named in one message, kept
// for no later start, and tried again when the user connects the slots. The program itself
// starts in a private home; the other starts are the main window's load in this process.
#include <signal.h>

#include <QProcess>
#include <QSettings>
#include <QTest>

#include "foundation/address_sanitizer.h"
#include "foundation/setting_names.h"
#include "foundation/windows/message_box_window.h"
#include "foundation/windows/tests/test_settings.h"
#include "foundation/windows/window_manager.h"
#include "mainwindow/main_window.h"
#include "peripherals/external_modules_window.h"
#include "peripherals/module_trial_load.h"
#include "peripherals/tests/damaged_libraries.h"
#include "program_clock.h"
#include "program_process.h"
#include "test_module_log.h"

namespace corvanta {

// The signal a crash in the program ends it with: AddressSanitizer reports the fault and aborts.
#ifdef CORVANTA_ADDRESS_SANITIZER
constexpr int kCrashSignal = SIGABRT;
#else
constexpr int kCrashSignal = SIGSEGV;
#endif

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
    QVERIFY(ends_within(program, 60'000));
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    QCOMPARE(program.exitCode(), kCrashSignal);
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

  // A time-out may only meet a loaded machine: nothing is kept of it for the next start, and
  // the connection the user makes in the External Modules window tries the libraries again.
  void hangingLibrariesAreNamedInOneMessageAndTriedAgainByHand() {
    const std::string hangs = file_bytes(TEST_MODULE_HANGS_PATH);
    for (int slot = 1; slot <= 5; ++slot) {
      const QString path = settings_.path(QStringLiteral("libhangs%1.so").arg(slot));
      write_bytes(path.toStdString(), hangs);
      store().save_subkey_setting(module_libraries_subkey, QStringLiteral("Hangs%1").arg(slot), path);
      store().save_setting(QStringLiteral("External Module %1").arg(slot),
                           QStringLiteral("Hangs%1.Recorder").arg(slot));
    }
    MessageBoxes boxes;
    MainWindow w;
    window_registry().main_window = &w;
    QVERIFY2(boxes.texts.size() == 1, qPrintable(boxes.texts.join("\n---\n")));
    for (int slot = 1; slot <= 5; ++slot) {
      QVERIFY(
          boxes.texts[0].contains(QStringLiteral("Could not establish connection with External Module %1.").arg(slot)));
      QVERIFY(boxes.texts[0].contains(QStringLiteral("libhangs%1.so\" could not be loaded as a module library: loading "
                                                     "it on trial did not finish within 5 seconds.")
                                          .arg(slot)));
    }
    QCOMPARE(kept_refusals(), 0);

    set_module_trial_program("/nonexistent/corvanta-module-trial");  // what is tried again cannot start
    w.findChild<QAction*>(QStringLiteral("menuexternal"))->trigger();
    w.peripheral_windows().modules_window()->Command1->click();
    set_module_trial_program(MODULE_TRIAL_PROGRAM);
    QVERIFY2(boxes.texts.size() == 2, qPrintable(boxes.texts.join("\n---\n")));
    for (int slot = 1; slot <= 5; ++slot)
      QVERIFY(boxes.texts[1].contains(QStringLiteral("libhangs%1.so\" could not be loaded as a module library: the "
                                                     "trial program \"/nonexistent/corvanta-module-trial\" could not "
                                                     "be started")
                                          .arg(slot)));
    window_registry().main_window = nullptr;
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::ModuleStartFaultsTest)
#include "module_start_faults_test.moc"
