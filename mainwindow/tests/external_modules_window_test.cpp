// The External Modules window as a user meets it from the main window: the slots as connected,
// SET and DEL, Close storing and connecting, Register Module with the file dialog replaced; and
// a module pressing NMI in the middle of a block instruction at Step By Step.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "foundation/windows/info_popup.h"
#include "foundation/windows/info_popup_window.h"
#include "foundation/windows/input_box_window.h"
#include "foundation/windows/message_box_window.h"
#include "foundation/windows/startup.h"
#include "foundation/windows/tests/modal_driver.h"
#include "foundation/windows/tests/test_settings.h"
#include "mainwindow/main_window.h"
#include "peripherals/external_modules_window.h"
#include "peripherals/module_trial_load.h"
#include "peripherals/tests/damaged_libraries.h"
#include "test_module_log.h"

namespace corvanta {

// Drives the External Modules window through its real buttons and checks three outcomes: the texts
// shown, the settings stored and the log that the test module's objects write. Each test saves its
// slots before it builds a MainWindow, because connecting happens while that window is
// constructed. Answers to modal dialogs are arranged before the click or construction that raises
// them. The log and the info popup outlast a single test, so init clears both.
class ExternalModulesWindowTest : public QObject {
  Q_OBJECT
  TestSettings settings_;
  SettingsStore& store() { return settings_.store(); }
  TestModuleLog log_;
  std::string take_log() { return log_.take(); }

  // Looks the action up by object name; findChild gives null for an unknown name, and the callers
  // use the result unchecked.
  static QAction* item(MainWindow& w, const char* name) { return w.findChild<QAction*>(QString::fromLatin1(name)); }
  static ExternalModulesWindow* open_window(MainWindow& w) {
    item(w, "menuexternal")->trigger();
    return w.peripheral_windows().modules_window();
  }
  // Call this before the click that opens the input box. The text is captured by value because the
  // handler runs after this function has returned.
  static void answer_input(const QString& text) {
    when_modal_shows([text](QWidget* dialog) {
      auto* box = qobject_cast<InputBoxWindow*>(dialog);
      box->txt_input->setText(text);
      box->Command1->click();
    });
  }
  // An empty string stands for no popup at all, so comparing with QString() checks that no notice
  // was given.
  static QString notice() { return info_popup() ? info_popup()->Text1->toPlainText() : QString(); }

 private slots:
  // Runs once, ahead of all the tests, so the program for trial loads is set before any library is
  // tried.
  void initTestCase() { set_module_trial_program(MODULE_TRIAL_PROGRAM); }
  // Runs before each test and each data row. The rate and the TestModule library entry are stored
  // here so that they are in place when the test builds its MainWindow.
  void init() {
    settings_.reset();
    store().save_setting("Simulation Rate", "1");
    store().save_subkey_setting(module_libraries_subkey, "TestModule", TEST_MODULE_PATH);
    window_registry().clear();
    // A popup left by the test before would otherwise be read by notice() as this test's own.
    if (info_popup()) delete info_popup();
    // Drops whatever the test before logged, including entries made while its window was being
    // destroyed.
    take_log();
  }

  void theSlotsShowAsConnectedAndSetAndDelEditThemInMemory() {
    // Setting names count slots from 1 while the window's arrays count from 0: External Module 2
    // is obj[1], set[1] and del[1].
    store().save_setting("External Module 2", "TestModule.Recorder");
    MainWindow w;
    QCOMPARE(take_log(), std::string("Recorder.create;"));
    QVERIFY(item(w, "menuexternal")->isEnabled());
    ExternalModulesWindow* f = open_window(w);
    QVERIFY(window_registry().is_open(ToolWindow::external_modules));
    QCOMPARE(f->windowTitle(), QString("External Modules"));
    QVERIFY(!f->Check1);
    QCOMPARE(f->obj[1]->text(), QString("TestModule.Recorder"));
    QVERIFY(!f->set[1]->isEnabled() && f->del[1]->isEnabled());
    QVERIFY(f->set[0]->isEnabled() && !f->del[0]->isEnabled());
    QCOMPARE(f->obj[0]->text(), QString());

    // A name without a dot is refused and the slot stays empty. The next answer has a dot and is
    // kept exactly as typed, outer blanks included.
    answer_input("MyModule");
    f->set[0]->click();
    QCOMPARE(notice(), QString("Dot character '.' is required."));
    QCOMPARE(f->obj[0]->text(), QString());
    answer_input(" Board.Panel ");
    f->set[0]->click();
    QCOMPARE(f->obj[0]->text(), QString(" Board.Panel "));
    QVERIFY(!f->set[0]->isEnabled() && f->del[0]->isEnabled());
    // SET changed only the window: the stored slot still reads OFF until Close.
    QCOMPARE(store().get_setting("External Module 1", "?"), QString("OFF"));

    f->del[1]->click();
    QCOMPARE(f->obj[1]->text(), QString());
    QVERIFY(f->set[1]->isEnabled());
    QCOMPARE(take_log(), std::string());  // the object stays until Close
  }

  void closeStoresTheSlotsAndConnectsThemReportingEachFailure() {
    store().save_setting("External Module 2", "TestModule.Recorder");
    MainWindow w;
    ExternalModulesWindow* f = open_window(w);
    // Slot 2 is emptied and slot 4 gets a library name nobody registered, so one Close has to
    // disconnect an object, report a failure and store both slots.
    f->del[1]->click();
    answer_input("Nobody.Thing");
    f->set[3]->click();
    QString message;
    // Set up before the Close click, since the message box comes up during it. Capturing message
    // by reference works because the box is answered before this function ends.
    when_modal_shows([&message](QWidget* dialog) {
      auto* box = qobject_cast<MessageBoxWindow*>(dialog);
      message = box->txt_title->toPlainText();
      box->Command1->click();
    });
    // Discards the create entry from the start, leaving only what Close causes to be compared
    // below.
    take_log();
    f->Command1->click();
    QVERIFY(message.startsWith("Could not establish connection with External Module 4."));
    QVERIFY(message.contains("No module library is registered under the name \"Nobody\""));
    QCOMPARE(take_log(), std::string("Recorder.destroy;"));
    QCOMPARE(store().get_setting("External Module 2", "?"), QString("OFF"));
    // The name is stored even though its connection failed.
    QCOMPARE(store().get_setting("External Module 4", "?"), QString("Nobody.Thing"));
    QVERIFY(!window_registry().is_open(ToolWindow::external_modules));
  }

  void registerModuleChecksTheLibraryBeforeRecordingIt() {
    MainWindow w;
    ExternalModulesWindow* f = open_window(w);
    QString offered_folder;
    QString answer;
    // Captures by reference, so each later assignment to answer decides what the next click on
    // Command2 receives.
    f->choose_file = [&](QWidget*, const QString&, const QString& folder, const QString& filter) {
      offered_folder = folder;
      // QVERIFY expands to a bare return on failure, which does not compile in a lambda that
      // returns a QString; the inner void lambda gives it a place to return from.
      [&] { QVERIFY(filter.contains("*.so")); }();
      return answer;
    };
    // The answer is still empty here, which stands for a cancelled file dialog: no notice follows.
    f->Command2->click();  // cancelled
    QCOMPARE(notice(), QString());
    QCOMPARE(offered_folder, app_state().app_path);

    answer = settings_.path("missing.so");
    f->Command2->click();
    QCOMPARE(notice(), QString("The file does not exist."));

    QFile text(settings_.path("Not A Module.so"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("text\n");
    // Closed before the click so that the text is flushed to disk when the library check reads the
    // file.
    text.close();
    answer = text.fileName();
    QString message;
    when_modal_shows([&message](QWidget* dialog) {
      auto* box = qobject_cast<MessageBoxWindow*>(dialog);
      message = box->txt_title->toPlainText();
      box->Command1->click();
    });
    // Removes the notice about the missing file; the empty notice() below then shows that this
    // failure is reported in the message box alone.
    if (info_popup()) delete info_popup();
    f->Command2->click();
    QVERIFY(message.contains("could not be loaded as a module library"));
    QVERIFY(message.contains("Not A Module.so"));  // the path as chosen, case and blanks kept
    QCOMPARE(notice(), QString());

    // Blanks the entry that init stored, so finding the path there afterwards proves that the
    // registration wrote it.
    store().save_subkey_setting(module_libraries_subkey, "TestModule", "");
    answer = QString::fromUtf8(TEST_MODULE_PATH);
    f->Command2->click();
    QCOMPARE(notice(), QString("Module registered."));
    QCOMPARE(store().find_subkey_setting(module_libraries_subkey, "TestModule"), answer);
    QCOMPARE(store().get_setting("Last External Module Path", "?"), QFileInfo(answer).absolutePath() + "/");
  }

  // A damaged library in slot 1 is tried in a process of its own before the start loads it:
  // the start shows the slot's message, connects slot 2 and goes on. Loaded into the program,
  // each damaged copy ends it, and a named pipe makes it wait for a writer.
  void theStartRefusesADamagedLibraryAndGoesOn_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const std::string image = file_bytes(TEST_MODULE_PATH);
    // The size is passed explicitly because the images contain zero bytes, at which a plain C
    // string would end.
    const auto as_bytes = [](const std::string& bytes) { return QByteArray(bytes.data(), qsizetype(bytes.size())); };
    const QString on_trial = "is not a module library: loading it on trial ended";
    QTest::newRow("zeros from 1 KB") << as_bytes(zero_tail(image, 1024)) << on_trial;
    QTest::newRow("zeros from 8 KB") << as_bytes(zero_tail(image, 8 * 1024)) << on_trial;
    QTest::newRow("relocations beyond memory") << as_bytes(relocations_beyond_memory(image)) << on_trial;
    // Empty bytes mark the row for which the test creates a pipe instead of a file.
    QTest::newRow("named pipe") << QByteArray() << "could not be loaded as a module library: not a shared library.";
  }
  void theStartRefusesADamagedLibraryAndGoesOn() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const std::string path = settings_.path("libdamaged.so").toStdString();
    QFile::remove(QString::fromStdString(path));  // a new file each time, never one loaded before
    // Filled only for the pipe row, and held until the test returns so that the pipe outlasts the
    // window's start.
    std::optional<PipeGuard> pipe;
    if (bytes.isEmpty()) pipe.emplace(path);
    else write_bytes(path, bytes.toStdString());
    store().save_subkey_setting(module_libraries_subkey, "Damaged", QString::fromStdString(path));
    store().save_setting("External Module 1", "Damaged.Recorder");
    store().save_setting("External Module 2", "TestModule.Recorder");
    QString message;
    // Must be in place before MainWindow is constructed, because the failure message appears
    // inside its constructor.
    when_modal_shows([&message](QWidget* dialog) {
      auto* box = qobject_cast<MessageBoxWindow*>(dialog);
      message = box->txt_title->toPlainText();
      box->Command1->click();
    });
    MainWindow w;
    if (pipe) QVERIFY(!pipe->blocked());
    QVERIFY2(message.startsWith("Could not establish connection with External Module 1."), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QCOMPARE(take_log(), std::string("Recorder.create;"));
    // slot() counts from 1 like the setting names, so this is External Module 2, connected
    // although slot 1 failed.
    QVERIFY(w.peripheral_windows().modules().host().slot(2).ext_module_object);
  }

  void aModulePressingNmiDuringABlockInstructionGetsItAfterTheInstruction() {
    store().save_setting("External Module 1", "TestModule.Interrupter");
    MainWindow w;
    Machine& m = w.context().machine;
    w.run().start_run();
    m.memory[0] = 0xED;  // LDIR
    m.memory[1] = 0xB0;
    // Source byte for the first of the two copies; the step below reads it once, which makes the
    // module press NMI.
    m.memory[0x8000] = 1;  // the byte the module answers with NMI
    m.set_hl(0x8000);
    m.set_de(0x9000);
    m.set_bc(2);
    m.reg_sp = 0xF000;
    w.run().step_instruction();
    // One step copies one byte, taking BC from 2 to 1, and LDIR would repeat, so PC is back at
    // 0000 when the NMI is accepted. That address is pushed and PC becomes 0066.
    QCOMPARE(int(m.reg_pc), 0x0066);
    // SP started at F000, so the return address lies at EFFE (low byte) and EFFF (high byte). With
    // BC starting at 1 the LDIR would have finished and 0002 would be there.
    QCOMPARE(int(m.memory[0xEFFE] | m.memory[0xEFFF] << 8), 0x0000);  // back to the LDIR
    QCOMPARE(int(m.bc()), 1);
    w.run().stop_run();
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::ExternalModulesWindowTest)
#include "external_modules_window_test.moc"
