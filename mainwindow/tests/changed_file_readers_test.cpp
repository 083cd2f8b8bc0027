// Every reader that looks at a file more than once shows one file, never pieces of two: a source or
// a listing written over in place between two of its looks (as `cat new.lst > prog.lst` does,
// the same file, shorter or longer) is read again whole, or the reader shows nothing of it.
#include <QFile>
#include <QTest>
#include <functional>
#include <memory>
#include <utility>

#include "asmwindows/asm_window_context.h"
#include "asmwindows/assembler_window.h"
#include "debugging/breakpoints_manager.h"
#include "debugging/listing_rows_widget.h"
#include "foundation/editor/editor_control.h"
#include "foundation/editor/line_length_bound.h"
#include "foundation/editor/opened_text.h"
#include "foundation/input_file.h"
#include "main_window_fixture.h"
#include "mainwindow/debug_windows_link.h"
#include "mainwindow/main_window.h"
#include "program_folder.h"

namespace corvanta {

namespace {

// A listing in the assembler's layout: `comments` rows without code, then a NOP at each address
// from 0, whose row names the address and the version of the listing. The line column holds four
// digits, as the assembler's does.
QByteArray listing(int comments, int codes, const char* version) {
  QByteArray text =
      "---------------------------------------------\r\nQUILLMOOR Z80 ASSEMBLER LISTING\r\n"
      "Line   Addr Opcode      Label   Instruction\r\n---------------------------------------------\r\n";
  int line = 0;
  for (int i = 0; i < comments; ++i)
    text += QString::asprintf("%04d   0000             ; %s comment %d\r\n", ++line % 10000, version, i).toLatin1();
  for (int address = 0; address < codes; ++address)
    text +=
        QString::asprintf("%04d   %04X 00           nop ; %s at %04X\r\n", ++line % 10000, address, version, address)
            .toLatin1();
  return text + "Number of errors = 0\r\n";
}

// A source of whole lines of about `bytes`, more than one block of a reader (input_file.h), in
// fewer lines than a source's bound.
QByteArray source(size_t bytes, const char* version) {
  const QByteArray filler(200, '-');
  QByteArray text;
  text.reserve(static_cast<qsizetype>(bytes) + 256);
  for (int line = 0; static_cast<size_t>(text.size()) < bytes; ++line)
    text += QString::asprintf(" nop ; %s line %07d ", version, line).toLatin1() + filler + "\r\n";
  return text;
}

}  // namespace

class ChangedFileReadersTest : public QObject, public MainWindowFixture, public ProgramFolder {
  Q_OBJECT
 public:
  ChangedFileReadersTest() : ProgramFolder(settings_.path(QStringLiteral("files"))) {}

 private:
  // The editor's read of a source, a block at a time: the file is written over after the first
  // block is handed over. What the editor ends with is the new file, whole.
  void opened_source(bool longer) {
    const QString path = write(QStringLiteral("big.asm"), source(size_t{20} << 20, "old"));
    const QByteArray after = source(longer ? size_t{28} << 20 : size_t{12} << 20, "new");
    std::string text;
    bool rewritten = false;
    const TextReceiver into{.begin = [&text](size_t) { text.clear(); },
                            .take =
                                [&](std::string_view block) {
                                  text += block;
                                  if (!std::exchange(rewritten, true)) write(QStringLiteral("big.asm"), after);
                                }};
    OpenedText opened;
    QString error;
    QVERIFY2(opened.read(path, line_length_limit, false, into, &error), qPrintable(error));
    QVERIFY(rewritten);
    QCOMPARE(text.size(), static_cast<size_t>(after.size()));
    QVERIFY(text == after.toStdString());
  }

  // The assembler window's listing pane reads prog.lst when prog.asm opens; code tracking reads it
  // again when it is switched back on. The pane's marks land on the listing lines the maps name:
  // the pane must show what tracking read.
  void listing_pane_and_code_tracking(bool longer) {
    write(QStringLiteral("prog.asm"), " nop\r\n");
    write(QStringLiteral("prog.lst"), listing(5, 40, "old"));
    store().save_setting(QStringLiteral("Auto Start Asm File"), folder() + QStringLiteral("prog.asm"));
    store().save_setting_num(QStringLiteral("Assembler Code Tracking"), 1);
    store().save_setting_num(QStringLiteral("Assembler Auto Load LST File"), 1);
    // A message would name a listing refused: answered, and seen below.
    expect_dialogs({"ok"});
    ProgramFolders folders;
    AsmWindowContext context(store(), folders);
    auto window = std::make_unique<AssemblerWindow>(context);
    window->Form_Load();
    // The heading, the rows, the count of errors and the empty line after it.
    QCOMPARE(window->QuillmoorSci2->line_count(), 4 + 5 + 40 + 1 + 1);

    write(QStringLiteral("prog.lst"), longer ? listing(30, 60, "new") : listing(1, 20, "new"));
    window->menuasstracking->trigger();
    window->menuasstracking->trigger();
    const CodeTrackingMap& map = context.assembler.code_tracking_map;
    QCOMPARE(map.track_valid, 1);
    for (const int address : {0, 7, 19}) {
      const QString shown = window->QuillmoorSci2->line_text(map.track_listing_line[address]);
      QVERIFY2(shown.contains(QString::asprintf("new at %04X", address)), qPrintable(shown));
    }
    QVERIFY(shown_->isEmpty());
    window->QuillmoorSci1->clear();
    window->close();
  }

  // A listing of more than a reader's block comes into the pane a block at a time while the window
  // goes on, and code tracking reads it meanwhile: written over before the pane has it all, the
  // pane reads it again, and tracking too once the pane has it, so that the marks still land on
  // the lines the maps name.
  void listing_pane_in_steps_and_code_tracking(bool longer) {
    write(QStringLiteral("prog.asm"), " nop\r\n");
    write(QStringLiteral("prog.lst"), listing(600'000, 40, "old"));
    store().save_setting(QStringLiteral("Auto Start Asm File"), folder() + QStringLiteral("prog.asm"));
    store().save_setting_num(QStringLiteral("Assembler Code Tracking"), 1);
    store().save_setting_num(QStringLiteral("Assembler Auto Load LST File"), 1);
    ProgramFolders folders;
    AsmWindowContext context(store(), folders);
    auto window = std::make_unique<AssemblerWindow>(context);
    window->Form_Load();
    EditorControl* pane = window->QuillmoorSci2;
    QVERIFY(pane->loading());
    const int comments = longer ? 700'000 : 500'000;
    write(QStringLiteral("prog.lst"), listing(comments, 60, "new"));
    QTRY_VERIFY_WITH_TIMEOUT(!pane->loading(), 120'000);
    QCOMPARE(pane->line_count(), 4 + comments + 60 + 1 + 1);
    const CodeTrackingMap& map = context.assembler.code_tracking_map;
    QTRY_VERIFY(map.track_valid == 1 && map.track_listing_line[7] == 4 + comments + 8);
    for (const int address : {0, 7, 59}) {
      const QString shown = pane->line_text(map.track_listing_line[address]);
      QVERIFY2(shown.contains(QString::asprintf("new at %04X", address)), qPrintable(shown));
    }
    QVERIFY(shown_->isEmpty());
    window->QuillmoorSci1->clear();
    window->close();
  }

  // The Breakpoints Manager reads the rows it shows from the listing's file as it shows them:
  // written over, the file is read again whole, and the rows are the new listing's.
  void breakpoints_manager(bool longer) {
    MainWindow w;
    w.show();
    write(QStringLiteral("prog.lst"), listing(5, 400, "old"));
    const QString program = write(QStringLiteral("prog.obj"), QByteArray(400, '\0'));
    w.set_file_chooser([program](QWidget*, const FileDialogRequest&) { return FileChoice{program, 1}; });
    expect_dialogs({"ok"});
    w.menus().menuload->trigger();
    item(w, "menubreak")->trigger();
    BreakpointsManager* manager = w.debug_link().breakpoints_manager();
    QVERIFY(manager);
    manager->view().set_first_line(100);
    manager->drawlines(1);
    manager->linija->grab();

    write(QStringLiteral("prog.lst"), longer ? listing(40, 500, "new") : listing(1, 150, "new"));
    manager->linija->setFocus();
    QTest::keyClick(manager->linija, Qt::Key_PageDown);
    manager->linija->grab();
    QTRY_VERIFY(manager->view().listing.listing_line_count() == (longer ? 4 + 40 + 500 + 1 : 4 + 1 + 150 + 1));
    const std::optional<std::vector<std::string>> rows = manager->view().shown_lines();
    QVERIFY(rows && !rows->empty());
    for (const std::string& row : *rows) QVERIFY2(row.find("old") == std::string::npos, row.c_str());
    QVERIFY(rows->front().find("new") != std::string::npos);
    manager->close();
  }

 private slots:
  void init() { reset_settings(); }

  void a_file_written_over_between_two_looks_data() {
    QTest::addColumn<QString>("reader");
    QTest::addColumn<bool>("longer");
    for (const char* reader : {"opened source", "listing pane and code tracking",
                               "listing pane in steps and code tracking", "Breakpoints Manager"}) {
      QTest::addRow("%s, shorter", reader) << QString::fromLatin1(reader) << false;
      QTest::addRow("%s, longer", reader) << QString::fromLatin1(reader) << true;
    }
  }

  void a_file_written_over_between_two_looks() {
    QFETCH(QString, reader);
    QFETCH(bool, longer);
    if (reader == "opened source") opened_source(longer);
    if (reader == "listing pane and code tracking") listing_pane_and_code_tracking(longer);
    if (reader == "listing pane in steps and code tracking") listing_pane_in_steps_and_code_tracking(longer);
    if (reader == "Breakpoints Manager") breakpoints_manager(longer);
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::ChangedFileReadersTest)
#include "changed_file_readers_test.moc"
