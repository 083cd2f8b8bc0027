// The maker's panel: the assembler keyword log and saving it.
#include <QDir>
#include <QPlainTextEdit>
#include <QtTest>

#include "click_label.h"
#include "dialog_answers.h"
#include "form09_maker_panel.h"
#include "keyword_table.h"
#include "test_settings.h"

namespace corvanta {

// Drives the real panel by its labels, with the keyword table, the log mode and the hide callback
// all kept by this class. Each slot opens its own panel over a folder under the test settings'
// path, clicks, then checks the dialogs shown, the shared members and the disk. Qt Test runs the
// slots on one object and init resets only the settings, so the table, the log mode and the hidden
// flag carry over from slot to slot.
class Form09Test : public QObject {
  Q_OBJECT

 private:
  TestSettings settings_;
  AsmKeywordTable table_;
  int32_t log_mode_ = 0;
  bool button_hidden_ = false;

  std::unique_ptr<Form09> open(const QString& folder) {
    // The panel gets raw pointers to these members and a callback holding this, so it must not
    // outlive the test object; each slot keeps it in a local.
    MakerPanelSwitches switches{&table_, &log_mode_, false, [this] { button_hidden_ = true; }, folder};
    return std::make_unique<Form09>(settings_.store(), switches);
  }

 private slots:
  void init() { settings_.reset(); }

  void nothingToSaveBeforeALogCommand() {
    auto panel = open(settings_.path(QStringLiteral("#load_logs")));
    panel->tabla->setPlainText(QStringLiteral("typed by hand"));
    auto shown = std::make_shared<QStringList>();
    // Set up before the click, because the message appears during the click and the list is
    // compared right after it.
    answer_dialogs(shown, {"ok"});
    panel->lab_save->clicked();
    QCOMPARE(*shown, QStringList{QStringLiteral("Nothing to save...")});
    // A refused save must leave no trace: not even the folder is created.
    QVERIFY(!QDir(settings_.path(QStringLiteral("#load_logs"))).exists());
  }

  void asmLogIsShownAndSaved() {
    const QString folder = settings_.path(QStringLiteral("#load_logs"));
    auto panel = open(folder);
    panel->lab_asmloadlog->clicked();
    QCOMPARE(log_mode_, 1);
    QVERIFY(panel->tabla->toPlainText().startsWith(QStringLiteral("keyword (main): ")));
    // Showing the log takes it out of the table, while the keyword count stays above zero.
    QVERIFY(table_.asm_keyword_log.empty());
    QVERIFY(table_.asm_keyword_count() > 0);
    auto shown = std::make_shared<QStringList>();
    answer_dialogs(shown, {"ok"});
    panel->lab_save->clicked();
    const QString path = folder + QStringLiteral("/z80_asm_log.txt");
    QCOMPARE(*shown, QStringList{QStringLiteral("File saved:\r\n") + path});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY(saved.startsWith("keyword (main): "));
    // Exactly one CR LF ends the file: a last blank line would fail the second half.
    QVERIFY(saved.endsWith("\r\n") && !saved.endsWith("\r\n\r\n"));
    panel->lab_hide->clicked();
    QVERIFY(button_hidden_);
  }

  void anUnwritableFolderGivesAMessage() {
    // A plain file stands where the parent folder would have to be, so creating the log folder
    // fails whatever rights the user running the test has.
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

QTEST_MAIN(corvanta::Form09Test)
#include "form09_test.moc"
