// The Quick Assembler Editor as a user drives it: tabs, printing, focus, opening and closing
// files, marks, Format Code and comments.
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBoundaryFinder>

#include "asm_window_test_bed.h"
#include "asmwindows/find_panel.h"
#include "asmwindows/quick_assembler_editor.h"
#include "foundation/editor/editor_control.h"
#include "foundation/editor/line_length_bound.h"
#include "foundation/settings_store.h"
#include "foundation/windows/mouse_wheel_hook.h"
#include "foundation/windows/tests/close_during_command.h"
#include "foundation/windows/window_manager.h"
#include "marker_probe.h"
#include "refused_open_probe.h"
#include "save_dialog_answers.h"
#include "services/tests/pdf_probe.h"
#include "tab_press.h"
#include "test_files.h"

namespace corvanta {

class QuickAssemblerEditorTest : public QObject {
  Q_OBJECT
  AsmWindowTestBed bed_;
  std::unique_ptr<QTemporaryDir> folder_;
  QPointer<QuickAssemblerEditor> form_;

  QString file(const QString& name, const QByteArray& text = "\tnop\r\n\tret\r\n") {
    const QString path = folder_->filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(text);
    return path;
  }

  void right_click_tab(int i) { right_press_tab(*form_, i); }

 private slots:
  void init() {
    bed_.reset();
    folder_ = std::make_unique<QTemporaryDir>();
    form_ = new QuickAssemblerEditor(*bed_.context, [] { return 2; });
    form_->Form_Load();
  }

  void cleanup() {
    if (!form_) return;
    for (int32_t i = 1; i <= form_->tabs.count(); ++i) form_->tabs.tab(i).modified = false;
    form_->QuillmoorSci1->clear();
    form_->close();
    delete form_;
  }

  void starts_with_one_untitled_tab_and_registers_itself() {
    QVERIFY(window_registry().is_open(ToolWindow::quick_assembler_editor));
    QCOMPARE(form_->tabs.count(), 1);
    QCOMPARE(form_->windowTitle(), QString("Quick Assembler Editor - <untitled1>"));
  }

  // Save As of a new tab onto an existing file, through the real file dialog: the program asks
  // whether to overwrite it, and the file dialog does not ask before.
  void save_as_onto_an_existing_file_asks_once() {
    const QString existing = file("test.txt.asm");
    SaveDialogAnswers answers(existing, bed_.dialogs);
    form_->menusaveas->trigger();
    QCOMPARE(form_->tabs.tab(form_->current_tab).name, QString("test.txt.asm"));
    QCOMPARE(answers.questions,
             QStringList({"Do you want to overwrite existing file " + existing + "?", "File " + existing + " saved."}));
  }

  // Twenty tabs share the strip: a caption too long for its tab keeps the end of its file's name,
  // its extension with it, after an ellipsis and a blank, and fits the tab.
  void every_tab_keeps_the_end_of_its_name() {
    const QStringList names = {"alpha", "bravo", "charlie", "delta", "echo",   "foxtrot", "golf",
                               "hotel", "india", "juliett", "kilo",  "lima",   "mike",    "november",
                               "oscar", "papa",  "quebec",  "romeo", "sierra", "tango"};
    form_->show();
    form_->resize(1800, 480);
    for (const QString& name : names) form_->prikazifajl(file("program_" + name + ".asm"), 0, 0);
    QCOMPARE(form_->tabs.count(), 20);
    for (int i = 0; i < 20; ++i) {
      const QLabel* tab = form_->tablab_name[static_cast<size_t>(i)];
      const QString caption = tab->text();
      QVERIFY2(caption.startsWith(QStringLiteral("\u2026 ")) && caption.endsWith(".asm"), qPrintable(caption));
      QVERIFY2(("program_" + names[i] + ".asm").endsWith(caption.mid(2)), qPrintable(caption));
      QVERIFY2(QFontMetrics(form_->font()).horizontalAdvance(caption) <= tab->width(), qPrintable(caption));
    }
  }

  void print_needs_a_saved_file_and_a_text() {
    bed_.answer_messages();
    form_->menuprint->trigger();
    form_->prikazifajl(file("empty.asm", ""), 0, 0);
    form_->menuprint->trigger();
    QCOMPARE(bed_.messages, QStringList({"Please save the file first.", "The editor is empty."}));
    QCOMPARE(form_->menuprint->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  }

  void print_is_titled_with_the_tab_name() {
    if (!pdf_tools_installed()) QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    form_->prikazifajl(file("lib.asm"), 0, 0);
    const QString pdf = folder_->filePath("lib.pdf");
    answer_print_dialog_with_pdf(pdf);
    form_->menuprint->trigger();
    print_context().show_print_dialog = nullptr;
    QVERIFY(QRegularExpression("Page 1 +lib\\.asm").match(pdf_text(pdf)).hasMatch());
  }

  void the_wheel_hook_follows_the_active_window() {
    form_->activateWindow();
    QTRY_VERIFY(form_->isActiveWindow());
    QCOMPARE(mouse_wheel_hook().hooked_form.data(), static_cast<QWidget*>(form_.data()));
  }

  // With the focus in the find panel, Undo leaves the editor alone and Paste goes to the field.
  void edit_commands_follow_the_focus() {
    form_->QuillmoorSci1->set_text("abc");
    form_->QuillmoorSci1->insert_text("x");
    const QString typed = form_->QuillmoorSci1->text();
    form_->activateWindow();
    form_->findbox->show_find_panel();
    form_->findbox->findtext1->setFocus();
    QTRY_VERIFY(form_->findbox->findtext1->hasFocus());
    form_->findbox->last_find_field = 1;
    form_->findbox->findtext1->clear();
    QApplication::clipboard()->setText("pasted");
    form_->menuundo->trigger();
    QCOMPARE(form_->QuillmoorSci1->text(), typed);
    form_->menupaste->trigger();
    QCOMPARE(form_->findbox->findtext1->text(), QString("pasted"));
    QCOMPARE(form_->QuillmoorSci1->text(), typed);
  }

  void opens_centred_when_positions_are_not_saved() {
    form_->close();
    delete form_;
    bed_.settings.store().save_setting("Save Positions", "OFF");
    bed_.settings.store().save_setting("Window68 Left", "0");
    bed_.settings.store().save_setting("Window68 Top", "0");
    form_ = new QuickAssemblerEditor(*bed_.context, [] { return 2; });
    form_->Form_Load();
    const QPoint centre = form_->screen()->availableGeometry().center();
    QVERIFY((form_->geometry().center() - centre).manhattanLength() <= 2);
  }

  // Read before the window system has restored the window, and opened again at that place.
  void closing_maximized_stores_the_normal_place() {
    const QRect normal = form_->geometry();
    form_->showMaximized();
    QTRY_VERIFY(form_->width() > normal.width());
    form_->close();
    form_ = new QuickAssemblerEditor(*bed_.context, [] { return 2; });
    form_->Form_Load();
    QCOMPARE(form_->geometry(), normal);
    QVERIFY(!form_->isMaximized());
  }

  // However many tabs there are, the tab strip leaves the box room for its whole caption.
  void the_always_on_top_box_is_never_cut_by_the_tabs() {
    form_->resize(1200, form_->height());
    QTRY_COMPARE(form_->centralWidget()->width(), 1200);
    for (const int count : {1, 8, 20}) {
      while (form_->tabs.count() < count) form_->menunew->trigger();
      const QRect box = form_->Check1->geometry();
      QVERIFY2(box.width() >= form_->Check1->sizeHint().width(), qPrintable(QString::number(count)));
      QVERIFY2(box.right() < form_->centralWidget()->width(), qPrintable(QString::number(count)));
      QVERIFY2(form_->tablab_plus->geometry().right() < box.left(), qPrintable(QString::number(count)));
    }
  }

  void an_open_file_keeps_its_tab() {
    const QString path = file("lib.asm");
    form_->prikazifajl(path, 0, 0);
    QCOMPARE(form_->tabs.count(), 1);  // the empty untitled tab is taken over
    QCOMPARE(form_->windowTitle(), QString("Quick Assembler Editor - lib.asm"));
    form_->QuillmoorSci1->set_text("edited");
    form_->menunew->trigger();
    QCOMPARE(form_->tabs.count(), 2);
    form_->prikazifajl(folder_->path() + "/./lib.asm", 2, 1);
    QCOMPARE(form_->current_tab, 1);
    QCOMPARE(form_->QuillmoorSci1->text(), QString("edited"));  // not loaded again
  }

  // Tracking shows a run's line in an included file and lets events run meanwhile: a close that
  // came then deleted the window under it (a crash); it waits until the line is shown.
  void a_close_while_a_tracked_line_is_shown_waits_for_it() {
    const QString path = file("lib.asm");
    QuickAssemblerEditor* window = form_;
    const CloseDuringCommand close = close_during_command(
        window, [&] { window->prikazifajl(path, 2, 1); },
        [window] { return window->windowTitle().endsWith("lib.asm"); });
    QVERIFY(close.came_during);
    QVERIFY(close.done_then_closed);
    QVERIFY(close.deleted);
  }

  void typed_text_in_an_untitled_tab_is_never_replaced() {
    form_->QuillmoorSci1->set_text("my notes");
    form_->prikazifajl(file("lib.asm"), 0, 0);
    QCOMPARE(form_->tabs.count(), 2);
    QCOMPARE(form_->tabs.tab(1).text, QString("my notes"));
    QCOMPARE(form_->tabs.tab(2).name, QString("lib.asm"));
  }

  // A refused Open used to leave a tab of the file's name over an empty text, and Save then
  // emptied the file (or replaced the pipe).
  void a_refused_open_leaves_every_tab_and_the_file_as_they_were() {
    check_refused_opens(*form_, folder_->path(), file("kept.asm"));
  }

  void with_twenty_tabs_an_open_stops_after_the_notice() {
    while (form_->tabs.count() < QuickEditorTabs::kMaxTabs) form_->menunew->trigger();
    form_->QuillmoorSci1->set_text("tab twenty");
    bed_.answer_messages();
    form_->prikazifajl(file("lib.asm"), 3, 2);
    QCOMPARE(bed_.messages, QStringList{"Max number of tabs reached (20)."});
    QCOMPARE(form_->tabs.count(), 20);
    QCOMPARE(form_->QuillmoorSci1->text(), QString("tab twenty"));
    QCOMPARE(form_->tabs.find_tab(folder_->path() + "/", "lib.asm"), 0);
  }

  void closing_tabs_moves_to_the_next_and_renumbers_new_ones() {
    form_->menunew->trigger();
    form_->menunew->trigger();
    QCOMPARE(form_->tabs.count(), 3);
    right_click_tab(1);
    QCOMPARE(form_->tabs.count(), 2);
    QCOMPARE(form_->tabs.tab(form_->current_tab).name, QString("<untitled2>"));
    right_click_tab(2);  // the last: the one before becomes current
    QCOMPARE(form_->tabs.tab(form_->current_tab).name, QString("<untitled2>"));
    right_click_tab(1);
    QCOMPARE(form_->tabs.count(), 1);
    QCOMPARE(form_->tabs.tab(1).name, QString("<untitled1>"));
  }

  // The tab keys of the quick editors work here too: Ctrl+Page Up to the previous tab, round
  // from the first to the last, and Ctrl+W closes the current one.
  void tab_keys_switch_and_close() {
    form_->menunew->trigger();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    QsciScintilla* source = form_->QuillmoorSci1->scintilla();
    source->setFocus();
    QTest::keyClick(source, Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(form_->current_tab, 1);
    QTest::keyClick(source, Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(form_->current_tab, 2);
    QTest::keyClick(source, Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(form_->tabs.count(), 1);
    QCOMPARE(form_->tabs.tab(1).name, QString("<untitled1>"));
  }

  void marking_modes() {
    const QString path = file("lib.asm", "a\r\nb\r\nc\r\nd\r\n");
    EditorControl* editor = form_->QuillmoorSci1;
    form_->prikazifajl(path, 2, 2);
    QCOMPARE(marked_line(editor, kPcMarker), 2);
    form_->prikazifajl(path, 3, 3);
    QCOMPARE(marked_line(editor, kNextMarker), 3);
    form_->prikazifajl(path, 4, 4);
    QCOMPARE(marked_line(editor, kBreakMarker), 4);
    form_->clear_break_mark();
    QCOMPARE(marked_line(editor, kBreakMarker), 0);
    form_->prikazifajl(path, 1, 0);
    QCOMPARE(editor->error_lines(), std::vector<int>{1});
    for (int mode : {5, -1}) form_->prikazifajl(path, 2, mode);
    QCOMPARE(editor->error_lines(), std::vector<int>{1});
    form_->prikazifajl(folder_->filePath("missing.asm"), 2, 2);
    QCOMPARE(form_->tabs.count(), 1);
  }

  void format_and_comment_work_on_the_current_tab() {
    EditorControl* editor = form_->QuillmoorSci1;
    editor->set_text("loop  ld a , (hl)\r\n   ret");
    form_->menuformat->trigger();
    QCOMPARE(editor->text(), QString("loop\tld a ,(hl)\r\n\tret"));
    editor->set_caret(2, 0);
    form_->menucomment->trigger();
    QCOMPARE(editor->line_text(2), QString("\t;ret"));
  }

  void opened_files_enter_its_own_recent_list() {
    const QString lib = file("lib.asm");
    form_->prikazifajl(lib, 0, 0);
    form_->prikazifajl(file("io.asm"), 0, 0);
    QCOMPARE(bed_.settings.store().get_setting("Recent Files - Assembler 2 - 1", ""), folder_->path() + "/io.asm");
    QCOMPARE(bed_.settings.store().get_setting("Recent Files - Assembler - 1", ""), QString());
    QVERIFY(form_->recent_menu.entries[1]->text().endsWith("lib.asm"));
    form_->recent_menu.entries[1]->trigger();
    QCOMPARE(form_->windowTitle(), QString("Quick Assembler Editor - lib.asm"));
    QCOMPARE(form_->tabs.count(), 2);
  }

  // The folder of its Open is its own, apart from the BASIC editor's and the assembler window's.
  void open_keeps_a_folder_of_its_own() {
    SettingsStore& store = bed_.settings.store();
    const QString program_folder = store.get_setting("Last Path 2", "");
    QString offered;
    form_->choose_open_path = [&](const QString&, const QString& folder) {
      offered = folder;
      return file("lib.asm");
    };
    form_->menuopen->trigger();
    QCOMPARE(form_->windowTitle(), QString("Quick Assembler Editor - lib.asm"));
    QCOMPARE(store.get_setting("Last Path 4", ""), folder_->path() + "/");
    QCOMPARE(store.get_setting("Last Path 3", ""), QString());
    QCOMPARE(store.get_setting("Last Path 2", ""), program_folder);
    delete form_;
    form_ = new QuickAssemblerEditor(*bed_.context, [] { return 2; });
    form_->Form_Load();
    form_->choose_open_path = [&](const QString&, const QString& folder) {
      offered = folder;
      return QString();
    };
    form_->menuopen->trigger();
    QCOMPARE(offered, folder_->path() + "/");
  }

  void always_on_top_is_remembered() {
    QVERIFY(!form_->Check1->isChecked());
    form_->menualwaysontop->trigger();
    QVERIFY(form_->Check1->isChecked());
    QVERIFY(form_->menualwaysontop->isChecked());
    QVERIFY(form_->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(bed_.settings.store().get_setting("On Top 68", ""), QString("1"));
    form_->Check1->click();
    QVERIFY(!form_->menualwaysontop->isChecked());
    QCOMPARE(bed_.settings.store().get_setting("On Top 68", ""), QString("0"));
  }

  // A name longer than its tab loses characters from its beginning, whole ones: cut by UTF-16
  // units it began with half of an emoji, or with a skin tone without its hand.
  void a_long_name_loses_whole_characters_from_its_beginning() {
    const QString waving = QString::fromUtf8("\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD");  // a hand with a skin tone
    const QString name = waving.repeated(20) + ".asm";
    form_->prikazifajl(file(name), 0, 0);
    form_->menunew->trigger();  // two tabs share the strip
    QLabel* tab = form_->tablab_name[0];
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    for (int width = 340; width <= 760; width += 6) {
      form_->resize(width, 480);
      const QString caption = tab->text();
      QVERIFY2(caption.startsWith(QStringLiteral("\u2026 ")), qPrintable(caption));
      const QString kept = caption.mid(2);
      characters.setPosition(name.size() - kept.size());
      QVERIFY2(name.endsWith(kept) && kept.endsWith(".asm") && characters.isAtBoundary(),
               qPrintable(QString::number(width) + ": " + caption));
    }
  }

  void find_panel_keeps_settings_of_its_own() {
    form_->QuillmoorSci1->set_text("ld a,1\r\nld b,2\r\n");
    form_->QuillmoorSci1->goto_line(1);
    form_->menufind->trigger();
    QVERIFY(form_->findbox->isVisible());
    form_->findbox->findchk1->click();
    QCOMPARE(bed_.settings.store().get_setting_num("Find Replace Match Case - Assembler 2", 0), 1);
    QCOMPARE(bed_.settings.store().get_setting_num("Find Replace Match Case - Assembler", 0), 0);
  }

  void breakpoints_only_in_files_of_the_last_assembly() {
    form_->prikazifajl(file("lib.asm"), 0, 0);
    bed_.answer_messages();
    emit form_->QuillmoorSci1->margin_clicked(2, 1);
    QCOMPARE(bed_.messages.size(), 1);
    QVERIFY(bed_.messages[0].startsWith("Breakpoints can be used here only with the files that are included"));
    QVERIFY(form_->QuillmoorSci1->breakpoint_list().empty());

    bed_.context->assembler.asm_line_table.asm_include_files = {std::filesystem::path(),
                                                                (folder_->path() + "/lib.asm").toStdString()};
    TrackingMap& map = bed_.context->assembler.code_tracking_map;
    map.init();
    map.set(0x0200, 1, 2, 9);
    emit form_->QuillmoorSci1->margin_clicked(2, 1);
    QCOMPARE(form_->QuillmoorSci1->breakpoint_list(), std::vector<int>{1});
    QCOMPARE(bed_.context->qasm_breakpoints.entries().size(), size_t(1));
    QCOMPARE(bed_.context->qasm_breakpoints.entries()[0].address, 0x0200);
    form_->menubreakclear->trigger();
    QVERIFY(bed_.context->qasm_breakpoints.entries().empty());
    emit form_->QuillmoorSci1->margin_clicked(2, 2);
    form_->close();  // closing empties the list
    QVERIFY(bed_.context->qasm_breakpoints.entries().empty());
  }

  // lib.asm and LIB.asm are two files with tabs, marks and breakpoints of their own; the one file
  // under another spelling of its path finds its tab.
  void files_whose_names_differ_in_letter_case_are_two_tabs() {
    const QString lib = file("lib.asm", "\tnop\r\n\tnop\r\n"), upper = file("LIB.asm", "\tret\r\n\tret\r\n");
    QVERIFY(QDir(folder_->path()).mkdir("sub"));
    form_->prikazifajl(lib, 0, 0);
    form_->choose_open_path = [&upper](const QString&, const QString&) { return upper; };
    form_->menuopen->trigger();
    QCOMPARE(form_->tabs.count(), 2);
    QCOMPARE(form_->windowTitle(), QString("Quick Assembler Editor - LIB.asm"));
    QCOMPARE(form_->QuillmoorSci1->text(), QString("\tret\r\n\tret\r\n"));
    form_->prikazifajl(folder_->filePath("sub/../lib.asm"), 2, 0);
    QCOMPARE(form_->current_tab, 1);
    QCOMPARE(form_->QuillmoorSci1->error_lines(), std::vector<int>{2});
    form_->prikazifajl(upper, 1, 0);
    QCOMPARE(form_->current_tab, 2);
    QCOMPARE(form_->QuillmoorSci1->error_lines(), std::vector<int>{1});
    QCOMPARE(form_->tabs.count(), 2);

    bed_.context->assembler.asm_line_table.asm_include_files = {std::filesystem::path(), upper.toStdString()};
    TrackingMap& map = bed_.context->assembler.code_tracking_map;
    map.init();
    map.set(0x0200, 1, 2, 9);
    emit form_->QuillmoorSci1->margin_clicked(2, 2);  // LIB.asm, the included file
    QCOMPARE(form_->QuillmoorSci1->breakpoint_list(), std::vector<int>{2});
    form_->prikazifajl(lib, 0, 0);
    QCOMPARE(form_->current_tab, 1);
    bed_.answer_messages();
    emit form_->QuillmoorSci1->margin_clicked(2, 2);  // lib.asm is not included
    QCOMPARE(bed_.messages.size(), 1);
    QVERIFY(form_->QuillmoorSci1->breakpoint_list().empty());
    form_->menubreakclear->trigger();  // refused here too: LIB.asm keeps its breakpoint
    const std::vector<QuickAsmBreakpoint>& entries = bed_.context->qasm_breakpoints.entries();
    QCOMPARE(entries.size(), size_t(1));
    QCOMPARE(entries[0].path, upper);
    QCOMPARE(entries[0].address, 0x0200);
  }

  // A line pasted past the bound was saved without a word, and the file then opened nowhere.
  // Save and Save As ask first: No writes nothing, and Save As asks for no name.
  void a_save_past_the_bounds_asks_first() {
    const QString path = file("long.asm");
    form_->choose_open_path = [&](const QString&, const QString&) { return path; };
    form_->menuopen->trigger();
    form_->QuillmoorSci1->insert_text(";" + QString(static_cast<qsizetype>(line_length_limit), u'x') + "\r\n");
    bool named = false;
    form_->choose_save_path = [&](const QString&, const QString&) {
      named = true;
      return QString();
    };
    for (QAction* save : {form_->menusave, form_->menusaveas}) {
      QString asked;
      when_modal_shows([&](QWidget* dialog) {
        asked = bed_.dialogs.dialog_text;
        if (auto* box = qobject_cast<MessageBoxWindow*>(dialog)) QTest::mouseClick(box->Command2, Qt::LeftButton);
      });
      save->trigger();
      QVERIFY(asked.startsWith("The source has a line longer than 64 KB (line 1), more than the program opens"));
      QCOMPARE(read_file(path), QByteArray("\tnop\r\n\tret\r\n"));
      QVERIFY(!named);
    }
    QVERIFY(form_->QuillmoorSci1->modified());
  }

  // A NUL byte is text like any other: the source opened and saved unchanged, after a visit to
  // another tab, or after an edit elsewhere keeps it and every byte after it.
  void a_source_with_a_nul_byte_keeps_every_byte() {
    const QByteArray source(" ; a\0b\r\n ld a,1\r\n", 17);
    const QString path = file("nul.asm", source);
    form_->choose_open_path = [&](const QString&, const QString&) { return path; };
    form_->menuopen->trigger();
    QCOMPARE(form_->QuillmoorSci1->text(), QString::fromUtf8(source));
    form_->menusave->trigger();
    QCOMPARE(read_file(path), source);
    form_->menunew->trigger();
    form_->prikazifajl(path, 0, 0);
    QCOMPARE(form_->current_tab, 1);
    form_->menusave->trigger();
    QCOMPARE(read_file(path), source);
    form_->QuillmoorSci1->goto_line(2);
    form_->QuillmoorSci1->insert_text("\tnop\r\n");
    form_->menusave->trigger();
    QCOMPARE(read_file(path), QByteArray(" ; a\0b\r\n\tnop\r\n ld a,1\r\n", 23));
    form_->QuillmoorSci1->set_selection(1, 2, 2, 2);  // Comment takes the lines of the selection
    form_->menucomment->trigger();
    form_->menusave->trigger();
    QCOMPARE(read_file(path), QByteArray(" ;; a\0b\r\n\t;nop\r\n ld a,1\r\n", 25));
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::QuickAssemblerEditorTest)
#include "quick_assembler_editor_test.moc"
