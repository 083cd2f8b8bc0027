// The outside assembler commands against a fake assembler: a shell script the test writes,
// which leaves a listing and object, an error listing, nothing at all, or sleeps past the
// time-out, and always records its arguments and working folder.
#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "asm_window_test_bed.h"
#include "asmwindows/assembler_window.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"
#include "foundation/tests/thread_clock.h"

namespace corvanta {

namespace {

// Shell lines after the fake has worked out base (the source path without ".asm").
const char* const kRecordCall =
    "#!/bin/sh\n"
    "for last; do :; done\n"
    "base=\"${last%.asm}\"\n"
    "pwd > \"$base.cwd\"\n"
    "for a; do echo \"$a\"; done > \"$base.args\"\n";

const char* const kSuccess =
    "printf '0001   0000 3E 05       ld a,5\\r\\ntasm: Number of errors = 0\\r\\n' > \"$base.lst\"\n"
    "printf '\\076\\005' > \"$base.obj\"\n";
const char* const kErrors =
    "printf '0001   0000 3E 05       ld a,5\\r\\ndemo.asm line 0002: unknown token\\r\\n"
    "tasm: Number of errors = 1\\r\\n' > \"$base.lst\"\n"
    "printf '\\076\\005' > \"$base.obj\"\n";
const char* const kCountNoNumber =
    "printf '0001   0000 3E 05       ld a,5\\r\\ndemo.asm line 1e99: unknown token\\r\\n"
    "demo.asm line 0002: unknown token\\r\\ntasm: Number of errors = 1e99\\r\\n' > \"$base.lst\"\n"
    "printf '\\076\\005' > \"$base.obj\"\n";
const char* const kLongListing =
    "head -c 300000 /dev/zero | tr '\\000' '\\n' > \"$base.lst\"\n"
    "printf '\\076\\005' > \"$base.obj\"\n";
// Keeps a copy of the source it was given, and reports an error on the source's line 2.
const char* const kKeepsWhatItReads =
    "cp \"$last\" \"$base.seen\"\n"
    "printf '0001   0000 3E 05       ld a,5\\r\\ndemo.asm line 0002: unknown token\\r\\n"
    "tasm: Number of errors = 1\\r\\n' > \"$base.lst\"\n"
    "printf '\\076\\005' > \"$base.obj\"\n";
// Stands for another writer that saves the source while the outside assembler runs.
const char* const kSourceRewritten = "printf 'nop\\r\\n' > \"$last\"\n";
const char* const kNoOutput = "exit 0\n";
const char* const kSleeps = "sleep 5\n";

QByteArray read_file(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

class AssemblerWindowOutsideAssemblerTest : public QObject {
  Q_OBJECT
  AsmWindowTestBed bed_;
  std::unique_ptr<QTemporaryDir> root_;
  QString source_folder_;  // with a blank in its name
  QPointer<AssemblerWindow> form_;

  void install_fake(const char* behaviour) {
    const QString script = root_->filePath("tools/fake-asm");
    QDir(root_->path()).mkpath("tools");
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(kRecordCall) + behaviour);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    bed_.settings.store().save_setting("TASM Path", script);
    // A loaded machine can hold the fake back for seconds: only the time-out's own case meets it.
    bed_.settings.store().save_setting_num("TASM time-out (unit 100ms)", 36000);
  }

  void open_source(const QByteArray& text = "\tld a,5\r\n\tfoo\r\n") {
    QDir(root_->path()).mkpath("my src");
    source_folder_ = root_->filePath("my src") + "/";
    QFile source(source_folder_ + "demo.asm");
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write(text);
    source.close();
    bed_.settings.store().save_setting("Auto Start Asm File", source_folder_ + "demo.asm");
    form_ = new AssemblerWindow(*bed_.context);
    form_->Form_Load();
    // Every box is answered and recorded, so one a case does not expect fails it instead of
    // waiting for a click.
    bed_.answer_messages();
  }

 private slots:
  void init() {
    bed_.reset();
    // A short root: the outside assembler takes a source path of at most 80 characters, and the
    // temporary folder may itself be a long one.
    root_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/oa-XXXXXX");
  }

  void cleanup() {
    if (!form_) return;
    form_->QuillmoorSci1->clear();
    form_->close();
    delete form_;
  }

  void success_loads_the_object_and_tracks_from_its_listing() {
    install_fake(kSuccess);
    open_source();
    form_->menutasmload->trigger();
    QCOMPARE(bed_.messages, QStringList());
    QCOMPARE(read_file(source_folder_ + "demo.args"),
             QByteArray("-80\n-b\n") + (source_folder_ + "demo.asm").toUtf8() + "\n");
    QCOMPARE(QString::fromUtf8(read_file(source_folder_ + "demo.cwd")).trimmed(), root_->filePath("tools"));
    QCOMPARE(bed_.simulator.loaded_path, source_folder_ + "demo.obj");
    QCOMPARE(bed_.simulator.memory[0], uint8_t(0x3E));
    QVERIFY(form_->QuillmoorSci2->text().contains("tasm: Number of errors = 0"));
    const CodeTrackingMap& map = bed_.context->assembler.code_tracking_map;
    QCOMPARE(map.track_line[0], 1);
    QCOMPARE(map.asm_tracking_active, 1);
    QCOMPARE(read_file(source_folder_ + "demo.asm"), QByteArray("\tld a,5\r\n\tfoo\r\n"));
  }

  // A count that is no whole number ("1e99") fails the run as errors do, under its own message;
  // only the error lines with a line number are marked.
  void errors_are_counted_marked_and_the_outputs_removed_data() {
    QTest::addColumn<QByteArray>("behaviour");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("listing_line");
    QTest::newRow("counted") << QByteArray(kErrors)
                             << "Assembly was not successful.\r\nYour assembler source contains 1 errors." << 2;
    QTest::newRow("count no number")
        << QByteArray(kCountNoNumber)
        << "Assembly was not successful.\r\nThe TASM listing does not end with a valid number of errors." << 3;
  }

  void errors_are_counted_marked_and_the_outputs_removed() {
    QFETCH(QByteArray, behaviour);
    QFETCH(QString, message);
    QFETCH(int, listing_line);
    install_fake(behaviour.constData());
    open_source();
    form_->menutasmload->trigger();
    QCOMPARE(bed_.messages, QStringList{message});
    QVERIFY(!QFile::exists(source_folder_ + "demo.lst"));
    QVERIFY(!QFile::exists(source_folder_ + "demo.obj"));
    QCOMPARE(form_->QuillmoorSci1->error_lines(), std::vector<int>{2});
    QCOMPARE(form_->QuillmoorSci2->error_lines(), std::vector<int>{listing_line});
    QVERIFY(bed_.simulator.loaded_path.isEmpty());
  }

  // A listing that cannot be read was taken for one without an error count.
  void a_listing_that_cannot_be_read_says_why() {
    install_fake(kLongListing);
    open_source();
    form_->menutasmload->trigger();
    QCOMPARE(bed_.messages, QStringList{"The listing could not be read:\r\nThe file \"" + source_folder_ +
                                        "demo.lst\" has more than 250,000 lines."});
    QVERIFY(bed_.simulator.loaded_path.isEmpty());
    QCOMPARE(bed_.context->assembler.code_tracking_map.track_valid, 0);
  }

  // The source was saved without its marks line for the outside assembler, which took the marks
  // with it while the editor still showed them, unmodified: the exit asked nothing. The file keeps
  // its bytes, the blank line an outside editor added after the marks line too; the outside
  // assembler never sees the line, and its listing, object and error line numbers are the
  // source's own.
  void the_file_keeps_its_marks_line_which_the_outside_assembler_never_sees() {
    install_fake(kKeepsWhatItReads);
    const QByteArray marks = "'quillmoor_bookmarks_and_breakpoints_info:bookmarks=2;breakpoints=1\r\n\r\n";
    const QByteArray marked = "\tld a,5\r\n\tfoo\r\n" + marks;
    open_source(marked);
    QCOMPARE(form_->QuillmoorSci1->bookmark_list(), std::vector<int>{2});
    form_->menutasm->trigger();
    QCOMPARE(bed_.messages, QStringList{"Assembly was not successful.\r\nYour assembler source contains 1 errors."});
    QCOMPARE(read_file(source_folder_ + "demo.asm"), marked);
    QCOMPARE(read_file(source_folder_ + "demo.seen"), QByteArray("\tld a,5\r\n\tfoo\r\n"));
    QCOMPARE(form_->QuillmoorSci1->error_lines(), std::vector<int>{2});
    QVERIFY(!form_->QuillmoorSci1->modified());

    // A change not saved yet is saved as Save saves it, marks and all.
    form_->QuillmoorSci1->goto_line(1);
    form_->QuillmoorSci1->insert_text("\tnop\r\n");
    bed_.messages.clear();
    form_->menutasm->trigger();
    QCOMPARE(read_file(source_folder_ + "demo.seen"), QByteArray("\tnop\r\n\tld a,5\r\n\tfoo\r\n"));
    QCOMPARE(
        read_file(source_folder_ + "demo.asm"),
        "\tnop\r\n\tld a,5\r\n\tfoo\r\n'quillmoor_bookmarks_and_breakpoints_info:bookmarks=3;breakpoints=2\r\n\r\n");
    QVERIFY(!form_->QuillmoorSci1->modified());
  }

  // What another writer saved meanwhile stays: the marks line is not put back over it.
  void a_source_saved_by_another_while_the_outside_assembler_runs_is_kept() {
    install_fake(kSourceRewritten);
    open_source("\tld a,5\r\n'quillmoor_bookmarks_and_breakpoints_info:bookmarks=1;breakpoints=");
    form_->menutasm->trigger();
    QCOMPARE(bed_.messages.value(0), "The file " + source_folder_ +
                                         "demo.asm\r\nwas changed while TASM ran: its bookmarks and breakpoints "
                                         "were not written back.");
    QCOMPARE(read_file(source_folder_ + "demo.asm"), QByteArray("nop\r\n"));
  }

  void missing_outputs_are_reported() {
    install_fake(kNoOutput);
    open_source();
    form_->menutasm->trigger();
    QCOMPARE(bed_.messages, QStringList{"Assembly was not successful.\r\nTASM failed to generate the expected "
                                        "files:\r\ndemo.lst and demo.obj"});
    QCOMPARE(bed_.context->assembler.code_tracking_map.track_valid, 0);
  }

  void a_process_past_its_time_out_is_stopped() {
    install_fake(kSleeps);
    bed_.settings.store().save_setting_num("TASM time-out (unit 100ms)", 3);
    open_source();
    const ThreadClock clock = ThreadClock::of_this_thread();
    form_->menutasm->trigger();
    QVERIFY(clock.elapsed() < std::chrono::seconds(4));  // the fake sleeps for five
    QCOMPARE(bed_.messages, QStringList{"Error: Time-out while waiting TASM to complete the process."});
    QVERIFY(form_->menuassemble->isEnabled());
  }

  void a_missing_program_is_asked_for_once() {
    open_source();
    form_->choose_tasm_path = [](const QString&, const QString&) { return QString("/no/such/assembler"); };
    form_->menutasm->trigger();
    QCOMPARE(bed_.messages, QStringList{"The file does not exist."});
    install_fake(kSuccess);
    const QString fake = bed_.settings.store().get_setting("TASM Path", "");
    bed_.settings.store().save_setting("TASM Path", "");
    form_->choose_tasm_path = [fake](const QString&, const QString&) { return fake; };
    form_->menutasm->trigger();
    QCOMPARE(bed_.settings.store().get_setting("TASM Path", ""), fake);
    QVERIFY(QFile::exists(source_folder_ + "demo.lst"));
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::AssemblerWindowOutsideAssemblerTest)
#include "assembler_window_outside_assembler_test.moc"
