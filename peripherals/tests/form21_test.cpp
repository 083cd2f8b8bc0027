// The External Modules window as a user meets it from the main window: the slots as connected,
// SET and DEL, Close storing and connecting, Register Module with the file dialog replaced; and
// a module pressing NMI in the middle of a block instruction at Step By Step.
#include <dlfcn.h>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "foundation/windows/form03_info_popup.h"
#include "foundation/windows/form07_input_box.h"
#include "foundation/windows/form08_message_box.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/startup.h"
#include "foundation/windows/tests/modal_driver.h"
#include "foundation/windows/tests/test_settings.h"
#include "mainwindow/form1.h"
#include "peripherals/form21_external_modules.h"

namespace corvanta {

// Runs the real main window against a test module library and clicks through the External Modules
// window as a user would. Form1 connects the stored slots while it is being constructed, so each
// test saves its slots first and creates the window after. The library logs the making and
// destroying of its objects, and taking the log empties it, so each check sees only what happened
// since the last one. Dialogs block the click that opens them, so their answers are arranged
// before that click.
class Form21Test : public QObject {
  Q_OBJECT
  TestSettings settings_;
  SettingsStore& store() { return settings_.store(); }
  void* module_ = nullptr;
  // The library is opened at run time and not linked, so its log function is looked up by name;
  // the cast must match the function's real signature.
  std::string take_log() { return reinterpret_cast<const char* (*)()>(dlsym(module_, "testmod_take_log"))(); }

  static QAction* item(Form1& w, const char* name) { return w.findChild<QAction*>(QString::fromLatin1(name)); }
  static Form21* open_window(Form1& w) {
    item(w, "menuexternal")->trigger();
    return w.peripheral_windows().modules_window();
  }
  // Call this before the click that opens the input box: the click does not return until the box
  // is answered.
  static void answer_input(const QString& text) {
    when_modal_shows([text](QWidget* dialog) {
      auto* box = qobject_cast<Form07*>(dialog);
      box->txt_input->setText(text);
      box->Command1->click();
    });
  }
  // Empty when no popup exists, so comparing with QString() checks that no notice was shown.
  static QString notice() { return info_popup() ? info_popup()->Text1->toPlainText() : QString(); }

 private slots:
  // This handle keeps the library loaded, and its log in place, from the first test to the last.
  void initTestCase() { module_ = dlopen(TEST_MODULE_PATH, RTLD_NOW | RTLD_LOCAL); }
  void cleanupTestCase() { dlclose(module_); }
  // Popup, window registry and log outlive a single test, so they are cleared here; a notice left
  // over from an earlier test would otherwise be read as this one's.
  void init() {
    settings_.reset();
    store().save_setting("Simulation Rate", "1");
    store().save_subkey_setting(module_libraries_subkey, "TestModule", TEST_MODULE_PATH);
    window_registry().clear();
    if (info_popup()) delete info_popup();
    take_log();
  }

  void theSlotsShowAsConnectedAndSetAndDelEditThemInMemory() {
    store().save_setting("External Module 2", "TestModule.Recorder");
    Form1 w;
    QCOMPARE(take_log(), std::string("Recorder.create;"));
    QVERIFY(item(w, "menuexternal")->isEnabled());
    Form21* f = open_window(w);
    QVERIFY(window_registry().is_open(21));
    QCOMPARE(f->windowTitle(), QString("External Modules"));
    QVERIFY(!f->Check1);
    // The arrays count from 0 and the settings from 1: obj[1] shows "External Module 2".
    QCOMPARE(f->obj[1]->text(), QString("TestModule.Recorder"));
    QVERIFY(!f->set[1]->isEnabled() && f->del[1]->isEnabled());
    QVERIFY(f->set[0]->isEnabled() && !f->del[0]->isEnabled());
    QCOMPARE(f->obj[0]->text(), QString());

    answer_input("MyModule");
    f->set[0]->click();
    QCOMPARE(notice(), QString("Dot character '.' is required."));
    QCOMPARE(f->obj[0]->text(), QString());
    // The name has a dot and is accepted just as typed, with the blanks around it.
    answer_input(" Board.Panel ");
    f->set[0]->click();
    QCOMPARE(f->obj[0]->text(), QString(" Board.Panel "));
    QVERIFY(!f->set[0]->isEnabled() && f->del[0]->isEnabled());
    // SET has changed the window only; the stored slot stays OFF until Close.
    QCOMPARE(store().get_setting("External Module 1", "?"), QString("OFF"));

    f->del[1]->click();
    QCOMPARE(f->obj[1]->text(), QString());
    QVERIFY(f->set[1]->isEnabled());
    QCOMPARE(take_log(), std::string());  // the object stays until Close
  }

  void closeStoresTheSlotsAndConnectsThemReportingEachFailure() {
    store().save_setting("External Module 2", "TestModule.Recorder");
    Form1 w;
    Form21* f = open_window(w);
    f->del[1]->click();
    answer_input("Nobody.Thing");
    f->set[3]->click();
    QString message;
    when_modal_shows([&message](QWidget* dialog) {
      auto* box = qobject_cast<Form08*>(dialog);
      message = box->txt_title->toPlainText();
      box->Command1->click();
    });
    // Drops the entry made when Recorder was created, so that the check after Close sees only its
    // destruction.
    take_log();
    f->Command1->click();
    QVERIFY(message.startsWith("Could not establish connection with External Module 4."));
    QVERIFY(message.contains("No module library is registered under the name \"Nobody\""));
    QCOMPARE(take_log(), std::string("Recorder.destroy;"));
    QCOMPARE(store().get_setting("External Module 2", "?"), QString("OFF"));
    // A name that fails to connect is still stored, and the window closes all the same.
    QCOMPARE(store().get_setting("External Module 4", "?"), QString("Nobody.Thing"));
    QVERIFY(!window_registry().is_open(21));
  }

  void registerModuleChecksTheLibraryBeforeRecordingIt() {
    Form1 w;
    Form21* f = open_window(w);
    QString offered_folder;
    QString answer;
    // Takes the place of the file dialog. It holds answer by reference, so each new value set
    // below is what the next click on Register Module receives; an empty one acts as Cancel.
    f->choose_file = [&](QWidget*, const QString&, const QString& folder, const QString& filter) {
      offered_folder = folder;
      // QVERIFY leaves its function with a plain return, which a lambda returning QString cannot
      // contain, so it sits in an inner one that returns nothing.
      [&] { QVERIFY(filter.contains("*.so")); }();
      return answer;
    };
    f->Command2->click();  // cancelled
    QCOMPARE(notice(), QString());
    QCOMPARE(offered_folder, app_state().app_path);

    answer = settings_.path("missing.so");
    f->Command2->click();
    QCOMPARE(notice(), QString("The file does not exist."));

    QFile text(settings_.path("Not A Module.so"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("text\n");
    // Closing writes the text out to disk before the loader looks at the file.
    text.close();
    answer = text.fileName();
    QString message;
    when_modal_shows([&message](QWidget* dialog) {
      auto* box = qobject_cast<Form08*>(dialog);
      message = box->txt_title->toPlainText();
      box->Command1->click();
    });
    // Removes the "does not exist" notice, so that the empty notice below shows this failure was
    // reported by the message box alone.
    if (info_popup()) delete info_popup();
    f->Command2->click();
    QVERIFY(message.contains("could not be loaded as a module library"));
    QVERIFY(message.contains("Not A Module.so"));  // the path as chosen, case and blanks kept
    QCOMPARE(notice(), QString());

    // init() has already registered this name; blanking it makes the later check depend on what
    // the click records.
    store().save_subkey_setting(module_libraries_subkey, "TestModule", "");
    answer = QString::fromUtf8(TEST_MODULE_PATH);
    f->Command2->click();
    QCOMPARE(notice(), QString("Module registered."));
    QCOMPARE(store().find_subkey_setting(module_libraries_subkey, "TestModule"), answer);
    QCOMPARE(store().get_setting("Last External Module Path", "?"), QFileInfo(answer).absolutePath() + "/");
  }

  void aModulePressingNmiDuringABlockInstructionGetsItAfterTheInstruction() {
    store().save_setting("External Module 1", "TestModule.Interrupter");
    Form1 w;
    Machine& m = w.context().machine;
    w.run().menustart_Click();
    // LDIR copies one byte per round and, while BC is not 0, sets PC back to its own start. The
    // first round reads the 1 at 8000h, which triggers the NMI, and leaves BC at 1. The NMI then
    // pushes PC, 0000h, at EFFEh and EFFFh below the stack pointer of F000h and jumps to 0066h.
    m.memory[0] = 0xED;  // LDIR
    m.memory[1] = 0xB0;
    m.memory[0x8000] = 1;  // the byte the module answers with NMI
    m.set_hl(0x8000);
    m.set_de(0x9000);
    m.set_bc(2);
    m.reg_sp = 0xF000;
    w.run().menustep_Click();
    QCOMPARE(int(m.reg_pc), 0x0066);
    QCOMPARE(int(m.memory[0xEFFE] | m.memory[0xEFFF] << 8), 0x0000);  // back to the LDIR
    QCOMPARE(int(m.bc()), 1);
    w.run().menustop_Click();
  }
};

}  // namespace corvanta

// The test class is declared in this source file and not in a header, so its moc output has to be
// included below for the Qt macros to link.
QTEST_MAIN(corvanta::Form21Test)
#include "form21_test.moc"
