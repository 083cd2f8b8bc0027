/*
 * Drives the assembler editor window through its menus, find panel and dialogs, and checks what
 * reaches the two editors, the settings store, the disk and a fake simulator. A test usually
 * writes its source file and settings first, because the window picks them up while opening, then
 * calls open_window and triggers actions on form_. Answers to dialogs are queued in script_ before
 * the action that asks, and the texts that appeared are read back from script_->shown. File
 * dialogs are answered through open_answer and save_answer instead.
 */
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <cmath>

#include "asmwindows/asm_keyword_handover.h"
#include "asmwindows/find_panel.h"
#include "asmwindows/form003_format_options.h"
#include "asmwindows/form17.h"
#include "dialog_script.h"
#include "editor_window_test_bed.h"
#include "fake_simulator.h"
#include "foundation/ansi_file_notice.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"
#include "foundation/windows/form07_input_box.h"
#include "foundation/windows/form08_message_box.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/tests/modal_driver.h"
#include "foundation/windows/tests/test_settings.h"
#include "foundation/windows/window_manager.h"
#include "services/tests/pdf_probe.h"
#include "test_files.h"

namespace corvanta {

// QObject has to stay the first base class, as moc requires. Qt Test runs the private slots as
// tests in the order they are declared, except for init and cleanup, which it runs around each of
// them.
class Form17Test : public QObject, public EditorWindowTestBed<Form17, AsmWindowContext> {
  Q_OBJECT

 private slots:
  // Qt Test calls init before and cleanup after each test, even when a failed check has returned
  // from the test early, so a window left open there is still closed before the next one starts.
  void init() { reset_bed(); }
  void cleanup() { close_window(); }

  void opens_untitled_and_registers_itself() {
    open_window();
    QCOMPARE(form_->windowTitle(), QString("Assembler - UNTITLED"));
    QVERIFY(window_registry().is_open(17));
    QVERIFY(form_->QuillmoorSci2->read_only());
    QVERIFY(form_->QuillmoorSci1->keyword_count() > 100);
    QCOMPARE(context_->asm_keyword_state, int32_t(kKeywordsBuilt));
    QVERIFY(!form_->menu5->isVisible());
    QVERIFY(!form_->menubreakstop->isVisible());
    // The fallback here is 0, so reading 7000 proves that opening the window stored the default
    // itself. The unit is ten-thousandths of the central widget's height.
    QCOMPARE(settings_.store().get_setting_num("Assembler Line Position", 0), 7000);
  }

  void the_menu_lock_leaves_go_to_next_error_alone() {
    open_window();
    form_->menu5->setVisible(true);  // as after a run with errors
    form_->disable_assembler_menus();
    // The expected value is itself a comparison: true for menu5 and false for the other top-level
    // menus, so one loop checks both the exception and the lock.
    for (QAction* menu : form_->menuBar()->actions()) QCOMPARE(menu->isEnabled(), menu == form_->menu5);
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
    // Emptying one editor by hand makes the second hand-over visible: its words can only come back
    // if the call passes the table on again, although the state already says built.
    form_->QuillmoorSci1->clear_keywords();
    rebuild_asm_keywords(*context_);
    QCOMPARE(context_->asm_keywords.asm_keyword_count(), words);  // not built again
    QVERIFY(form_->QuillmoorSci1->keyword_count() > 100);
  }

  void requested_rebuild_unlocks_the_window_and_reopens_the_source() {
    write_file(path("p.asm"), "\tnop\r\n");
    settings_.store().save_setting("Auto Start Asm File", path("p.asm"));
    // The state has to be set before the window opens. It then comes up locked, without keywords
    // and with an empty source, and the later rebuild call supplies the words, unlocks the menus
    // and opens the stored file.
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
    // One value lies below the lower limit of 2500 and one above the upper limit of 7500, so each
    // pass must both place the splitter at the limit and replace the stored number with it.
    for (const auto& [stored, expected] : {std::pair{100, 2500}, std::pair{9000, 7500}}) {
      settings_.store().save_setting_num("Assembler Line Position", stored);
      open_window();
      QCOMPARE(settings_.store().get_setting_num("Assembler Line Position", 0), expected);
      const int h = form_->centralWidget()->height();
      // lrint rounds to the nearest whole number and sends exact halves to the even one: a height
      // of 402 at 2500 gives 100.5 and so 100, while 406 gives 101.5 and so 102. Rounding halves
      // up would be one pixel off for the first.
      QCOMPARE(form_->razdelnik->y(), int(std::lrint(h * expected / 10000.0)));  // halves to even
      QVERIFY(form_->QuillmoorSci2->y() > form_->razdelnik->y());
      QVERIFY(form_->QuillmoorSci1->geometry().bottom() < form_->razdelnik->y());
      // The window must be gone before the next pass, since the stored position is taken up when a
      // new window opens.
      form_->close();
      delete form_;
    }
  }

  void closing_a_maximized_window_stores_its_normal_place() {
    settings_.store().save_setting("Window17 Width", "9000");
    settings_.store().save_setting("Window17 Height", "9750");
    open_window();
    // Stored sizes count fifteen units to the pixel, so 9000 opens 9000 / 15 = 600 pixels wide.
    QCOMPARE(form_->width(), 600);
    form_->showMaximized();
    QVERIFY(form_->close());
    // The width from before maximizing must come back unchanged. Storing the maximized width would
    // make the next normal window as wide as the screen.
    QCOMPARE(settings_.store().get_setting("Window17 Width", ""), QString("9000"));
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
    // The bytes follow the source: 3E 05 for ld a,5, then 32 00 80 for ld (8000h),a with the
    // address low byte first, then 76 for halt. The org line emits nothing.
    const std::array<uint8_t, 6> code{0x3E, 0x05, 0x32, 0x00, 0x80, 0x76};
    QVERIFY(std::equal(code.begin(), code.end(), simulator_.memory.begin()));
    // The edit was never saved by hand, so finding it on disk shows that Assemble and Load writes
    // the source before assembling.
    QCOMPARE(read_file(path("prog.asm")), QByteArray("\torg 0\r\n\tld a,5\r\n\tld (8000h),a\r\n\thalt\r\n"));
    QVERIFY(QFile::exists(path("prog.hex")));
    QVERIFY(form_->QuillmoorSci2->line_count() > 4);
    QVERIFY(form_->QuillmoorSci1->error_lines().empty());
    QVERIFY(!form_->QuillmoorSci1->modified());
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
    QVERIFY(form_->menu5->isVisible());
    // The fake records the path as soon as it is asked to load, so an empty path means no load was
    // even attempted.
    QVERIFY(simulator_.loaded_path.isEmpty());
    for (const char* output : {"bad.lst", "bad.obj", "bad.hex"}) QVERIFY(!QFile::exists(path(output)));
    form_->menu5->trigger();
    QCOMPARE(form_->QuillmoorSci1->current_line(), 4);
    form_->menunew->trigger();
    QVERIFY(!form_->menu5->isVisible());
    QVERIFY(form_->QuillmoorSci1->error_lines().empty());
  }

  void assemble_and_load_stops_a_run_first_and_retries() {
    write_file(path("p.asm"), "\tnop\r\n");
    settings_.store().save_setting("Auto Start Asm File", path("p.asm"));
    open_window();
    simulator_.running = true;
    form_->menuassembleload->trigger();
    // The command only stops the run at first and returns without loading. The load follows from
    // the event loop, which is why the path is empty right after the trigger and is then waited
    // for with QTRY_COMPARE. The retry gets through because the fake's stop clears running.
    QCOMPARE(simulator_.stops, 1);
    QVERIFY(simulator_.loaded_path.isEmpty());
    QTRY_COMPARE(simulator_.loaded_path, path("p.obj"));

    // The option is changed while the window is open and still takes effect, so it is looked up
    // when the command runs. With 0 the run is left going and the user gets a message in place of
    // a load.
    settings_.store().save_setting_num("Assemble and Load Stops Simulation", 0);
    simulator_.running = true;
    simulator_.loaded_path.clear();
    form_->menuassembleload->trigger();
    QCOMPARE(simulator_.stop_messages, 1);
    QVERIFY(simulator_.loaded_path.isEmpty());
  }

  void save_as_round_trip_keeps_marks_and_names_the_file() {
    open_window();
    form_->QuillmoorSci1->set_text("\tnop\r\n\tret\r\n\thalt");
    form_->QuillmoorSci1->toggle_bookmark(2);
    form_->QuillmoorSci1->toggle_breakpoint(3);
    // The extension is typed in capitals on purpose: the file, the title and the recent list must
    // all carry it as demo.asm.
    save_answer = path("demo.ASM");
    script_->answer({"ok"});
    form_->menusaveas->trigger();
    QCOMPARE(script_->shown.value(0), "File " + path("demo.asm") + " saved.");
    QCOMPARE(form_->windowTitle(), QString("Assembler - demo.asm"));
    QVERIFY(read_file(path("demo.asm")).contains("'quillmoor_bookmarks_and_breakpoints_info:"));
    QCOMPARE(form_->recent_files.entry(1), path("demo.asm"));

    form_->menunew->trigger();
    QVERIFY(form_->QuillmoorSci1->empty());
    // New empties this setting, and Reload takes its file from it, so the path has to be put back
    // before reloading.
    settings_.store().save_setting("Auto Start Asm File", path("demo.asm"));
    form_->menureload->trigger();
    // The marks were written into the file itself, but the record is taken out again on loading:
    // the text matches what was typed, and the marks return as bookmark 2 and breakpoint 3. The
    // mark lists put a comma before each number.
    QCOMPARE(form_->QuillmoorSci1->text(), QString("\tnop\r\n\tret\r\n\thalt"));
    QCOMPARE(form_->QuillmoorSci1->bookmark_lines(), QString(",2"));
    QCOMPARE(form_->QuillmoorSci1->breakpoint_lines(), QString(",3"));

    // Nothing stands before the dot, so the name is refused. The texts in shown add up over the
    // whole test, which puts this message at index 1 after the earlier saved notice.
    save_answer = path(".demo");
    script_->answer({"ok"});
    form_->menusaveas->trigger();
    QCOMPARE(script_->shown.value(1), QString("Bad filename."));
  }

  void print_commands_need_a_saved_file_and_a_text() {
    open_window();
    script_->answer({"ok"});
    // Source and listing are both empty here as well, yet the message is about saving, so the
    // check for a file name comes before the check for text.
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
    // The listing is filled in by hand, so no assembly is needed and the printed text is known
    // exactly.
    form_->QuillmoorSci2->set_text("0000 00      nop");
    const QString pdf = path("listing.pdf");
    answer_print_dialog_with_pdf(pdf);
    form_->menuprint2->trigger();
    // The hook is taken out before the checks, because a failed check returns at once and would
    // leave it in place for later tests.
    print_context().show_print_dialog = nullptr;
    const QString text = pdf_text(pdf);
    QVERIFY2(QRegularExpression("Page 1 +prog\\.lst").match(text).hasMatch(), qPrintable(text));
    QVERIFY(text.contains("0000 00"));
  }

  // Assemble saves first; under version control that save changes only the edited line, so
  // the source keeps its own line ends.
  void assembling_keeps_the_sources_line_ends() {
    for (const QByteArray& line_end : {QByteArray("\n"), QByteArray("\r\n")}) {
      const QByteArray source = "\torg 0" + line_end + "\tld a,5" + line_end + "\thalt" + line_end;
      write_file(path("counter.asm"), source);
      settings_.store().save_setting("Auto Start Asm File", path("counter.asm"));
      open_window();
      // Nothing was edited, so the file must stay identical byte for byte, whichever line end it
      // uses.
      form_->menuassemble->trigger();
      QCOMPARE(read_file(path("counter.asm")), source);
      // The inserted text ends in CR LF, but the saved line must take the file's own line end: in
      // the LF pass the new first line is written as "; counts" and a single LF.
      form_->QuillmoorSci1->insert_text("; counts\r\n");
      form_->menuassemble->trigger();
      QCOMPARE(read_file(path("counter.asm")), "; counts" + line_end + source);
      close_window();
    }
  }

  void opening_refuses_outputs_and_never_rewrites_the_file() {
    write_file(path("lf.asm"), "\tnop\n\tret\n");
    open_window();
    // No such file is written, so the refusal rests on the name alone, and the capitals show that
    // the extension is compared without regard to case.
    open_answer = path("prog.LST");
    script_->answer({"ok"});
    form_->menuopen->trigger();
    QCOMPARE(script_->shown.value(0), QString("This extension is not allowed for assembler source files."));
    open_answer = path("lf.asm");
    form_->menuopen->trigger();
    // The editor holds CR LF line ends even for an LF file. That conversion must stay in memory,
    // so the bytes on disk are compared next and the folder is checked for extra files.
    QCOMPARE(form_->QuillmoorSci1->text(), QString("\tnop\r\n\tret\r\n"));
    QCOMPARE(read_file(path("lf.asm")), QByteArray("\tnop\n\tret\n"));
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{"lf.asm"});

    // A lone E9 byte followed by a quote is not valid UTF-8, but in the ANSI code page it is the
    // letter é, so the two ways of opening give different results.
    write_file(path("ansi.asm"), "\tdb \"\xE9\"\r\n");
    open_answer = path("ansi.asm");
    script_->answer({"ok"});
    form_->menuopen->trigger();  // opened as UTF-8, the file gets its one-time notice
    QVERIFY(script_->done());
    QCOMPARE(script_->shown.value(1), ansi_file_notice_text());
    // A marker on the clipboard shows that opening as ANSI does not disturb what the user had
    // copied.
    QApplication::clipboard()->setText("kept");
    form_->menuopenansi->trigger();
    QCOMPARE(form_->QuillmoorSci1->text(), QString::fromUtf16(u"\tdb \"\u00E9\"\r\n"));
    QCOMPARE(QApplication::clipboard()->text(), QString("kept"));
    QCOMPARE(read_file(path("ansi.asm")), QByteArray("\tdb \"\xE9\"\r\n"));
  }

  void close_prompt_and_failed_save_keep_the_window() {
    write_file(path("p.asm"), "\tnop\r\n");
    settings_.store().save_setting("Auto Start Asm File", path("p.asm"));
    open_window();
    form_->QuillmoorSci1->insert_text(";changed\r\n");
    // The source's file turns into a folder: the save cannot replace it.
    QVERIFY(QFile::remove(path("p.asm")));
    QVERIFY(QDir(folder_->path()).mkdir("p.asm"));
    // The first answer agrees to save and the second dismisses the error message. A failed save
    // has to keep the window open with the text still marked as modified, or the edit would be
    // lost.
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

    // No closes without saving, so the missing file no longer matters. The window still leaves the
    // registry and stores its size on the way out.
    script_->answer({"no"});
    QVERIFY(form_->close());
    QVERIFY(!window_registry().is_open(17));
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
    // The fallback "?" tells an empty stored value from a missing one: New writes an empty path,
    // so the next start does not reopen the old file.
    QCOMPARE(settings_.store().get_setting("Auto Start Asm File", "?"), QString());
  }

  void focus_with_mouse_move_follows_its_menu() {
    open_window();
    QVERIFY(!form_->QuillmoorSci1->focus_on_mouse_move());
    form_->menufocusmousemove->trigger();
    QVERIFY(form_->QuillmoorSci1->focus_on_mouse_move());
    QVERIFY(form_->QuillmoorSci2->focus_on_mouse_move());
    QVERIFY(form_->menufocusmousemove->isChecked());
    QCOMPARE(settings_.store().get_setting_num("Focus With MouseMove New - Assembler", -1), 1);
  }

  void save_question_offers_yes_no_and_cancel_in_that_order() {
    bool laid_out = false;
    // my_msgbox does not return until the dialog is answered, so the inspection has to be set up
    // before the call. The result goes into a flag checked afterwards, since a failed QVERIFY
    // inside the lambda would only leave the lambda.
    when_modal_shows([&laid_out](QWidget* dialog) {
      auto* box = static_cast<Form08*>(dialog);
      const QList<QPushButton*> order{box->Command1, box->Command2, box->Command3};
      laid_out = box->Command1->text() == "Yes" && box->Command3->text() == "Cancel" &&
                 box->Command1->x() < box->Command2->x() && box->Command2->x() < box->Command3->x() &&
                 box->Command3->geometry().right() < box->width() &&
                 std::all_of(order.begin(), order.end(), [](QPushButton* b) { return b->isVisible(); });
      QTest::keyClick(box, Qt::Key_Escape);  // Esc is Cancel here
    });
    // The 3 asks for the three buttons Yes, No and Cancel, and 2 is the result for Cancel, here
    // reached through Esc.
    QCOMPARE(my_msgbox("Save?", 3, "", dialogs_), 2);
    QVERIFY(laid_out);
  }

  void mark_options_clear_the_marks_they_disable() {
    open_window();
    form_->QuillmoorSci1->set_text("a\r\nb\r\nc");
    form_->QuillmoorSci1->toggle_bookmark(1);
    form_->QuillmoorSci1->toggle_breakpoint(2);
    form_->menubookenable->trigger();
    QCOMPARE(form_->QuillmoorSci1->bookmark_lines(), QString());
    QCOMPARE(form_->QuillmoorSci1->breakpoint_lines(), QString(",2"));
    QVERIFY(!form_->menubookmarks->isEnabled());
    QCOMPARE(settings_.store().get_setting_num("Assembler Enable Bookmarks", -1), 0);
    emit form_->QuillmoorSci1->margin_clicked(1, 3);  // bookmarks off: nothing
    emit form_->QuillmoorSci1->margin_clicked(2, 1);
    emit form_->QuillmoorSci1->margin_clicked(4, 3);  // middle button: nothing
    QCOMPARE(form_->QuillmoorSci1->bookmark_lines(), QString());
    QCOMPARE(form_->QuillmoorSci1->breakpoint_lines(), QString(",1,2"));
    script_->answer({"ok"});
    form_->menubookinfo->trigger();
    QVERIFY(script_->shown.value(0).startsWith("When the bookmarks and/or breakpoints are enabled, left click"));
    QCOMPARE(script_->shown.value(0).count("\r\n"), 12);
  }

  void new_line_takes_the_indentation_of_the_line_above() {
    open_window();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    form_->QuillmoorSci1->set_text("\t  ld a,1");
    // Columns count characters from 0: the TAB, two blanks and the six characters of "ld a,1" make
    // 9, which is the end of the line.
    form_->QuillmoorSci1->set_caret(1, 9);
    form_->QuillmoorSci1->setFocus();
    // The keys go to whichever widget really holds the focus, which need not be the editor control
    // itself.
    QWidget* typing = QApplication::focusWidget();
    QVERIFY(typing);
    QTest::keyClick(typing, Qt::Key_Return);
    QTest::keyClicks(typing, "nop");
    QCOMPARE(form_->QuillmoorSci1->text(), QString("\t  ld a,1\r\n\t  nop"));
  }

  void unmodified_source_closes_without_a_question() {
    open_window();
    QVERIFY(form_->close());
    QVERIFY(script_->shown.isEmpty());
  }

  void find_and_replace_all_counts() {
    open_window();
    form_->QuillmoorSci1->set_text("ld a,1\r\nLD b,2\r\nld_x: ld c,3\r\n");
    form_->QuillmoorSci1->goto_line(1);
    form_->menufind->trigger();
    FindPanel* panel = form_->findbox;
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->findtext1->text(), QString("ld"));
    QCOMPARE(panel->last_find_field, 1);
    panel->findchk2->click();  // whole words only
    QCOMPARE(settings_.store().get_setting_num("Find Replace Whole Words Only - Assembler", 0), 1);
    panel->findtext2->setText("LDX");
    script_->answer({"ok"});
    panel->findcmd3->click();
    QCOMPARE(script_->shown.value(0), QString("3 words replaced."));
    QCOMPARE(form_->QuillmoorSci1->text(), QString("LDX a,1\r\nLDX b,2\r\nld_x: LDX c,3\r\n"));

    panel->findtext1->setText("zz");
    script_->answer({"ok"});
    panel->findcmd3->click();
    QCOMPARE(script_->shown.value(1), QString("0 words replaced."));

    panel->findchk1->click();  // match case; Replace still takes any case as a match
    // With match case on, the search for "ldx" passes over the capital LDX, so the first Replace
    // changes nothing. Once LDX is selected by hand, the comparison with the selection ignores
    // case and Replace turns it into "ld".
    panel->findtext1->setText("ldx");
    panel->findtext2->setText("ld");
    form_->QuillmoorSci1->goto_line(1);
    panel->findcmd2->click();
    QCOMPARE(form_->QuillmoorSci1->line_text(1), QString("LDX a,1"));  // found nothing exact yet
    form_->QuillmoorSci1->set_selection(1, 0, 1, 3);
    panel->findcmd2->click();
    QCOMPARE(form_->QuillmoorSci1->line_text(1), QString("ld a,1"));

    panel->findcmd4->click();
    QVERIFY(!panel->isVisible());
    QCOMPARE(panel->last_find_field, 0);
  }

  void enter_in_the_search_field_finds_the_next_match() {
    open_window();
    form_->QuillmoorSci1->set_text("nop\r\nld a,1\r\nnop\r\n");
    form_->QuillmoorSci1->goto_line(1);
    form_->menufind->trigger();
    FindPanel* panel = form_->findbox;
    panel->findtext1->setText("ld");
    QTest::keyClick(panel->findtext1, Qt::Key_Return);
    QCOMPARE(form_->QuillmoorSci1->selected_text(), QString("ld"));
  }

  void find_panel_is_kept_inside_the_window() {
    open_window();
    settings_.store().save_setting_num("Find Replace X - Assembler", 100000);
    settings_.store().save_setting_num("Find Replace Y - Assembler", -20);
    form_->menufind->trigger();
    FindPanel* panel = form_->findbox;
    // An X far beyond the right edge is pulled back until the panel's right side meets that of its
    // parent.
    QCOMPARE(panel->x(), panel->parentWidget()->width() - panel->width());
    QCOMPARE(panel->y(), -20);
  }

  void clipboard_commands_act_on_the_field_that_had_the_focus() {
    open_window();
    form_->show();
    // Focus only moves between widgets in an active window, and the clipboard commands below
    // depend on where the focus is or last was.
    QVERIFY(QTest::qWaitForWindowActive(form_));
    form_->QuillmoorSci1->set_text("ld a,1");
    form_->menufind->trigger();
    FindPanel* panel = form_->findbox;
    panel->findtext2->setFocus();
    QCOMPARE(panel->last_find_field, 2);
    QApplication::clipboard()->setText("xy");
    form_->menupaste->trigger();
    QCOMPARE(panel->findtext2->text(), QString("xy"));
    QCOMPARE(form_->QuillmoorSci1->text(), QString("ld a,1"));
    form_->menuundo->trigger();  // the editor has no focus: nothing happens
    QCOMPARE(form_->QuillmoorSci1->text(), QString("ld a,1"));

    // Moving the focus back to the editor redirects the commands: Cut now takes the selected "ld"
    // from the source and leaves the replace field alone.
    form_->QuillmoorSci1->setFocus();
    form_->QuillmoorSci1->set_selection(1, 0, 1, 2);
    form_->menucut->trigger();
    QCOMPARE(form_->QuillmoorSci1->text(), QString(" a,1"));
    QCOMPARE(QApplication::clipboard()->text(), QString("ld"));
    QCOMPARE(panel->findtext2->text(), QString("xy"));
  }

  void comment_and_format_code_commands() {
    open_window();
    form_->QuillmoorSci1->set_text("ld a,1\r\n;nop\r\n\r\nret");
    form_->QuillmoorSci1->set_selection(1, 2, 3, 0);
    form_->menucomment->trigger();
    QCOMPARE(form_->QuillmoorSci1->text(), QString(";ld a,1\r\n;;nop\r\n\r\nret"));
    // Now both lines start with a semicolon, so the same command takes one away from each. ";;nop"
    // becomes ";nop" again, which returns the original comment intact.
    form_->QuillmoorSci1->set_selection(1, 0, 3, 0);
    form_->menucomment->trigger();
    QCOMPARE(form_->QuillmoorSci1->text(), QString("ld a,1\r\n;nop\r\n\r\nret"));

    // The first line has no label, so its leading blank becomes a TAB, and the blank after the
    // comma goes. On the second line msg is taken as a label, and the two blanks inside the quotes
    // stay.
    form_->QuillmoorSci1->set_text(" ld a , 1\r\nmsg db 'a  b'");
    form_->menuformat->trigger();
    QCOMPARE(form_->QuillmoorSci1->text(), QString("\tld a ,1\r\nmsg\tdb 'a  b'"));
  }

  void format_options_dialog_stores_values_in_range() {
    Form003 dialog(settings_.store(), dialogs_);
    script_->answer({"2.5"});
    dialog.label_val_click(kLabelTabs);
    QCOMPARE(settings_.store().get_setting_num("Assembler Format Code - Label Tabs", -1), 2);
    QCOMPARE(dialog.Label_val[kLabelTabs]->text(), QString("2"));
    // Five is outside the range for this option, so the stored 0 stays and a message appears in
    // the dialog.
    script_->answer({"5"});
    dialog.label_val_click(kArgumentTabs);
    QCOMPARE(settings_.store().get_setting_num("Assembler Format Code - Argument Tabs", -1), 0);
    QVERIFY(!dialog.lab_message->isHidden());
    // Text that is no number counts as 0, which this option accepts, so 0 replaces the default of
    // 30. command2_click then brings the defaults back.
    script_->answer({"abc"});
    dialog.label_val_click(kCommentStartColumn);
    QCOMPARE(settings_.store().get_setting_num("Assembler Format Code - Comment Start Column", -1), 0);
    QTRY_VERIFY(dialog.lab_message->isHidden());  // after five ticks of 200 ms
    dialog.command2_click();
    QCOMPARE(dialog.Label_val[kCommentStartColumn]->text(), QString("30"));
    QCOMPARE(dialog.Label_val[kLabelTabs]->text(), QString("1"));
  }

  void auto_save_writes_rotating_utf8_copies_beside_the_source() {
    write_file(path("prog.asm"), "\tnop\r\n");
    settings_.store().save_setting("Auto Start Asm File", path("prog.asm"));
    settings_.store().save_setting_num("Assembler Auto Save Interval", 3);
    settings_.store().save_setting_num("Assembler Auto Save Copies", 2);
    open_window();
    QVERIFY(form_->autosavetimer->isActive());
    QCOMPARE(form_->autosavetimer->interval(), 15000);
    form_->QuillmoorSci1->set_text(QString::fromUtf16(u"\tdb \"\u00E9\"\r\n"));
    // Emitting the timer's signal directly lets minutes of ticks pass without waiting.
    const auto ticks = [this](int n) {
      for (int i = 0; i < n; ++i) QMetaObject::invokeMethod(form_->autosavetimer, "timeout");
    };
    // Three minutes at 15 seconds a tick are 180 / 15 = 12 ticks, so eleven must write nothing and
    // the twelfth the first copy.
    ticks(11);
    QVERIFY(!QFile::exists(path("autosave/prog.autosave1.asm")));
    ticks(1);
    QCOMPARE(read_file(path("autosave/prog.autosave1.asm")), QByteArray("\tdb \"\xC3\xA9\"\r\n"));
    // Another 24 ticks are two more saves. With two copies allowed, the first goes to number 2 and
    // the next starts over at number 1, so a third file never appears.
    ticks(24);
    QVERIFY(QFile::exists(path("autosave/prog.autosave2.asm")));
    QVERIFY(!QFile::exists(path("autosave/prog.autosave3.asm")));
    QCOMPARE(read_file(path("prog.asm")), QByteArray("\tnop\r\n"));

    script_->answer({});
    form_->menuautosave->trigger();  // off
    QVERIFY(!form_->autosavetimer->isActive());
    // The interval 4.5 is taken as 4. Eleven copies are out of range, so the earlier 2 is kept,
    // and the message comes third in shown, after the two questions.
    script_->answer({"4.5", "11", "ok"});
    form_->menuautosave->trigger();  // on again: two questions
    QCOMPARE(form_->autosave.autosave_minutes, 4);
    QCOMPARE(form_->autosave.autosave_copies, 2);
    QCOMPARE(script_->shown.value(2), QString("Allowed range 1-10. Value unchanged..."));
  }

  void recent_files_menu_lists_and_reopens() {
    write_file(path("a.asm"), "\tnop\r\n");
    write_file(path("b.asm"), "\tret\r\n");
    open_window();
    QCOMPARE(form_->menurecent[0]->text(), QString("<empty>"));
    QVERIFY(!form_->menurecent[0]->isEnabled());
    for (const char* name : {"a.asm", "b.asm"}) {
      open_answer = path(name);
      form_->menuopen->trigger();
    }
    QCOMPARE(form_->menurecent[0]->text(), "&1: " + path("b.asm"));
    QCOMPARE(form_->menurecent[1]->text(), "&2: " + path("a.asm"));
    // Picking the second entry opens a.asm and moves it to the top, which pushes b.asm down to the
    // second place used below.
    form_->menurecent[1]->trigger();
    QCOMPARE(form_->windowTitle(), QString("Assembler - a.asm"));
    QCOMPARE(form_->menurecent[0]->text(), "&1: " + path("a.asm"));

    QVERIFY(QFile::remove(path("b.asm")));
    script_->answer({"ok"});
    // The file behind this entry has just been deleted: the user is told so, and the entry is
    // dropped, which leaves the second place hidden.
    form_->menurecent[1]->trigger();
    QVERIFY(script_->shown.value(0).startsWith("The file with the path:"));
    QVERIFY(!form_->menurecent[1]->isVisible());

    form_->menushowrecent->trigger();  // off: the list is erased
    QCOMPARE(settings_.store().get_setting("Recent Files - Assembler - 1", "?"), QString());
    QCOMPARE(form_->menurecent[0]->text(), QString("<empty>"));
  }

  void simulation_commands_forward_to_the_main_window() {
    open_window();
    form_->menubreakstart->trigger();
    QCOMPARE(simulator_.starts, 1);
    simulator_.running = true;
    // Visibility is not tied to the simulator's state directly. It is worked out when the menu is
    // prepared, so a test has to call this after changing running.
    form_->prepare_assembler_edit_menu();
    QVERIFY(form_->menubreakstop->isVisible());
    // While a run is going, Step is passed on at rate 1 but not at rate 4, so the count stays at 0
    // until the rate is set back.
    simulator_.rate = 4;
    form_->menustep->trigger();
    QCOMPARE(simulator_.steps, 0);
    simulator_.rate = 1;
    form_->menustep->trigger();
    QCOMPARE(simulator_.steps, 1);
    form_->menubreakultimate->trigger();
    QCOMPARE(simulator_.selected_rate, 6);
    // The fake's stop clears running, so preparing the menu once more hides Step.
    form_->menubreakstop->trigger();
    QCOMPARE(simulator_.stops, 1);
    form_->prepare_assembler_edit_menu();
    QVERIFY(!form_->menustep->isVisible());
  }

  void output_options_ask_and_store() {
    // The stored extension "com" is not accepted, so opening the window replaces it with "bin" in
    // the store.
    settings_.store().save_setting("Generate OBJ File Copy Extension", "com");
    open_window();
    QCOMPARE(settings_.store().get_setting("Generate OBJ File Copy Extension", ""), QString("bin"));
    // The leading dot is dropped and the extension kept in small letters, while the menu text
    // shows it in capitals.
    script_->answer({".HEX"});
    form_->menuobjcopy->trigger();
    QCOMPARE(form_->obj_copy_ext, QString("hex"));
    QCOMPARE(form_->menuobjcopy->text(), QString("Generate OBJ File Copy (HEX Extension)"));
    QCOMPARE(settings_.store().get_setting_num("Generate OBJ File Copy", 0), 1);
    form_->menuobjcopy->trigger();
    QCOMPARE(form_->obj_copy_on, 0);
    // The underscore is not allowed in an extension, so the option stays off. Two questions have
    // been asked by now, which puts the error text at index 2.
    script_->answer({"ab_c", "ok"});
    form_->menuobjcopy->trigger();
    QCOMPARE(script_->shown.value(2), QString("Incorrect file extension entered 'ab_c'."));
    QCOMPARE(form_->obj_copy_on, 0);
    // The fill value is read as hexadecimal, so "f" gives 15.
    script_->answer({"f"});
    form_->menuobjfill->trigger();
    QCOMPARE(form_->obj_fill_value, 15);
    script_->answer({"8"});
    form_->menuoffset->trigger();
    QCOMPARE(settings_.store().get_setting_num("Starting Address For OBJ Files Creation", -1), 8);
    form_->menusavehex->trigger();
    QCOMPARE(settings_.store().get_setting("Generate HEX File Also", ""), QString("OFF"));
  }
};

}  // namespace corvanta

// The macro supplies main, creates the application object that widgets need and runs the test
// slots. The moc file is included after it because the Q_OBJECT class is defined in this source
// file, not in a header.
QTEST_MAIN(corvanta::Form17Test)
#include "form17_test.moc"
