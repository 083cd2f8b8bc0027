// The Quick Basic Editor on its own: tabs and their close questions, opening files as they are,
// the BASIC editing aids, the breakpoint guard without a loaded program and its own settings.
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QTest>

#include "asmwindows/find_panel.h"
#include "asmwindows/tests/editor_window_test_bed.h"
#include "asmwindows/tests/menu_shortcut_probe.h"
#include "asmwindows/tests/refused_open_probe.h"
#include "asmwindows/tests/tab_press.h"
#include "asmwindows/tests/test_files.h"
#include "basicwindows/basic_window_context.h"
#include "basicwindows/quick_basic_editor.h"
#include "foundation/ansi_file_notice.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"
#include "foundation/windows/window_manager.h"

namespace corvanta {

class QuickBasicEditorTest : public QObject, public EditorWindowTestBed<QuickBasicEditor, BasicWindowContext> {
  Q_OBJECT

  void right_click_tab(int i) { right_press_tab(*form_, i); }

  // lib.bas opened in the first tab and edited.
  QString edited_lib() {
    write_file(path("lib.bas"), "Dim a As Byte\r\n");
    form_->prikazifajl(path("lib.bas"), 0, 0);
    form_->QuillmoorSci1->insert_text("' edited\r\n");
    return form_->QuillmoorSci1->text();
  }

 private slots:
  void init() {
    reset_bed();
    open_window();
  }

  void cleanup() {
    if (!form_) return;
    for (int32_t i = 1; i <= form_->tabs.count(); ++i) form_->tabs.tab(i).modified = false;
    close_window();
  }

  void starts_with_one_untitled_tab_and_the_basic_keywords() {
    QVERIFY(window_registry().is_open(ToolWindow::quick_basic_editor));
    QCOMPARE(form_->tabs.count(), 1);
    QCOMPARE(form_->windowTitle(), QString("Quick Basic Editor - <untitled1>"));
    QVERIFY(form_->QuillmoorSci1->keyword_count() > 100);
    QCOMPARE(form_->menudefinition->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
  }

  // Cancel, or Yes with a save that does not happen, keeps the tab, its text and the window.
  // A name too long for its tab shows its end, extension and all, after an ellipsis and a blank.
  void a_long_name_keeps_its_end_in_the_tab() {
    const QString name = "a_rather_long_name_for_a_library_of_routines.bas";
    write_file(path(name), "Dim a As Byte\r\n");
    form_->prikazifajl(path(name), 0, 0);
    form_->menunew->trigger();
    form_->resize(420, 480);
    const QString caption = form_->tablab_name[0]->text();
    QVERIFY2(caption.startsWith(QStringLiteral("\u2026 ")) && caption.size() > 6 && name.endsWith(caption.mid(2)),
             qPrintable(caption));
  }

  void tab_close_with_cancel_or_a_failing_save_keeps_the_text() {
    const QString edited = edited_lib();
    script_->answer({"cancel"});
    right_click_tab(1);
    QVERIFY(script_->done());
    QCOMPARE(form_->tabs.count(), 1);
    QCOMPARE(form_->QuillmoorSci1->text(), edited);

    QVERIFY(QFile::remove(path("lib.bas")));
    QVERIFY(QDir(folder_->path()).mkdir("lib.bas"));  // the file cannot be written
    script_->answer({"yes", "ok"});
    right_click_tab(1);
    QVERIFY(script_->done());
    QVERIFY2(script_->shown.last().startsWith("The file could not be saved:"), qPrintable(script_->shown.join("|")));
    QCOMPARE(form_->tabs.tab(1).name, QString("lib.bas"));
    QCOMPARE(form_->QuillmoorSci1->text(), edited);

    // An untitled tab whose Save As is cancelled.
    form_->menunew->trigger();
    form_->QuillmoorSci1->insert_text("' notes");
    script_->answer({"yes"});
    right_click_tab(2);
    QVERIFY(script_->done());
    QCOMPARE(form_->tabs.count(), 2);
    QCOMPARE(form_->QuillmoorSci1->text(), QString("' notes"));

    script_->answer({"no"});  // No closes it unsaved
    right_click_tab(2);
    QCOMPARE(form_->tabs.count(), 1);
  }

  // The tabs from the keyboard: Ctrl+Page Down and Ctrl+Page Up go round them, and Ctrl+W or
  // Ctrl+F4 close the current one as a click on its tab does: Cancel keeps the unsaved text, No
  // lets it go.
  void tabs_are_switched_and_closed_from_the_keyboard() {
    const QString edited = edited_lib();
    form_->menunew->trigger();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    QsciScintilla* source = form_->QuillmoorSci1->scintilla();
    source->setFocus();
    QCOMPARE(form_->current_tab, 2);
    const std::pair<Qt::Key, int32_t> switches[] = {
        {Qt::Key_PageDown, 1}, {Qt::Key_PageDown, 2}, {Qt::Key_PageUp, 1}, {Qt::Key_PageUp, 2}, {Qt::Key_PageUp, 1}};
    for (const auto& [key, tab] : switches) {
      QTest::keyClick(source, key, Qt::ControlModifier);
      QCOMPARE(form_->current_tab, tab);
    }
    QCOMPARE(form_->QuillmoorSci1->text(), edited);

    script_->answer({"cancel"});
    QTest::keyClick(source, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(script_->done());
    QVERIFY(script_->shown.value(0).startsWith("File: lib.bas"));
    QCOMPARE(form_->tabs.count(), 2);
    QCOMPARE(form_->QuillmoorSci1->text(), edited);
    form_->activateWindow();  // back from the question
    QVERIFY(QTest::qWaitForWindowActive(form_));
    script_->answer({"no"});
    QTest::keyClick(source, Qt::Key_F4, Qt::ControlModifier);
    QVERIFY(script_->done());
    QCOMPARE(form_->tabs.count(), 1);
    QCOMPARE(form_->tabs.tab(1).name, QString("<untitled2>"));
    QCOMPARE(read_file(path("lib.bas")), QByteArray("Dim a As Byte\r\n"));
  }

  // A tab's text comes back as a file load puts it: Undo after a switch cannot empty it, a
  // visit marks nothing modified, and each tab saves with its own file's line ends.
  void switching_tabs_keeps_text_modified_state_and_line_ends() {
    write_file(path("a.bas"), "Dim a As Byte\r\n");
    write_file(path("b.bas"), "Dim b As Byte\n");
    form_->prikazifajl(path("a.bas"), 0, 0);
    form_->prikazifajl(path("b.bas"), 0, 0);
    QCOMPARE(form_->tabs.count(), 2);
    for (const int tab : {1, 2, 1}) {
      QTest::mousePress(form_->tablab_name[tab - 1], Qt::LeftButton);
      QVERIFY(!form_->QuillmoorSci1->modified());
      form_->QuillmoorSci1->undo();
      QCOMPARE(form_->QuillmoorSci1->text(), tab == 1 ? QString("Dim a As Byte\r\n") : QString("Dim b As Byte\r\n"));
    }
    QTest::mousePress(form_->tablab_name[1], Qt::LeftButton);
    QVERIFY(!form_->tabs.tab(1).modified);
    QVERIFY(!form_->tabs.tab(2).modified);
    form_->QuillmoorSci1->insert_text("' b\r\n");
    QTest::mousePress(form_->tablab_name[0], Qt::LeftButton);
    QTest::mousePress(form_->tablab_name[1], Qt::LeftButton);
    QVERIFY(form_->tabs.tab(2).modified);  // an edit stays an edit across visits
    form_->menusave->trigger();
    QCOMPARE(read_file(path("b.bas")), QByteArray("' b\nDim b As Byte\n"));
    QVERIFY(form_->close());  // nothing left to ask about
    QVERIFY(script_->shown.isEmpty());
    QCOMPARE(read_file(path("a.bas")), QByteArray("Dim a As Byte\r\n"));
  }

  void window_close_with_cancel_keeps_the_window_and_a_save_writes_the_file() {
    const QString edited = edited_lib();
    script_->answer({"cancel"});
    QVERIFY(!form_->close());
    QVERIFY(form_->isVisible());
    QVERIFY(window_registry().is_open(ToolWindow::quick_basic_editor));
    QCOMPARE(form_->QuillmoorSci1->text(), edited);
    script_->answer({"yes"});
    QVERIFY(form_->close());
    QCOMPARE(read_file(path("lib.bas")), edited.toUtf8());
  }

  void opening_leaves_the_file_and_the_clipboard_alone() {
    write_file(path("lf.bas"), "Dim a As Byte\nDim b As Byte\n");
    QApplication::clipboard()->setText("mine");
    open_answer = path("lf.bas");
    form_->menuopenansi->trigger();
    QCOMPARE(form_->windowTitle(), QString("Quick Basic Editor - lf.bas"));
    QVERIFY(script_->shown.isEmpty());
    QCOMPARE(QApplication::clipboard()->text(), QString("mine"));
    QCOMPARE(read_file(path("lf.bas")), QByteArray("Dim a As Byte\nDim b As Byte\n"));
    QCOMPARE(settings_.store().get_setting("Recent Files - Compiler 2 - 1", ""), path("lf.bas"));
    QCOMPARE(settings_.store().get_setting("Recent Files - Compiler - 1", ""), QString());
  }

  // Open tells once that a file looks like the Western code page, shows its own characters
  // and saves its bytes back as they were.
  void open_gives_the_ansi_notice_and_keeps_the_bytes() {
    const QByteArray source = "' caf\xE9 \xA9 \xB5\r\n";
    write_file(path("lib.bas"), source);
    open_answer = path("lib.bas");
    script_->answer({"ok"});
    form_->menuopen->trigger();
    QVERIFY(script_->done());
    QCOMPARE(script_->shown.value(0), ansi_file_notice_text(path("lib.bas")));
    QCOMPARE(form_->QuillmoorSci1->line_text(1), QString::fromUtf16(u"' caf\u00E9 \u00A9 \u00B5"));
    form_->menusave->trigger();
    QCOMPARE(read_file(path("lib.bas")), source);
  }

  // A refused Open used to leave a tab of the file's name over an empty text, and Save then
  // emptied the file (or replaced the pipe).
  void a_refused_open_leaves_every_tab_and_the_file_as_they_were() {
    write_file(path("kept.bas"), "Dim a As Byte\r\n");
    check_refused_opens(*form_, folder_->path(), path("kept.bas"));
  }

  void typed_text_keeps_its_tab_and_twenty_tabs_refuse_a_file() {
    form_->QuillmoorSci1->set_text("' my notes");
    write_file(path("lib.bas"), "Dim a As Byte\r\n");
    form_->prikazifajl(path("lib.bas"), 0, 0);
    QCOMPARE(form_->tabs.count(), 2);
    QCOMPARE(form_->tabs.tab(1).text, QString("' my notes"));
    while (form_->tabs.count() < QuickEditorTabs::kMaxTabs) form_->menunew->trigger();
    form_->QuillmoorSci1->set_text("tab twenty");
    write_file(path("io.bas"), "Dim b As Byte\r\n");
    script_->answer({"ok"});
    form_->prikazifajl(path("io.bas"), 1, 0);
    QCOMPARE(script_->shown, QStringList{"Max number of tabs reached (20)."});
    QCOMPARE(form_->QuillmoorSci1->text(), QString("tab twenty"));
    QCOMPARE(form_->tabs.find_tab(folder_->path() + "/", "io.bas"), 0);
  }

  // Tracking asks after every statement: with every tab taken it tells so once per run.
  void tracking_gives_the_full_notice_once_per_run() {
    while (form_->tabs.count() < QuickEditorTabs::kMaxTabs) form_->menunew->trigger();
    form_->QuillmoorSci1->set_text("tab twenty");
    write_file(path("io.bas"), "Dim b As Byte\r\n");
    script_->answer({"ok"});
    for (int step = 0; step < 3; ++step) form_->prikazifajl(path("io.bas"), 1, 1);
    QCOMPARE(script_->shown.size(), qsizetype(1));
    form_->new_run();
    script_->answer({"ok"});
    form_->prikazifajl(path("io.bas"), 1, 1);
    QCOMPARE(script_->shown.size(), qsizetype(2));
    QCOMPARE(form_->QuillmoorSci1->text(), QString("tab twenty"));
  }

  void save_as_gives_a_lower_case_bas_name() {
    form_->QuillmoorSci1->set_text("Dim a As Byte");
    save_answer = path("Prog.BAS");
    script_->answer({"ok"});
    form_->menusave->trigger();
    QCOMPARE(form_->windowTitle(), QString("Quick Basic Editor - Prog.bas"));
    QVERIFY(QFile::exists(path("Prog.bas")));
    QCOMPARE(settings_.store().get_setting("Last Path 3", ""), folder_->path() + "/");
  }

  void enter_after_inline_assembly_starts_the_next_line_the_same_way() {
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    struct Case {
      QString line, expected;
    };
    // The keyword's spelling is the editor's (auto case); the prefix is copied as it stands.
    // "ASM:" counts in ASCII letters: the long s folds to 's' in Unicode only.
    for (const Case& c : {Case{"  Asm:x", "  ASM:x\r\n  ASM:nop"}, Case{"  asmx", "  asmx\r\n  nop"},
                          Case{QString::fromUtf8("  a\u017Fm:x"), QString::fromUtf8("  a\u017Fm:x\r\n  nop")}}) {
      form_->QuillmoorSci1->set_text(c.line);
      form_->QuillmoorSci1->set_caret(1, int(c.line.size()));
      form_->QuillmoorSci1->setFocus();
      QWidget* typing = QApplication::focusWidget();
      QVERIFY(typing);
      QTest::keyClick(typing, Qt::Key_Return);
      QTest::keyClicks(typing, "nop");
      QCOMPARE(form_->QuillmoorSci1->text(), c.expected);
    }
  }

  // The directives keep the spelling the compiler takes through Auto Case Control and Auto
  // Format Text; the words around them take the keyword table's.
  void auto_case_and_auto_format_keep_the_directives() {
    EditorControl* editor = form_->QuillmoorSci1;
    editor->set_text("#DEFINE RAMEND = 0FFFFh\r\n#sim (4000h) = 5 \r\n#Simio (254) = 1\r\nprint 1");
    for (int line = 1; line <= 4; ++line) {
      editor->goto_line(line);
      form_->menuautocase->trigger();
    }
    QCOMPARE(editor->text(), QString("#define RAMEND = 0FFFFh\r\n#sim (4000h) = 5 \r\n#simio (254) = 1\r\nPrint 1"));
    form_->menuautoformat->trigger();
    QCOMPARE(editor->text(), QString("#define RAMEND = 0FFFFh\r\n#sim (4000h) = 5\r\n#simio (254) = 1\r\nPrint 1"));
  }

  // lib.bas and LIB.bas are two files, each in a tab of its own; lib.bas reached through ".."
  // is the open one.
  void files_whose_names_differ_in_letter_case_are_two_tabs() {
    write_file(path("lib.bas"), "Dim a As Byte\r\n");
    write_file(path("LIB.bas"), "Dim b As Byte\r\n");
    QVERIFY(QDir(folder_->path()).mkdir("sub"));
    form_->prikazifajl(path("lib.bas"), 0, 0);
    form_->prikazifajl(path("LIB.bas"), 1, 0);
    QCOMPARE(form_->tabs.count(), 2);
    QCOMPARE(form_->QuillmoorSci1->text(), QString("Dim b As Byte\r\n"));
    form_->prikazifajl(path("sub/../lib.bas"), 0, 0);
    QCOMPARE(form_->current_tab, 1);
    QCOMPARE(form_->QuillmoorSci1->text(), QString("Dim a As Byte\r\n"));
    QCOMPARE(form_->tabs.count(), 2);
  }

  void definition_goes_to_the_declaration() {
    EditorControl* editor = form_->QuillmoorSci1;
    editor->set_text("' counts\r\nDim count As Byte\r\ncount = 1\r\n");
    editor->set_caret(3, 2);
    form_->menudefinition->trigger();
    QCOMPARE(editor->current_line(), 2);
    editor->set_caret(1, 0);  // no word at the caret: nothing moves
    form_->menudefinition->trigger();
    QCOMPARE(editor->current_line(), 1);
  }

  // Ctrl+D is Definition, not the editor's own line duplication; every menu shortcut the
  // editor also binds runs the menu item.
  void menu_shortcuts_win_over_the_editors_own_keys() {
    EditorControl* editor = form_->QuillmoorSci1;
    editor->set_text("' counts\r\nDim count As Byte\r\ncount = 1\r\n");
    editor->set_caret(3, 2);
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    editor->scintilla()->setFocus();
    QTest::keyClick(editor->scintilla(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(editor->current_line(), 2);
    QCOMPARE(editor->line_count(), 4);
    const ContestedShortcuts keys = press_contested_shortcuts(*form_, *editor);
    QVERIFY2(keys.pressed.contains("&Definition Ctrl+D"), qPrintable(keys.pressed.join("|")));
    QVERIFY2(keys.lost.isEmpty(), qPrintable(keys.lost.join("|")));
  }

  void breakpoints_need_a_file_of_the_loaded_program() {
    write_file(path("lib.bas"), "Dim a As Byte\r\n");
    form_->prikazifajl(path("lib.bas"), 0, 0);
    script_->answer({"ok"});
    emit form_->QuillmoorSci1->margin_clicked(2, 1);
    QVERIFY(script_->done());
    QVERIFY(script_->shown[0].startsWith("Breakpoints can be used here only with the files that are included"));
    QVERIFY(form_->QuillmoorSci1->breakpoint_list().empty());
    QVERIFY(form_->qbas_breakpoints().entries().empty());
  }

  // This window has no bookmarks: those a file's marks line brings are kept for its save but not
  // drawn in the marks column, where they showed as flags that nothing here could take away.
  void bookmarks_a_file_brings_are_kept_but_not_shown() {
    write_file(path("q1.bas"),
               "Print 1\r\nPrint 2\r\nPrint 3\r\nEnd\r\n\r\n"
               "'quillmoor_bookmarks_and_breakpoints_info:bookmarks=3;breakpoints=4");
    form_->prikazifajl(path("q1.bas"), 0, 0);
    QsciScintilla* sci = form_->QuillmoorSci1->scintilla();
    const auto drawn = [sci](int line) {
      const unsigned marks = sci->markersAtLine(line - 1);
      for (int marker = 0; marker < 32; ++marker) {
        if (!(marks & (1u << marker))) continue;
        if (sci->SendScintilla(QsciScintilla::SCI_MARKERSYMBOLDEFINED, static_cast<unsigned long>(marker)) !=
            QsciScintilla::SC_MARK_EMPTY)
          return true;
      }
      return false;
    };
    QCOMPARE(form_->QuillmoorSci1->bookmark_list(), std::vector<int>{3});
    QVERIFY(!drawn(3));
    QVERIFY(drawn(4));  // the breakpoint
  }

  void find_panel_and_always_on_top_keep_settings_of_their_own() {
    form_->menufind->trigger();
    form_->findbox->findchk1->click();
    QCOMPARE(settings_.store().get_setting_num("Find Replace Match Case - Compiler 2", 0), 1);
    QCOMPARE(settings_.store().get_setting_num("Find Replace Match Case - Compiler", 0), 0);
    form_->menualwaysontop->trigger();
    QCOMPARE(settings_.store().get_setting("On Top 65", ""), QString("1"));
    form_->menualwaysontop->trigger();
    QCOMPARE(settings_.store().get_setting("On Top 65", ""), QString("0"));
    QVERIFY(!form_->Check1->isChecked());
    // The box only holds the state: the menu item is the way to change it.
    QVERIFY(!form_->Check1->isVisibleTo(form_));
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::QuickBasicEditorTest)
#include "quick_basic_editor_test.moc"
