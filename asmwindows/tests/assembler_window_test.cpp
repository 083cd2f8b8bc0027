// The assembler window: opening and its keyword table, its layout and place, the file
// commands, assembling and loading, the close questions, the output options and the simulation
// commands.
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "asmwindows/asm_keyword_handover.h"
#include "asmwindows/assembler_window.h"
#include "dialog_script.h"
#include "editor_window_test_bed.h"
#include "fake_simulator.h"
#include "foundation/ansi_file_notice.h"
#include "foundation/editor/editor_control.h"
#include "foundation/editor/line_length_bound.h"
#include "foundation/settings_store.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/message_box_window.h"
#include "foundation/windows/tests/modal_driver.h"
#include "foundation/windows/tests/test_settings.h"
#include "foundation/windows/window_manager.h"
#include "save_dialog_answers.h"
#include "services/tests/pdf_folder_probe.h"
#include "services/tests/pdf_probe.h"
#include "test_files.h"

namespace corvanta {

class AssemblerWindowTest : public QObject, public EditorWindowTestBed<AssemblerWindow, AsmWindowContext> {
  Q_OBJECT

 private slots:
  void init() { reset_bed(); }
  void cleanup() { close_window(); }

  void opens_untitled_and_registers_itself() {
    open_window();
    QCOMPARE(form_->windowTitle(), QString("Assembler - UNTITLED"));
    QVERIFY(window_registry().is_open(ToolWindow::assembler));
    QVERIFY(form_->QuillmoorSci2->read_only());
    QVERIFY(form_->QuillmoorSci1->keyword_count() > 100);
    QCOMPARE(context_->asm_keyword_state, int32_t(kKeywordsBuilt));
    QVERIFY(!form_->go_to_next_error_item->isVisible());
    QVERIFY(!form_->menubreakstop->isVisible());
    QCOMPARE(settings_.store().get_setting_num("Assembler Line Position", 0), 7000);
  }

  void the_menu_lock_leaves_go_to_next_error_alone() {
    open_window();
    form_->go_to_next_error_item->setVisible(true);  // as after a run with errors
    form_->disable_assembler_menus();
    for (QAction* menu : form_->menuBar()->actions()) QCOMPARE(menu->isEnabled(), menu == form_->go_to_next_error_item);
    form_->enable_assembler_menus();
    for (QAction* menu : form_->menuBar()->actions()) QVERIFY(menu->isEnabled());
  }

  void keyword_table_is_built_once_and_handed_to_open_editors() {
    rebuild_asm_keywords(*context_);  // window closed: built, nothing handed over
    QCOMPARE(context_->asm_keyword_state, int32_t(kKeywordsBuilt));
    const int32_t words = context_->asm_keywords.asm_keyword_count();
    QVERIFY(words > 100);

    open_window();
    QCOMPARE(form_->QuillmoorSci1->keyword_count(), form_->QuillmoorSci2->keyword_count());
    form_->QuillmoorSci1->clear_keywords();
    rebuild_asm_keywords(*context_);
    QCOMPARE(context_->asm_keywords.asm_keyword_count(), words);  // not built again
    QVERIFY(form_->QuillmoorSci1->keyword_count() > 100);
  }

  void requested_rebuild_unlocks_the_window_and_reopens_the_source() {
    write_file(path("p.asm"), "\tnop\r\n");
    settings_.store().save_setting("Auto Start Asm File", path("p.asm"));
    context_->asm_keyword_state = kKeywordsRebuild;
    open_window();  // the pending rebuild does the hand-over and the reopening
    QCOMPARE(form_->QuillmoorSci1->keyword_count(), 0);
    QVERIFY(!form_->menuBar()->actions().first()->isEnabled());
    QVERIFY(form_->QuillmoorSci1->empty());
    rebuild_asm_keywords(*context_);
    QCOMPARE(context_->asm_keyword_state, int32_t(kKeywordsBuilt));
    QVERIFY(form_->QuillmoorSci1->keyword_count() > 100);
    QVERIFY(form_->menuBar()->actions().first()->isEnabled());
    QCOMPARE(form_->QuillmoorSci1->text(), QString("\tnop\r\n"));
  }

  void splitter_position_is_clamped_and_written_back() {
    for (const auto& [stored, expected] : {std::pair{100, 2500}, std::pair{9000, 7500}}) {
      settings_.store().save_setting_num("Assembler Line Position", stored);
      open_window();
      QCOMPARE(settings_.store().get_setting_num("Assembler Line Position", 0), expected);
      const int h = form_->centralWidget()->height();
      QCOMPARE(form_->razdelnik->y(), int(std::lrint(h * expected / 10000.0)));  // halves to even
      QVERIFY(form_->QuillmoorSci2->y() > form_->razdelnik->y());
      QVERIFY(form_->QuillmoorSci1->geometry().bottom() < form_->razdelnik->y());
      form_->close();
      delete form_;
    }
  }

  // Read before the window system has restored the window, and opened again at that place.
  void closing_a_maximized_window_stores_its_normal_place() {
    settings_.store().save_setting("Window17 Width", "9000");
    settings_.store().save_setting("Window17 Height", "7500");
    open_window();
    QCOMPARE(form_->width(), 600);
    const QRect normal = form_->geometry();
    form_->showMaximized();
    QTRY_VERIFY(form_->width() > 600);
    QVERIFY(form_->close());
    QCOMPARE(settings_.store().get_setting("Window17 Width", ""), QString("9000"));
    QCOMPARE(settings_.store().get_setting("Window17 Height", ""), QString("7500"));
    delete form_;
    open_window();
    QCOMPARE(form_->geometry(), normal);
    QVERIFY(!form_->isMaximized());
  }

  void open_edit_assemble_and_load_puts_the_program_into_memory() {
    write_file(path("prog.asm"), "\torg 0\r\n\tld a,5\r\n");
    settings_.store().save_setting("Auto Start Asm File", path("prog.asm"));
    open_window();
    QCOMPARE(form_->windowTitle(), QString("Assembler - prog.asm"));
    QCOMPARE(folders_.last_path_2, folder_->path() + "/");
    form_->QuillmoorSci1->goto_line(3);
    form_->QuillmoorSci1->insert_text("\tld (8000h),a\r\n\thalt\r\n");
    form_->menuassembleload->trigger();
    QCOMPARE(simulator_.loaded_path, path("prog.obj"));
    const std::array<uint8_t, 6> code{0x3E, 0x05, 0x32, 0x00, 0x80, 0x76};
    QVERIFY(std::equal(code.begin(), code.end(), simulator_.memory.begin()));
    QCOMPARE(read_file(path("prog.asm")), QByteArray("\torg 0\r\n\tld a,5\r\n\tld (8000h),a\r\n\thalt\r\n"));
    QVERIFY(QFile::exists(path("prog.hex")));
    QVERIFY(form_->QuillmoorSci2->line_count() > 4);
    QVERIFY(form_->QuillmoorSci1->error_lines().empty());
    QVERIFY(!form_->QuillmoorSci1->modified());
  }

  // The starting address for OBJ files creation above the code: Assemble wrote an empty OBJ file
  // and said nothing, and Assemble and Load then loaded it, or the code above the address at the
  // load offset, where the run executed what is not the program. The files are written as the
  // address asks; both commands say where the code starts, and nothing is loaded.
  void code_below_the_obj_start_address_is_said_and_not_loaded() {
    write_file(path("low.asm"), "\torg 0\r\n\tld a,5\r\n\thalt\r\n");
    settings_.store().save_setting("Auto Start Asm File", path("low.asm"));
    open_window();
    script_->answer({"0008"});
    form_->menuoffset->trigger();
    const QString none =
        "The code starts at 0000H, below the starting address for OBJ files creation, 0008H: "
        "the OBJ file holds none of it.";
    const QString not_loaded = "\r\nThe program was not loaded.";
    script_->answer({"ok"});
    form_->menuassemble->trigger();
    QVERIFY(script_->done());
    QCOMPARE(script_->shown.last(), none);
    QVERIFY(QFile::exists(path("low.obj")));
    QCOMPARE(read_file(path("low.obj")), QByteArray());
    script_->answer({"ok"});
    form_->menuassembleload->trigger();
    QVERIFY(script_->done());
    QCOMPARE(script_->shown.last(), none + not_loaded);
    QVERIFY(simulator_.loaded_path.isEmpty());

    // Code on both sides of it: the OBJ file holds what lies from the address on.
    form_->QuillmoorSci1->set_text("\torg 0\r\n\tjp 8\r\n\torg 8\r\n\thalt\r\n");
    script_->answer({"ok"});
    form_->menuassembleload->trigger();
    QVERIFY(script_->done());
    QCOMPARE(script_->shown.last(),
             "The code starts at 0000H, below the starting address for OBJ files creation, "
             "0008H: the OBJ file leaves out the code below 0008H." +
                 not_loaded);
    QCOMPARE(read_file(path("low.obj")), QByteArray("\x76"));
    QVERIFY(simulator_.loaded_path.isEmpty());

    // Code from the address on is the whole program.
    form_->QuillmoorSci1->set_text("\torg 8\r\n\thalt\r\n");
    const qsizetype shown = script_->shown.size();
    form_->menuassembleload->trigger();
    QCOMPARE(script_->shown.size(), shown);
    QCOMPARE(simulator_.loaded_path, path("low.obj"));
  }

  // A listing longer than its pane opens at its first lines, not at its end.
  void the_listing_shows_its_first_lines() {
    QString source = "\torg 0\r\n";
    for (int i = 0; i < 300; ++i) source += "\tnop\r\n";
    write_file(path("long.asm"), source.toLatin1());
    settings_.store().save_setting("Auto Start Asm File", path("long.asm"));
    open_window();
    form_->show();
    form_->menuassembleload->trigger();
    QVERIFY(form_->QuillmoorSci2->line_count() > 300);
    QCOMPARE(form_->QuillmoorSci2->first_visible_line(), 1);
  }

  // The listing puts its columns before each source line: the listing of a source with a line at
  // the bound on a line's length opens in its pane beside it.
  void a_source_line_at_the_bound_makes_a_listing_that_opens() {
    write_file(path("wide.asm"),
               "\tnop\r\n;" + QByteArray(static_cast<qsizetype>(line_length_limit) - 1, 'x') + "\r\n\tret\r\n");
    settings_.store().save_setting("Auto Start Asm File", path("wide.asm"));
    open_window();
    QCOMPARE(form_->QuillmoorSci1->line_count(), 4);
    form_->menuassemble->trigger();
    QVERIFY(script_->shown.isEmpty());
    QVERIFY(form_->QuillmoorSci2->text().contains(QString(static_cast<qsizetype>(line_length_limit) - 1, u'x')));
  }

  void assembling_with_errors_marks_lines_and_leaves_no_outputs() {
    write_file(path("bad.asm"), "\tnop\r\n\tld q,1\r\n\tnop\r\n\tjp nowhere\r\n");
    settings_.store().save_setting("Auto Start Asm File", path("bad.asm"));
    open_window();
    script_->answer({"ok", "ok"});  // the evaluation log of the first failed expression, the result
    form_->menuassembleload->trigger();
    QVERIFY(script_->done());
    QVERIFY(script_->shown.value(0).startsWith("Error evaluating expression: nowhere"));
    QVERIFY(
        script_->shown.value(1).startsWith("Assembly was not successful.\r\n"
                                           "Your assembler source contains 2 errors."));
    QCOMPARE(form_->QuillmoorSci1->error_lines(), (std::vector<int>{2, 4}));
    QCOMPARE(form_->QuillmoorSci2->error_lines().size(), size_t(2));
    QCOMPARE(form_->QuillmoorSci1->current_line(), 2);
    QVERIFY(form_->go_to_next_error_item->isVisible());
    QVERIFY(simulator_.loaded_path.isEmpty());
    for (const char* output : {"bad.lst", "bad.obj", "bad.hex"}) QVERIFY(!QFile::exists(path(output)));
    form_->go_to_next_error_item->trigger();
    QCOMPARE(form_->QuillmoorSci1->current_line(), 4);
    form_->menunew->trigger();
    QVERIFY(!form_->go_to_next_error_item->isVisible());
    QVERIFY(form_->QuillmoorSci1->error_lines().empty());
  }

  void assemble_and_load_stops_a_run_first_and_retries() {
    write_file(path("p.asm"), "\tnop\r\n");
    settings_.store().save_setting("Auto Start Asm File", path("p.asm"));
    open_window();
    simulator_.running = true;
    form_->menuassembleload->trigger();
    QCOMPARE(simulator_.stops, 1);
    QVERIFY(simulator_.loaded_path.isEmpty());
    QTRY_COMPARE(simulator_.loaded_path, path("p.obj"));

    settings_.store().save_setting_num("Assemble and Load Stops Simulation", 0);
    simulator_.running = true;
    simulator_.loaded_path.clear();
    form_->menuassembleload->trigger();
    QCOMPARE(simulator_.stop_messages, 1);
    QVERIFY(simulator_.loaded_path.isEmpty());
  }

  // A close that came while an assembly let events run deleted the window under it; it waits
  // for the command's end.
  void a_close_while_it_assembles_is_carried_out_after() {
    write_file(path("p.asm"), "\tnop\r\n");
    settings_.store().save_setting("Auto Start Asm File", path("p.asm"));
    open_window();
    bool closed = true;
    // Fires inside the assembly's own event processing.
    QTimer::singleShot(0, form_, [&] { closed = form_->close(); });
    form_->menuassembleload->trigger();
    QVERIFY(!closed);
    QCOMPARE(simulator_.loaded_path, path("p.obj"));  // the command went on to its end
    QTRY_VERIFY(!form_);
  }

  void save_as_round_trip_keeps_marks_and_names_the_file() {
    open_window();
    form_->QuillmoorSci1->set_text("\tnop\r\n\tret\r\n\thalt");
    form_->QuillmoorSci1->toggle_bookmark(2);
    form_->QuillmoorSci1->toggle_breakpoint(3);
    save_answer = path("demo.ASM");
    script_->answer({"ok"});
    form_->menusaveas->trigger();
    QCOMPARE(script_->shown.value(0), "File " + path("demo.asm") + " saved.");
    QCOMPARE(form_->windowTitle(), QString("Assembler - demo.asm"));
    QVERIFY(read_file(path("demo.asm")).contains("'quillmoor_bookmarks_and_breakpoints_info:"));
    QCOMPARE(form_->recent_files.entry(1), path("demo.asm"));

    form_->menunew->trigger();
    QVERIFY(form_->QuillmoorSci1->empty());
    settings_.store().save_setting("Auto Start Asm File", path("demo.asm"));
    form_->menureload->trigger();
    QCOMPARE(form_->QuillmoorSci1->text(), QString("\tnop\r\n\tret\r\n\thalt"));
    QCOMPARE(form_->QuillmoorSci1->bookmark_lines(), QString(",2"));
    QCOMPARE(form_->QuillmoorSci1->breakpoint_lines(), QString(",3"));

    save_answer = path(".demo");
    script_->answer({"ok"});
    form_->menusaveas->trigger();
    QCOMPARE(script_->shown.value(1), QString("Bad filename."));
  }

  // Save As onto an existing file through the real file dialog asks once, in the program's words.
  void save_as_onto_an_existing_file_asks_once() {
    form_ = new AssemblerWindow(*context_);
    form_->Form_Load();
    QFile existing(path("demo.asm"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    SaveDialogAnswers answers(path("demo.asm"), dialogs_);
    form_->menusaveas->trigger();
    QCOMPARE(answers.questions, QStringList({"Do you want to overwrite existing file " + path("demo.asm") + "?",
                                             "File " + path("demo.asm") + " saved."}));
  }

  void print_commands_need_a_saved_file_and_a_text() {
    open_window();
    script_->answer({"ok"});
    form_->menuprint->trigger();
    script_->answer({"ok"});
    form_->menuprint2->trigger();
    write_file(path("prog.asm"), "");
    open_answer = path("prog.asm");
    form_->menuopen->trigger();
    script_->answer({"ok", "ok"});
    form_->menuprint->trigger();
    form_->menuprint2->trigger();
    QCOMPARE(script_->shown, QStringList({"Please save the file first.", "Please save the file first.",
                                          "The source editor is empty.", "The listing viewer is empty."}));
  }

  void print_listing_is_titled_after_the_source() {
    if (!pdf_tools_installed()) QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    write_file(path("prog.asm"), "\tnop\r\n");
    open_window();
    open_answer = path("prog.asm");
    form_->menuopen->trigger();
    form_->QuillmoorSci2->set_text("0000 00      nop");
    const QString pdf = path("listing.pdf");
    answer_print_dialog_with_pdf(pdf);
    form_->menuprint2->trigger();
    print_context().show_print_dialog = nullptr;
    const QString text = pdf_text(pdf);
    QVERIFY2(QRegularExpression("Page 1 +prog\\.lst").match(text).hasMatch(), qPrintable(text));
    QVERIFY(text.contains("0000 00"));
  }

  // Printed as a PDF file, a source is first offered its own folder.
  void a_pdf_of_the_source_is_asked_in_its_folder() {
    QVERIFY(QDir().mkpath(path("project")));
    write_file(path("project/prog.asm"), "\tnop\r\n");
    open_window();
    open_answer = path("project/prog.asm");
    form_->menuopen->trigger();
    QString asked;
    read_pdf_folder_of_next_print(asked);
    form_->menuprint->trigger();
    QCOMPARE(asked, QDir(path("project")).absolutePath());
  }

  // Assemble saves first; under version control that save changes only the edited line, so
  // the source keeps its own line ends.
  void assembling_keeps_the_sources_line_ends() {
    for (const QByteArray& line_end : {QByteArray("\n"), QByteArray("\r\n")}) {
      const QByteArray source = "\torg 0" + line_end + "\tld a,5" + line_end + "\thalt" + line_end;
      write_file(path("counter.asm"), source);
      settings_.store().save_setting("Auto Start Asm File", path("counter.asm"));
      open_window();
      form_->menuassemble->trigger();
      QCOMPARE(read_file(path("counter.asm")), source);
      form_->QuillmoorSci1->insert_text("; counts\r\n");
      form_->menuassemble->trigger();
      QCOMPARE(read_file(path("counter.asm")), "; counts" + line_end + source);
      close_window();
    }
  }

  void opening_refuses_outputs_and_never_rewrites_the_file() {
    write_file(path("lf.asm"), "\tnop\n\tret\n");
    open_window();
    open_answer = path("prog.LST");
    script_->answer({"ok"});
    form_->menuopen->trigger();
    QCOMPARE(script_->shown.value(0), QString("This extension is not allowed for assembler source files."));
    open_answer = path("lf.asm");
    form_->menuopen->trigger();
    QCOMPARE(form_->QuillmoorSci1->text(), QString("\tnop\r\n\tret\r\n"));
    QCOMPARE(read_file(path("lf.asm")), QByteArray("\tnop\n\tret\n"));
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{"lf.asm"});

    write_file(path("ansi.asm"), "\tdb \"\xE9\"\r\n");
    open_answer = path("ansi.asm");
    script_->answer({"ok"});
    form_->menuopen->trigger();  // read as Windows-1252, the file gets its one-time notice
    QVERIFY(script_->done());
    QCOMPARE(script_->shown.value(1), ansi_file_notice_text(path("ansi.asm")));
    QApplication::clipboard()->setText("kept");
    form_->menuopenansi->trigger();
    QCOMPARE(form_->QuillmoorSci1->text(), QString::fromUtf16(u"\tdb \"\u00E9\"\r\n"));
    QCOMPARE(QApplication::clipboard()->text(), QString("kept"));
    QCOMPARE(read_file(path("ansi.asm")), QByteArray("\tdb \"\xE9\"\r\n"));
  }

  // Windows quotation marks (93h, 94h) are no UTF-8; the notice comes once, and neither Reload
  // nor the auto-start of the next start shows it again.
  void a_file_read_as_windows_1252_is_told_about_once() {
    write_file(path("quotes.asm"), "; \x93quoted\x94\r\n\tnop\r\n");
    settings_.store().save_setting("Auto Start Asm File", path("quotes.asm"));
    script_->answer({"ok", "ok"});  // the second answer is for a notice that must not come
    open_window();
    QCOMPARE(script_->shown, QStringList{ansi_file_notice_text(path("quotes.asm"))});
    form_->menureload->trigger();
    close_window();
    open_window();
    QCOMPARE(form_->QuillmoorSci1->text(), QString::fromUtf16(u"; \u201Cquoted\u201D\r\n\tnop\r\n"));
    QCOMPARE(script_->shown.size(), 1);
    QVERIFY(!script_->done());
  }

  void close_prompt_and_failed_save_keep_the_window() {
    write_file(path("p.asm"), "\tnop\r\n");
    settings_.store().save_setting("Auto Start Asm File", path("p.asm"));
    open_window();
    form_->QuillmoorSci1->insert_text(";changed\r\n");
    // The source's file turns into a folder: the save cannot replace it.
    QVERIFY(QFile::remove(path("p.asm")));
    QVERIFY(QDir(folder_->path()).mkdir("p.asm"));
    script_->answer({"yes", "ok"});
    QVERIFY(!form_->close());
    QVERIFY(script_->done());
    QVERIFY(script_->shown.value(1).startsWith("The file could not be saved:"));
    QVERIFY(form_->isVisible());
    QVERIFY(form_->QuillmoorSci1->modified());

    script_->answer({"cancel"});
    QVERIFY(!form_->close());
    QVERIFY(form_->isVisible());
    QCOMPARE(form_->QuillmoorSci1->line_text(1), QString(";changed"));

    script_->answer({"no"});
    QVERIFY(form_->close());
    QVERIFY(!window_registry().is_open(ToolWindow::assembler));
    QVERIFY(settings_.store().get_setting("Window17 Width", "").toInt() > 0);
  }

  void new_and_reload_with_unsaved_edits() {
    write_file(path("p.asm"), "\tnop\r\n");
    settings_.store().save_setting("Auto Start Asm File", path("p.asm"));
    open_window();
    form_->QuillmoorSci1->insert_text(";edit\r\n");
    form_->menureload->trigger();  // no question: the file as saved comes back
    QVERIFY(script_->shown.isEmpty());
    QCOMPARE(form_->QuillmoorSci1->text(), QString("\tnop\r\n"));

    form_->QuillmoorSci1->insert_text(";edit\r\n");
    script_->answer({"no"});
    form_->menunew->trigger();
    QCOMPARE(script_->shown.value(0), QString("Assembler source has been modified.\r\nDo you want to save it?"));
    QVERIFY(form_->QuillmoorSci1->empty());
    QCOMPARE(form_->windowTitle(), QString("Assembler - UNTITLED"));
    QCOMPARE(read_file(path("p.asm")), QByteArray("\tnop\r\n"));
    QCOMPARE(settings_.store().get_setting("Auto Start Asm File", "?"), QString());
  }

  // A listing in the assembler's layout of more than a reader's block (input_file.h), with
  // `tail` as its last row before the count of errors.
  static QByteArray large_listing(const QByteArray& tail = {}) {
    QByteArray text =
        "---------------------------------------------\r\nQUILLMOOR Z80 ASSEMBLER LISTING\r\n"
        "Line   Addr Opcode      Label   Instruction\r\n---------------------------------------------\r\n";
    for (int line = 1; text.size() < (20 << 20); ++line)
      text += QString::asprintf("%04d   0000             ; comment %07d ", line % 10000, line).toLatin1() +
              QByteArray(180, '-') + "\r\n";
    return text + tail + "Number of errors = 0\r\n";
  }

  // Reload (F5) of a source beside a listing larger than a reader's block: the pane shows the
  // listing's first lines when the command returns and takes the rest as the window goes on, and
  // what is typed into the source meanwhile stays. Print Listing takes the whole listing first.
  void reload_shows_a_large_listing_at_once_and_goes_on() {
    write_file(path("p.asm"), "\tnop\r\n");
    const QByteArray listing = large_listing();
    write_file(path("p.lst"), listing);
    settings_.store().save_setting("Auto Start Asm File", path("p.asm"));
    open_window();
    form_->show();
    EditorControl* pane = form_->QuillmoorSci2;
    QTRY_VERIFY_WITH_TIMEOUT(!pane->loading(), 120'000);
    const int lines = static_cast<int>(listing.count('\n')) + 1;
    QCOMPARE(pane->line_count(), lines);

    form_->menureload->trigger();
    QVERIFY(pane->loading());
    QVERIFY(pane->line_count() > 1000 && pane->line_count() < lines);
    QCOMPARE(pane->line_text(2), QString("QUILLMOOR Z80 ASSEMBLER LISTING"));
    form_->QuillmoorSci1->setFocus();
    QTest::keyClicks(form_->QuillmoorSci1->scintilla(), "ld");
    QTRY_VERIFY_WITH_TIMEOUT(!pane->loading(), 120'000);
    QCOMPARE(pane->line_count(), lines);
    QVERIFY(pane->read_only());
    QCOMPARE(form_->QuillmoorSci1->text(), QString("ld\tnop\r\n"));
    QVERIFY(script_->shown.isEmpty());

    form_->menureload->trigger();
    QVERIFY(pane->loading());
    int printed_lines = 0;
    print_context().show_print_dialog = [&printed_lines, pane](QWidget*) {
      printed_lines = pane->line_count();
      print_context().print_confirmed = 0;
    };
    form_->menuprint2->trigger();
    print_context().show_print_dialog = nullptr;
    QCOMPARE(printed_lines, lines);
  }

  // A listing the pane refuses only near its end (a row longer than a listing's line may be) is
  // said once the pane has given it up, and the pane is empty, as for one refused at once.
  void a_listing_refused_on_the_way_is_said_at_its_end() {
    write_file(path("p.asm"), "\tnop\r\n");
    write_file(path("p.lst"), large_listing(QByteArray(static_cast<qsizetype>(line_length_limit) + 100, ';') + "\r\n"));
    settings_.store().save_setting("Auto Start Asm File", path("p.asm"));
    script_->answer({"ok"});
    open_window();
    EditorControl* pane = form_->QuillmoorSci2;
    QVERIFY(pane->loading());
    QVERIFY(script_->shown.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!script_->shown.isEmpty(), 120'000);
    QVERIFY2(script_->shown.value(0).startsWith("The listing could not be read:\r\nThe file \"" + path("p.lst") +
                                                "\" has a line longer than"),
             qPrintable(script_->shown.value(0)));
    QCOMPARE(script_->shown.size(), 1);
    QVERIFY(!pane->loading());
    QVERIFY(pane->empty());
  }

  void save_question_offers_yes_no_and_cancel_in_that_order() {
    bool laid_out = false;
    when_modal_shows([&laid_out](QWidget* dialog) {
      auto* box = static_cast<MessageBoxWindow*>(dialog);
      const QList<QPushButton*> order{box->Command1, box->Command2, box->Command3};
      laid_out = box->Command1->text() == "Yes" && box->Command3->text() == "Cancel" &&
                 box->Command1->x() < box->Command2->x() && box->Command2->x() < box->Command3->x() &&
                 box->Command3->geometry().right() < box->width() &&
                 std::all_of(order.begin(), order.end(), [](QPushButton* b) { return b->isVisible(); });
      QTest::keyClick(box, Qt::Key_Escape);  // Esc is Cancel here
    });
    QCOMPARE(my_msgbox("Save?", 3, "", dialogs_), 2);
    QVERIFY(laid_out);
  }

  void unmodified_source_closes_without_a_question() {
    open_window();
    QVERIFY(form_->close());
    QVERIFY(script_->shown.isEmpty());
  }

  void simulation_commands_forward_to_the_main_window() {
    open_window();
    form_->menubreakstart->trigger();
    QCOMPARE(simulator_.starts, 1);
    simulator_.running = true;
    form_->prepare_assembler_edit_menu();
    QVERIFY(form_->menubreakstop->isVisible());
    simulator_.rate = 4;
    form_->menustep->trigger();
    QCOMPARE(simulator_.steps, 0);
    simulator_.rate = 1;
    form_->menustep->trigger();
    QCOMPARE(simulator_.steps, 1);
    form_->menubreakultimate->trigger();
    QCOMPARE(simulator_.selected_rate, 6);
    form_->menubreakstop->trigger();
    QCOMPARE(simulator_.stops, 1);
    form_->prepare_assembler_edit_menu();
    QVERIFY(!form_->menustep->isVisible());
  }

  // The question refuses the extensions of sources and of the program's own outputs and says
  // why; one stored before is read as "bin". Neither the build nor its delete of a stale copy
  // touches the source, its include or the BASIC source beside it.
  // The question refuses only the extensions of sources the build reads; any other entry is
  // stored, ".HEX" as hex. A stored extension is shown and used as stored: under a source's
  // extension, or the name of another output of the run, no copy is written and the build says
  // so, keeping every file.
  void obj_copy_never_replaces_a_source() {
    const QByteArray source = "\tld a,1\r\n\tinclude \"prog.inc\"\r\n";
    const QByteArray include = "\tld a,2\r\n";
    const QByteArray basic = "Dim b As Byte\r\n";
    write_file(path("prog.asm"), source);
    write_file(path("prog.inc"), include);
    write_file(path("prog.bas"), basic);
    settings_.store().save_setting("Auto Start Asm File", path("prog.asm"));
    for (const QString extension : {"asm", "inc", "bas"}) {
      settings_.store().save_setting_num("Generate OBJ File Copy", 0);
      open_window();
      script_->answer({"." + extension.toUpper(), "ok"});
      form_->menuobjcopy->trigger();
      QVERIFY(script_->done());
      QVERIFY2(script_->shown.last().startsWith("Incorrect file extension entered '" + extension + "'.\r\n" +
                                                extension.toUpper() + " files are "),
               qPrintable(script_->shown.last()));
      QCOMPARE(form_->obj_copy_on, 0);
      QVERIFY(!form_->menuobjcopy->isChecked());
      close_window();

      settings_.store().save_setting_num("Generate OBJ File Copy", 1);
      settings_.store().save_setting("Generate OBJ File Copy Extension", extension);
      open_window();
      QCOMPARE(form_->obj_copy_ext, extension);
      QCOMPARE(form_->menuobjcopy->text(), "Generate OBJ File Copy (" + extension.toUpper() + " Extension)");
      script_->answer({"ok"});
      form_->menuassemble->trigger();
      QVERIFY(script_->done());
      QVERIFY2(script_->shown.last().startsWith("No OBJ file copy was written: " + extension.toUpper() + " files are "),
               qPrintable(script_->shown.last()));
      QCOMPARE(read_file(path("prog.asm")), source);
      QCOMPARE(read_file(path("prog.inc")), include);
      QCOMPARE(read_file(path("prog.bas")), basic);
      QCOMPARE(read_file(path("prog.obj")), QByteArray("\x3E\x01\x3E\x02"));
      QCOMPARE(settings_.store().get_setting("Generate OBJ File Copy Extension", ""), extension);
      QVERIFY(form_->QuillmoorSci1->error_lines().empty());
      close_window();
    }
    // ".HEX" is accepted and stored as hex; with the HEX file on, that file is kept.
    settings_.store().save_setting_num("Generate OBJ File Copy", 0);
    open_window();
    script_->answer({".HEX"});
    form_->menuobjcopy->trigger();
    QCOMPARE(form_->obj_copy_ext, QString("hex"));
    QCOMPARE(form_->menuobjcopy->text(), QString("Generate OBJ File Copy (HEX Extension)"));
    QCOMPARE(settings_.store().get_setting("Generate OBJ File Copy Extension", ""), QString("hex"));
    script_->answer({"ok"});
    form_->menuassemble->trigger();
    QVERIFY(script_->done());
    QCOMPARE(script_->shown.last(),
             "No OBJ file copy was written: it would have replaced \"" + path("prog.hex") + "\", which was kept.");
    QVERIFY(read_file(path("prog.hex")).startsWith(":04000000"));
    close_window();
    settings_.store().save_setting("Auto Start Asm File", "");
  }

  void output_options_ask_and_store() {
    settings_.store().save_setting("Generate OBJ File Copy Extension", "com");
    open_window();
    QCOMPARE(settings_.store().get_setting("Generate OBJ File Copy Extension", ""), QString("bin"));
    script_->answer({".ROM"});
    form_->menuobjcopy->trigger();
    QCOMPARE(form_->obj_copy_ext, QString("rom"));
    QCOMPARE(form_->menuobjcopy->text(), QString("Generate OBJ File Copy (ROM Extension)"));
    QCOMPARE(settings_.store().get_setting_num("Generate OBJ File Copy", 0), 1);
    form_->menuobjcopy->trigger();
    QCOMPARE(form_->obj_copy_on, 0);
    script_->answer({"ab_c", "ok"});
    form_->menuobjcopy->trigger();
    QCOMPARE(script_->shown.value(2), QString("Incorrect file extension entered 'ab_c'."));
    QCOMPARE(form_->obj_copy_on, 0);
    script_->answer({"f"});
    form_->menuobjfill->trigger();
    QCOMPARE(form_->obj_fill_value, 15);
    script_->answer({"8"});
    form_->menuoffset->trigger();
    QCOMPARE(settings_.store().get_setting_num("Starting Address For OBJ Files Creation", -1), 8);
    form_->menusavehex->trigger();
    QCOMPARE(settings_.store().get_setting("Generate HEX File Also", ""), QString("OFF"));
  }

  // A NUL byte is text like any other: the source opened by the auto start or by Open and saved
  // unchanged, assembled, or edited elsewhere keeps it and every byte after it.
  void a_source_with_a_nul_byte_keeps_every_byte() {
    const QByteArray source(" ; a\0b\r\n ld a,1\r\n", 17);
    write_file(path("nul.asm"), source);
    settings_.store().save_setting("Auto Start Asm File", path("nul.asm"));
    open_window();
    QCOMPARE(form_->QuillmoorSci1->text(), QString::fromUtf8(source));
    form_->menusave->trigger();
    QCOMPARE(read_file(path("nul.asm")), source);
    form_->menuassemble->trigger();
    QCOMPARE(read_file(path("nul.asm")), source);
    QCOMPARE(read_file(path("nul.obj")), QByteArray("\x3E\x01"));
    form_->QuillmoorSci1->goto_line(2);
    form_->QuillmoorSci1->insert_text("\tnop\r\n");
    form_->menusave->trigger();
    QCOMPARE(read_file(path("nul.asm")), QByteArray(" ; a\0b\r\n\tnop\r\n ld a,1\r\n", 23));

    const QByteArray code_page("\tdb \"\xE9\0\"\r\n", 10);
    write_file(path("ansi.asm"), code_page);
    open_answer = path("ansi.asm");
    script_->answer({"ok"});  // the notice that the file is read in the code page
    form_->menuopen->trigger();
    QVERIFY(script_->done());
    form_->menusave->trigger();
    QCOMPARE(read_file(path("ansi.asm")), code_page);
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::AssemblerWindowTest)
#include "assembler_window_test.moc"
