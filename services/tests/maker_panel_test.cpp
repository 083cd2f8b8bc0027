// The maker's panel: the compiler's switches, the keyword logs and saving them.
#include <QCheckBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QTest>

#include "assembler/keyword_table.h"
#include "compiler_core/basic_keywords.h"
#include "compiler_core/compiler_host.h"
#include "foundation/windows/click_label.h"
#include "foundation/windows/tests/dialog_answers.h"
#include "foundation/windows/tests/message_answer.h"
#include "foundation/windows/tests/tab_stops.h"
#include "foundation/windows/tests/test_settings.h"
#include "services/maker_panel.h"

namespace corvanta {

// Presses the maker panel's widgets and checks what that does to the objects handed to it: the
// compiler's switches, the log mode, the keyword tables and the settings store. The fixture owns
// these objects and gives each panel their addresses, so a panel writes straight into the members
// the test then reads. init clears the settings, switches and log mode before each test, while the
// keyword tables and button_hidden_ carry over. Message boxes are modal, so their answer is
// arranged before the save that raises them.
class MakerPanelTest : public QObject {
  Q_OBJECT

 private:
  TestSettings settings_;
  // Not reset between tests: several of them press the assembler log command on this one table,
  // and a repeated load has to open with the same text as the first.
  AsmKeywordTable table_;
  BasicKeywordTable basic_table_;
  CompilerDiagnostics compiler_;
  int32_t log_mode_ = 0;
  // Set by the hide callback and not cleared in init, so another test that relies on it must set
  // it to false first.
  bool button_hidden_ = false;

  // The panel gets pointers to members of this fixture and must not outlive it; the unique_ptr
  // ends each panel with its test.
  std::unique_ptr<MakerPanel> open(const QString& folder) {
    MakerPanelSwitches switches{&table_, &log_mode_, false,        [this] { button_hidden_ = true; },
                                folder,  &compiler_, &basic_table_};
    return std::make_unique<MakerPanel>(settings_.store(), switches);
  }

 private slots:
  void init() {
    // QTest calls init before every test function. Without the reset of the log mode, a test
    // expecting 1 could pass on the value left by an earlier one.
    settings_.reset();
    compiler_ = {};
    log_mode_ = 0;
  }

  // Only the debug comment lines outlive the program: through their setting.
  void allOnAndOffSetEverySwitch() {
    const QString setting = QStringLiteral("Print Debug Comment Lines in Compiler Listing");
    auto panel = open(QString());
    const QList<QCheckBox*> boxes{panel->check_print_debug, panel->check_print_append, panel->check_disable_crypt,
                                  panel->check_debug_files};
    // Emits the label's signal directly, so no mouse event or visible window is needed.
    panel->lab_on->clicked();
    for (QCheckBox* box : boxes) QVERIFY2(box->isChecked(), qPrintable(box->objectName()));
    QCOMPARE(compiler_.print_append, 1);
    QCOMPARE(compiler_.disable_crypt, 1);
    QCOMPARE(compiler_.write_debug_files, 1);
    // The default is the opposite of the expected value, so a setting that was never written reads
    // 0 and fails. The later read passes 1 and expects 0 for the same reason.
    QCOMPARE(settings_.store().get_setting_num(setting, 0), 1);

    compiler_ = {};  // a restart: the switches are off again, the setting stays
    auto reopened = open(QString());
    QVERIFY(reopened->check_print_debug->isChecked());
    QVERIFY(!reopened->check_print_append->isChecked() && !reopened->check_debug_files->isChecked());

    // click() toggles: this box starts off and goes on, while the debug box below starts on from
    // its setting and goes off. That leaves the crypt switch as the one lab_off has to clear.
    reopened->check_disable_crypt->click();
    QCOMPARE(compiler_.disable_crypt, 1);
    reopened->check_print_debug->click();
    QCOMPARE(settings_.store().get_setting_num(setting, 1), 0);
    reopened->lab_off->clicked();
    for (QCheckBox* box : {reopened->check_print_debug, reopened->check_print_append, reopened->check_disable_crypt,
                           reopened->check_debug_files})
      QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    QCOMPARE(compiler_.disable_crypt, 0);
  }

  void compLogListsEveryBasicKeyword() {
    auto panel = open(settings_.path(QStringLiteral("#load_logs")));
    panel->lab_comploadlog->clicked();
    QCOMPARE(log_mode_, 1);
    QCOMPARE(panel->log_file_suffix, QStringLiteral("_comp_log.txt"));
    // SkipEmptyParts drops the empty piece behind a closing line break, which would otherwise make
    // the count one too high.
    const QStringList lines = panel->tabla->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    // The same number is compared with the table's own count below; a new Basic keyword changes
    // both, and perhaps the first or last line.
    QCOMPARE(lines.size(), 131);
    QCOMPARE(lines.first().trimmed(), QStringLiteral("keyword (main): Dim"));
    QCOMPARE(lines.last().trimmed(), QStringLiteral("keyword (main): RAMEND"));
    QVERIFY(basic_table_.keyword_blocked_log.empty());
    QCOMPARE(basic_table_.basic_keyword_count(), 131);
  }

  void nothingToSaveBeforeALogCommand() {
    auto panel = open(settings_.path(QStringLiteral("#load_logs")));
    panel->tabla->setPlainText(QStringLiteral("typed by hand"));
    auto shown = std::make_shared<QStringList>();
    // Must come before the click, because the modal box opens inside clicked() and would wait
    // there for an answer.
    answer_dialogs(shown, {"ok"});
    panel->lab_save->clicked();
    QCOMPARE(*shown, QStringList{QStringLiteral("Nothing to save...")});
    // A refused save must not leave an empty folder behind.
    QVERIFY(!QDir(settings_.path(QStringLiteral("#load_logs"))).exists());
  }

  void asmLogIsShownAndSaved() {
    // The test does not create this folder, so saving has to.
    const QString folder = settings_.path(QStringLiteral("#load_logs"));
    auto panel = open(folder);
    panel->lab_asmloadlog->clicked();
    QCOMPARE(log_mode_, 1);
    QVERIFY(panel->tabla->toPlainText().startsWith(QStringLiteral("keyword (main): ")));
    QVERIFY(table_.asm_keyword_log.empty());
    QVERIFY(table_.asm_keyword_count() > 0);
    const auto shown = answer_next_message();
    panel->lab_save->clicked();
    const QString path = folder + QStringLiteral("/z80_asm_log.txt");
    QCOMPARE(shown->text, QStringLiteral("File saved:\r\n") + path);
    QCOMPARE(shown->picture, QString());  // a plain notice, without the OK picture
    QFile file(path);
    // Opened without the Text flag, which would turn \r\n into \n on reading and break the
    // line-end check below.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY(saved.startsWith("keyword (main): "));
    QVERIFY(saved.endsWith("\r\n") && !saved.endsWith("\r\n\r\n"));
    panel->lab_hide->clicked();
    QVERIFY(button_hidden_);
  }

  // Tab visits the check boxes, every label used as a button and the log box, and leaves the log
  // box again; Space and Enter on a label do what its click does.
  void everyControlIsReachedAndPressedFromTheKeyboard() {
    const QString folder = settings_.path(QStringLiteral("#load_logs"));
    auto panel = open(folder);
    panel->show();
    // A widget has the keyboard focus only in an active window, so the Tab walk cannot start
    // earlier.
    QVERIFY(QTest::qWaitForWindowActive(panel.get()));
    panel->check_print_debug->setFocus();
    const QList<QWidget*> stops = tab_stops();
    const QList<QWidget*> expected{panel->check_print_debug,
                                   panel->check_print_append,
                                   panel->check_disable_crypt,
                                   panel->check_debug_files,
                                   panel->lab_on,
                                   panel->lab_off,
                                   panel->lab_hide,
                                   panel->lab_cfgloadlog,
                                   panel->lab_asmloadlog,
                                   panel->lab_comploadlog,
                                   panel->lab_save,
                                   panel->tabla};
    // The order counts as well as the set: the walk starts at the focused check box and ends at
    // the log box.
    QCOMPARE(stops, expected);
    QCOMPARE(QApplication::focusWidget(), panel->check_print_debug);  // Tab left the log box

    panel->lab_on->setFocus();
    QTest::keyClick(panel->lab_on, Qt::Key_Space);
    QVERIFY(panel->check_debug_files->isChecked());
    panel->lab_asmloadlog->setFocus();
    QTest::keyClick(panel->lab_asmloadlog, Qt::Key_Return);
    QVERIFY(panel->tabla->toPlainText().startsWith(QStringLiteral("keyword (main): ")));
    const auto shown = answer_next_message();
    panel->lab_save->setFocus();
    // Key_Enter is the keypad key and Key_Return the main one; with Space above, each of the three
    // is tried on a label.
    QTest::keyClick(panel->lab_save, Qt::Key_Enter);
    QCOMPARE(shown->text, QStringLiteral("File saved:\r\n") + folder + QStringLiteral("/z80_asm_log.txt"));
  }

  void anUnwritableFolderGivesAMessage() {
    // A plain file cannot hold a folder, so creating "plain/#load_logs" fails for every user, even
    // root, whom permission bits would not stop.
    QFile blocker(settings_.path(QStringLiteral("plain")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto panel = open(settings_.path(QStringLiteral("plain/#load_logs")));
    panel->lab_asmloadlog->clicked();
    auto shown = std::make_shared<QStringList>();
    answer_dialogs(shown, {"ok"});
    panel->lab_save->clicked();
    QCOMPARE(shown->size(), 1);
    QVERIFY(shown->first().startsWith(QStringLiteral("The log file could not be saved:")));
  }
};

}  // namespace corvanta

// Creates the QApplication the widgets need and runs the private slots as tests. The .moc include
// has to follow because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(corvanta::MakerPanelTest)
#include "maker_panel_test.moc"
