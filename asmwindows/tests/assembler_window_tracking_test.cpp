// The assembler window during a run: tracking marks, breakpoints on source lines, the maps
// rebuilt from a listing, Display Mode, errors in included files and the marks list.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "asm_window_test_bed.h"
#include "asmwindows/assembler_window.h"
#include "asmwindows/help_panel.h"
#include "asmwindows/quick_assembler_editor.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"
#include "foundation/tests/refused_sources.h"
#include "foundation/windows/input_box_window.h"
#include "foundation/windows/tests/modal_driver.h"
#include "marker_probe.h"

namespace corvanta {

namespace {

void write_file(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Line numbers and the addresses of their code.
const QByteArray kProgram =
    "; demo\r\n"       // 1
    "\torg 100h\r\n"   // 2
    "start:\r\n"       // 3
    "\tld a,1\r\n"     // 4  0100h
    "\tld b,2\r\n"     // 5  0102h
    "; add them\r\n"   // 6
    "\tadd a,b\r\n"    // 7  0104h
    "\tjr start\r\n";  // 8  0105h

}  // namespace

class AssemblerWindowTrackingTest : public QObject {
  Q_OBJECT
  AsmWindowTestBed bed_;
  std::unique_ptr<QTemporaryDir> folder_;
  QPointer<AssemblerWindow> form_;

  QString path(const QString& name) const { return folder_->path() + "/" + name; }
  const CodeTrackingMap& map() const { return bed_.context->assembler.code_tracking_map; }

  // Opens prog.asm, assembles and loads it, and starts the run as the main window does.
  void assemble_and_start() {
    write_file(path("prog.asm"), kProgram);
    bed_.settings.store().save_setting("Auto Start Asm File", path("prog.asm"));
    form_ = new AssemblerWindow(*bed_.context);
    form_->Form_Load();
    form_->menuassembleload->trigger();
    QCOMPARE(bed_.simulator.loaded_path, path("prog.obj"));
    bed_.simulator.running = true;
    form_->enableasstracking();
    form_->assembler_breakpoints();
  }

  void answer_input_box(const QString& answer) {
    when_modal_shows([answer](QWidget* dialog) {
      auto* box = qobject_cast<InputBoxWindow*>(dialog);
      box->txt_input->setText(answer);
      QTest::mouseClick(box->Command1, Qt::LeftButton);
    });
  }

 private slots:
  void init() {
    bed_.reset();
    folder_ = std::make_unique<QTemporaryDir>();
  }

  void cleanup() {
    if (!form_) return;
    form_->QuillmoorSci1->clear();
    form_->close();
    delete form_;
  }

  void marks_follow_the_run() {
    assemble_and_start();
    QCOMPARE(map().asm_tracking_active, 1);
    EditorControl* source = form_->QuillmoorSci1;
    EditorControl* listing = form_->QuillmoorSci2;
    form_->marks_set(0x100);
    form_->marks_set_next(0x102);
    QCOMPARE(marked_line(source, kPcMarker), 4);
    QCOMPARE(marked_line(source, kNextMarker), 5);
    QCOMPARE(marked_line(listing, kPcMarker), map().track_listing_line[0x100]);
    QVERIFY(listing->line_text(map().track_listing_line[0x100]).contains("ld a,1"));
    form_->marks_set(0x105);
    form_->marks_set_next(0x100);
    QCOMPARE(marked_line(source, kPcMarker), 8);
    QCOMPARE(marked_line(source, kNextMarker), 4);
    form_->marks_set(0x101);  // inside an instruction: the marks stay
    form_->marks_set_next(0x101);
    QCOMPARE(marked_line(source, kPcMarker), 8);
    QCOMPARE(marked_line(source, kNextMarker), 4);
    form_->marks_clear();
    QCOMPARE(marked_line(source, kPcMarker), 0);
    QCOMPARE(marked_line(source, kNextMarker), 4);
  }

  void tracking_applies_only_to_the_sources_own_build() {
    assemble_and_start();
    for (const QString& other : {path("prog.OBJ"), path("other.obj"), QString()}) {
      bed_.simulator.loaded_path = other;
      form_->enableasstracking();
      QCOMPARE(map().asm_tracking_active, 0);
    }
    bed_.simulator.loaded_path = path("PROG.hex");
    form_->enableasstracking();
    QCOMPARE(map().asm_tracking_active, 1);
    form_->menuassemble->trigger();  // a new build switches it off until the next Start
    bed_.simulator.loaded_path = path("prog.obj");
    QCOMPARE(map().asm_tracking_active, 1);  // Assemble enables it again at once
  }

  void breakpoint_lines_stop_the_run_only_while_it_runs() {
    assemble_and_start();
    EditorControl* source = form_->QuillmoorSci1;
    emit source->margin_clicked(2, 6);  // a comment: the next line with code counts
    emit source->margin_clicked(2, 8);
    QCOMPARE(bed_.context->asm_breakpoints, (std::vector<int32_t>{0x104, 0x105}));
    QVERIFY(!form_->breakpoint_hit(0x102));
    QVERIFY(form_->breakpoint_hit(0x104));
    QCOMPARE(marked_line(source, kBreakMarker), 7);
    QVERIFY(!form_->breakpoint_hit(0x100));
    QCOMPARE(marked_line(source, kBreakMarker), 0);
    form_->menubreakclear->trigger();
    QVERIFY(bed_.context->asm_breakpoints.empty());
    emit source->margin_clicked(2, 4);
    QCOMPARE(bed_.context->asm_breakpoints, (std::vector<int32_t>{0x100}));
    bed_.simulator.running = false;
    form_->assembler_breakpoints();
    QVERIFY(bed_.context->asm_breakpoints.empty());
    form_->menubreakenable->trigger();  // disabling breakpoints removes them
    QVERIFY(source->breakpoint_list().empty());
  }

  // Removing the breakpoint a run stopped at takes the stop's mark away at once, by Ctrl+K or in
  // the marks column, also where it stands on a comment above the marked line; removing another
  // breakpoint leaves the mark.
  void removing_the_breakpoint_of_a_stop_clears_its_mark() {
    assemble_and_start();
    EditorControl* source = form_->QuillmoorSci1;
    emit source->margin_clicked(2, 6);
    emit source->margin_clicked(2, 8);
    QVERIFY(form_->breakpoint_hit(0x105));
    QCOMPARE(marked_line(source, kBreakMarker), 8);
    emit source->margin_clicked(2, 6);
    QCOMPARE(marked_line(source, kBreakMarker), 8);
    source->goto_line(8);
    form_->menubreaktoggle->trigger();
    QCOMPARE(marked_line(source, kBreakMarker), 0);
    QVERIFY(!form_->break_line_marked);

    emit source->margin_clicked(2, 6);
    QVERIFY(form_->breakpoint_hit(0x104));
    QCOMPARE(marked_line(source, kBreakMarker), 7);
    emit source->margin_clicked(2, 6);
    QCOMPARE(marked_line(source, kBreakMarker), 0);
  }

  void reopening_rebuilds_the_maps_from_the_listing() {
    assemble_and_start();
    form_->menureload->trigger();
    QCOMPARE(map().track_valid, 1);
    QCOMPARE(map().track_line[0x104], 7);
    QCOMPARE(map().asm_tracking_active, 1);
    QVERIFY(form_->QuillmoorSci2->line_count() > 8);  // the listing came along

    bed_.settings.store().save_setting_num("Assembler Code Tracking", 1);
    form_->menuasstracking->trigger();  // off: no maps, no tracking
    QCOMPARE(map().track_valid, 0);
    QCOMPARE(map().asm_tracking_active, 0);
    QVERIFY(!form_->menuasstracking->isChecked());
    form_->menuasstracking->trigger();
    QCOMPARE(map().asm_tracking_active, 1);

    write_file(path("prog.lst"), "Number of errors = 3\r\n");
    form_->menureload->trigger();
    QCOMPARE(map().track_valid, 0);
    QCOMPARE(map().asm_tracking_active, 0);
  }

  // A listing that cannot be read left the listing pane empty and code tracking off without a
  // word. Reopening the source says why, once for the pane and the tracking together; switching
  // tracking on says it again.
  void a_listing_that_cannot_be_read_says_why_once_data() {
    QTest::addColumn<int>("kind");
    for (const RefusedSource kind : all_refused_sources) QTest::newRow(refused_source_name(kind)) << int(kind);
  }

  void a_listing_that_cannot_be_read_says_why_once() {
    QFETCH(int, kind);
    assemble_and_start();
    const QString listing = path("prog.lst");
    const std::string reason = make_refused_source(RefusedSource(kind), QFile::encodeName(listing).toStdString());
    const QString said =
        "The listing could not be read:\r\nThe file \"" + listing + "\" " + QString::fromStdString(reason);
    bed_.answer_messages();
    form_->menureload->trigger();
    QCOMPARE(bed_.messages, QStringList{said});
    QCOMPARE(map().track_valid, 0);
    QVERIFY(form_->QuillmoorSci2->empty());
    bed_.messages.clear();
    form_->menuasstracking->trigger();  // off: nothing read
    form_->menuasstracking->trigger();
    QCOMPARE(bed_.messages, QStringList{said});
  }

  // F7 on a source whose listing passes a source's bound on lines (four printed lines for each of
  // 65,000 source lines) showed an empty listing pane and said the listing could not be read: the
  // listing of a source the assembler takes is read to a listing's own bounds.
  void a_listing_longer_than_a_source_is_shown_after_assembling() {
    QByteArray source;
    for (int line = 0; line < 65'000; ++line) source += "\tdb 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16\r\n";
    write_file(path("prog.asm"), source);
    bed_.settings.store().save_setting("Auto Start Asm File", path("prog.asm"));
    form_ = new AssemblerWindow(*bed_.context);
    form_->Form_Load();
    bed_.answer_messages();
    form_->menuassemble->trigger();
    QVERIFY2(bed_.messages.filter("The listing could not be read").isEmpty(), qPrintable(bed_.messages.join('|')));
    // Four heading rows, four rows for each source line, the row of the error of the code that
    // passes 64K, the count of errors and the empty line after the last line end.
    QCOMPARE(form_->QuillmoorSci2->line_count(), 4 + 4 * 65'000 + 1 + 1 + 1);
  }

  void display_mode_answers() {
    assemble_and_start();
    const struct {
      const char* answer;
      int32_t mode, listing;
    } cases[] = {{"2.6", 2, 0}, {"4", 3, 1}, {"0", 3, 1}, {"x", 3, 1}, {"1", 0, 0}};
    for (const auto& c : cases) {
      answer_input_box(c.answer);
      form_->menuassmode->trigger();
      QCOMPARE(form_->tracking_display_mode, c.mode);
      QCOMPARE(form_->listing_tracking, c.listing);
    }
    QCOMPARE(bed_.settings.store().get_setting_num("Assembler Code Tracking Display Mode New", 9), 0);
    form_->marks_set(0x100);
    QCOMPARE(marked_line(form_->QuillmoorSci2, kPcMarker), 0);  // mode 1: the listing is not marked
  }

  void an_error_in_an_included_file_is_shown_in_the_quick_editor() {
    write_file(path("lib.asm"), "\tnop\r\n\tbogus 1\r\n");
    write_file(path("prog.asm"), "\tnop\r\n\tinclude \"lib.asm\"\r\n");
    bed_.settings.store().save_setting("Auto Start Asm File", path("prog.asm"));
    form_ = new AssemblerWindow(*bed_.context);
    form_->Form_Load();
    bed_.answer_messages();
    form_->menuassemble->trigger();
    QCOMPARE(bed_.messages.size(), 1);
    QuickAssemblerEditor* quick = form_->quick_editor(false);
    QVERIFY(quick);
    QCOMPARE(quick->windowTitle(), QString("Quick Assembler Editor - lib.asm"));
    QCOMPARE(quick->QuillmoorSci1->error_lines(), std::vector<int>{2});
    QCOMPARE(quick->QuillmoorSci1->current_line(), 2);
    form_->go_to_next_error_item->trigger();  // Go To Next Error stays in the included file
    QCOMPARE(quick->QuillmoorSci1->error_lines(), std::vector<int>{2});
    write_file(path("lib.asm"), "\tnop\r\n");
    form_->menuassemble->trigger();  // a clean build clears the marks there too
    QVERIFY(quick->QuillmoorSci1->error_lines().empty());
  }

  // The breakpoint a file's marks line brings into the Quick Assembler Editor stops the run: it
  // had no entry and the run went past it. Toggled off during the run, it stops nothing more,
  // where the entry stayed without its mark.
  void a_breakpoint_an_included_file_brings_stops_the_run() {
    write_file(
        path("lib.asm"),
        "; lib\r\n\tnop\r\n\tld a,2\r\n\tret\r\n'quillmoor_bookmarks_and_breakpoints_info:bookmarks=2;breakpoints=3");
    write_file(path("main.asm"), "\torg 0\r\n\tcall func\r\n\thalt\r\nfunc:\r\n\tinclude \"lib.asm\"\r\n");
    bed_.settings.store().save_setting("Auto Start Asm File", path("main.asm"));
    form_ = new AssemblerWindow(*bed_.context);
    form_->Form_Load();
    QuickAssemblerEditor* quick = form_->quick_editor(true);
    quick->prikazifajl(path("lib.asm"), 0, 0);
    QCOMPARE(quick->QuillmoorSci1->breakpoint_list(), std::vector<int>{3});
    bed_.answer_messages();
    form_->menuassembleload->trigger();
    QVERIFY2(bed_.simulator.loaded_path == path("main.obj"), qPrintable(bed_.messages.join("|")));
    bed_.simulator.running = true;
    form_->run_started(0);
    constexpr int32_t kLdA2 = 5;  // call (3 bytes), halt, then lib.asm: nop, ld a,2
    QVERIFY(!form_->breakpoint_hit(4));
    QVERIFY(form_->breakpoint_hit(kLdA2));
    quick->QuillmoorSci1->goto_line(3);
    quick->menubreaktoggle->trigger();
    QVERIFY(quick->QuillmoorSci1->breakpoint_list().empty());
    QVERIFY(!form_->breakpoint_hit(kLdA2));
    form_->run_started(0);
    QVERIFY(!form_->breakpoint_hit(kLdA2));
    quick->close();
  }

  // An error and a breakpoint in an included file land in the tab of the file the INCLUDE led
  // to: LIB.asm beside lib.asm is a file of its own, and lib.asm named "LIB.ASM" (letter case
  // ignored, as INCLUDE does when no file has the name as written) is lib.asm.
  void an_included_file_is_told_apart_from_one_named_in_another_letter_case() {
    const struct {
      const char* written;
      bool upper_exists;
      QString marked;  // the file whose tab takes the error and the breakpoint
    } rows[] = {{"LIB.asm", true, "LIB.asm"}, {"LIB.ASM", false, "lib.asm"}};
    for (const auto& row : rows) {
      folder_ = std::make_unique<QTemporaryDir>();
      write_file(path("lib.asm"), "\tnop\r\n\tnop\r\n");
      if (row.upper_exists) write_file(path("LIB.asm"), "\tnop\r\n\tbogus 1\r\n");
      else write_file(path("lib.asm"), "\tnop\r\n\tbogus 1\r\n");
      write_file(path("prog.asm"), QByteArray("\tnop\r\n\tinclude \"") + row.written + "\"\r\n");
      bed_.settings.store().save_setting("Auto Start Asm File", path("prog.asm"));
      form_ = new AssemblerWindow(*bed_.context);
      form_->Form_Load();
      QuickAssemblerEditor* quick = form_->quick_editor(true);
      quick->prikazifajl(path("lib.asm"), 0, 0);
      bed_.messages.clear();
      bed_.answer_messages();
      form_->menuassemble->trigger();
      QVERIFY2(bed_.messages.size() == 1, qPrintable(bed_.messages.join("|")));
      QCOMPARE(quick->windowTitle(), "Quick Assembler Editor - " + row.marked);
      QCOMPARE(quick->tabs.count(), row.upper_exists ? 2 : 1);
      QCOMPARE(quick->QuillmoorSci1->error_lines(), std::vector<int>{2});

      write_file(path(row.marked), "\tnop\r\n\tld a,1\r\n");
      form_->menuassemble->trigger();
      emit quick->QuillmoorSci1->margin_clicked(2, 2);
      const std::vector<QuickAsmBreakpoint>& entries = bed_.context->qasm_breakpoints.entries();
      QCOMPARE(entries.size(), size_t(1));
      QCOMPARE(entries[0].path, path(row.marked));
      QCOMPARE(entries[0].address, 2);  // after the nop of each file
      quick->close();
      form_->close();
      delete form_;
    }
  }

  void navigation_button_lists_marks_in_the_help_panel() {
    assemble_and_start();
    EditorControl* source = form_->QuillmoorSci1;
    HelpPanel* panel = form_->hpanelbox;
    source->toggle_breakpoint(4);
    source->toggle_breakpoint(7);
    emit source->navigation_clicked(2);
    QVERIFY(panel->help_shown());
    QCOMPARE(panel->help_kind(), int32_t(kHelpNavigation));
    QCOMPARE(panel->model.rows(), 3);
    QCOMPARE(panel->hpanellab[0]->text(), QString("breakpoint line 4:   ld a,1"));
    QCOMPARE(panel->hpanellab[2]->text(), QString());
    QTest::mouseClick(panel->hpanellab[1], Qt::LeftButton);
    QCOMPARE(source->current_line(), 7);
    QVERIFY(!panel->help_shown());

    emit source->navigation_clicked(1);  // no bookmarks: a note
    QCOMPARE(panel->help_kind(), int32_t(kHelpNote));
    QCOMPARE(panel->hpanellab[0]->text(), QString("There are no defined bookmarks in the editor..."));
    QTest::mouseClick(panel->hpanellab[0], Qt::LeftButton);
    QVERIFY(!panel->help_shown());

    form_->menuhpanel->trigger();  // off: notes stay away, lists still come
    QCOMPARE(bed_.settings.store().get_setting_num("Assembler Show Help Panel", 9), 0);
    emit source->navigation_clicked(1);
    QVERIFY(!panel->help_shown());
    emit source->navigation_clicked(2);
    QVERIFY(panel->help_shown());
    const QRect editor = source->rect();
    QVERIFY(editor.contains(panel->geometry()));
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::AssemblerWindowTrackingTest)
#include "assembler_window_tracking_test.moc"
