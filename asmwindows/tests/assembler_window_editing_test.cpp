// The assembler window's editing aids: the find panel, the clipboard commands, comment blocks
// and Format Code with its options, the marks options, typing, auto save, the recent-files
// entries and focus with mouse move.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "asmwindows/assembler_window.h"
#include "asmwindows/find_panel.h"
#include "asmwindows/format_options_dialog.h"
#include "asmwindows/quick_assembler_editor.h"
#include "dialog_script.h"
#include "editor_window_test_bed.h"
#include "foundation/editor/editor_control.h"
#include "foundation/editor/line_length_bound.h"
#include "foundation/recent_files.h"
#include "foundation/settings_store.h"
#include "foundation/windows/tests/window_system_events.h"
#include "test_files.h"

namespace corvanta {

class AssemblerWindowEditingTest : public QObject, public EditorWindowTestBed<AssemblerWindow, AsmWindowContext> {
  Q_OBJECT

 private slots:
  void init() { reset_bed(); }
  void cleanup() { close_window(); }

  void focus_with_mouse_move_follows_its_menu() {
    open_window();
    QVERIFY(!form_->QuillmoorSci1->focus_on_mouse_move());
    form_->menufocusmousemove->trigger();
    QVERIFY(form_->QuillmoorSci1->focus_on_mouse_move());
    QVERIFY(form_->QuillmoorSci2->focus_on_mouse_move());
    QVERIFY(form_->menufocusmousemove->isChecked());
    QCOMPARE(settings_.store().get_setting_num("Focus With MouseMove New - Assembler", -1), 1);
  }

  // An open Quick Assembler Editor follows the switch at once, both ways.
  void focus_with_mouse_move_reaches_the_open_quick_editor() {
    open_window();
    QuickAssemblerEditor* quick = form_->quick_editor(true);
    QVERIFY(!quick->QuillmoorSci1->focus_on_mouse_move());
    form_->menufocusmousemove->trigger();
    QVERIFY(quick->QuillmoorSci1->focus_on_mouse_move());
    form_->menufocusmousemove->trigger();
    QVERIFY(!quick->QuillmoorSci1->focus_on_mouse_move());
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
    form_->QuillmoorSci1->set_caret(1, 9);
    form_->QuillmoorSci1->setFocus();
    QWidget* typing = QApplication::focusWidget();
    QVERIFY(typing);
    QTest::keyClick(typing, Qt::Key_Return);
    QTest::keyClicks(typing, "nop");
    QCOMPARE(form_->QuillmoorSci1->text(), QString("\t  ld a,1\r\n\t  nop"));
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

  // The window manager's close pressed while Replace All works comes with the first events that
  // run, and the platform refuses it for a window that a modal box blocks: after the count came,
  // the window stayed open and the close was lost. It comes before the count now, and is carried
  // out once the command ends.
  void a_close_during_replace_all_is_carried_out_after_it() {
    open_window();
    form_->QuillmoorSci1->set_text("ld a,1\r\nld b,2\r\n");
    form_->QuillmoorSci1->goto_line(1);
    form_->menufind->trigger();
    form_->findbox->findtext2->setText("LD");
    bool refused = false;
    QTimer::singleShot(0, form_, [&] {
      if (QApplication::activeModalWidget()) refused = true;
      else form_->close();
    });
    script_->answer({"ok", "no"});
    form_->findbox->findcmd3->click();
    QVERIFY(!refused);
    QTRY_VERIFY(!form_);
    QCOMPARE(script_->shown,
             QStringList({"2 words replaced.", "Assembler source has been modified.\r\nDo you want to save it?"}));
  }

  void input_queued_during_replace_all_runs_it_again_once_it_is_done_data() {
    QTest::addColumn<int>("key");  // none: a click
    QTest::newRow("a click") << 0;
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
  }

  // A Return or a Space on the focused Replace All button, or the second click of a
  // double-click, waits while Replace All works; let in before the count, it ran a second
  // Replace All under the first, with its own box. Kept aside until the count is answered, it
  // runs Replace All once more after it, as pressed: "ld" becomes "ldxx", two counts one after
  // the other.
  void input_queued_during_replace_all_runs_it_again_once_it_is_done() {
    QFETCH(int, key);
    open_window();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    form_->QuillmoorSci1->set_text("ld a,1\r\nld b,2\r\n");
    form_->menufind->trigger();
    FindPanel* panel = form_->findbox;
    panel->findtext1->setText("ld");
    panel->findtext2->setText("ldx");
    panel->findcmd3->setFocus();
    if (key) queue_key(panel->findcmd3, Qt::Key(key));
    else queue_click(panel->findcmd3);
    script_->answer({"ok", "ok"});
    panel->findcmd3->click();
    QCOMPARE(script_->shown, QStringList({"2 words replaced."}));
    QCOMPARE(form_->QuillmoorSci1->text(), QString("ldx a,1\r\nldx b,2\r\n"));
    QTRY_COMPARE(script_->shown, QStringList({"2 words replaced.", "2 words replaced."}));
    QCOMPARE(form_->QuillmoorSci1->text(), QString("ldxx a,1\r\nldxx b,2\r\n"));
  }

  // 700,000 letters each replaced by a hundred would make a 70 MB source, and each replaced by
  // two lines 700,000 lines: the panel says which bound and the source stays as it was.
  void replace_all_past_the_source_bound_is_refused() {
    open_window();
    const QString letters = (QString(70, u'a') + "\r\n").repeated(10'000);
    form_->QuillmoorSci1->set_text(letters);
    form_->menufind->trigger();
    FindPanel* panel = form_->findbox;
    panel->findtext1->setText("a");
    // A line break pasted into the replacement: 700,000 lines.
    for (const auto& [replacement, past] : {std::pair{QString(100, u'b'), "larger than 64 MB"},
                                            std::pair{QString("b\nb"), "longer than 250,000 lines"}}) {
      panel->findtext2->setText(replacement);
      script_->shown.clear();
      script_->answer({"ok"});
      panel->findcmd3->click();
      QCOMPARE(script_->shown.value(0),
               QString("Replace All would make the source %1, the most a source file may hold. "
                       "Nothing was replaced.")
                   .arg(past));
      QCOMPARE(form_->QuillmoorSci1->text(), letters);
    }
  }

  // Text typed or pasted past the bounds was saved without a word, and the file then opened
  // nowhere. The save asks first: No writes nothing and keeps the text, Yes saves it.
  void a_save_past_the_bounds_asks_first() {
    write_file(path("p.asm"), "\tnop\r\n");
    settings_.store().save_setting("Auto Start Asm File", path("p.asm"));
    open_window();
    form_->QuillmoorSci1->goto_line(1);
    form_->QuillmoorSci1->insert_text(";" + QString(static_cast<qsizetype>(line_length_limit), u'x') + "\r\n");
    const QString question =
        "The source has a line longer than 64 KB (line 1), more than the program opens: saved so, it could not be "
        "opened here again.\r\n\r\nSave it anyway?";
    script_->answer({"no"});
    form_->menusave->trigger();
    QVERIFY(script_->done());
    QCOMPARE(script_->shown, QStringList{question});
    QCOMPARE(read_file(path("p.asm")), QByteArray("\tnop\r\n"));
    QVERIFY(form_->QuillmoorSci1->modified());
    QCOMPARE(form_->QuillmoorSci1->line_count(), 3);

    script_->answer({"yes"});
    form_->menusave->trigger();
    QVERIFY(script_->done());
    QCOMPARE(read_file(path("p.asm")).size(), static_cast<qsizetype>(line_length_limit) + 9);
    QVERIFY(!form_->QuillmoorSci1->modified());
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

  // A pasted search text was cut at 32,767 characters without a word, and Find selected a part.
  void a_long_search_text_is_found_whole() {
    open_window();
    const QString word(40'000, u'q');
    form_->QuillmoorSci1->set_text("nop\r\n" + word + "\r\n");
    form_->QuillmoorSci1->goto_line(1);
    form_->menufind->trigger();
    FindPanel* panel = form_->findbox;
    panel->findtext1->selectAll();
    QApplication::clipboard()->setText(word);
    QTest::keyClick(panel->findtext1, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(panel->findtext1, Qt::Key_Return);
    QCOMPARE(form_->QuillmoorSci1->selected_text().size(), word.size());
  }

  // As in a dialog: Enter presses the focused button and Escape closes the panel; Enter in the
  // search field finds once, not once more through a default button.
  void the_find_panels_keys_act_as_in_a_dialog_data() {
    QTest::addColumn<QString>("focus");  // a button's object name, or the search field
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("found_line");  // 0: nothing found
    QTest::addColumn<bool>("open");
    QTest::newRow("Enter on Find Next") << "findcmd1" << int(Qt::Key_Return) << 2 << true;
    QTest::newRow("Enter on Close") << "findcmd4" << int(Qt::Key_Enter) << 0 << false;
    QTest::newRow("Escape on Replace All") << "findcmd3" << int(Qt::Key_Escape) << 0 << false;
    QTest::newRow("Escape in the search field") << "findtext1" << int(Qt::Key_Escape) << 0 << false;
    QTest::newRow("Enter in the search field") << "findtext1" << int(Qt::Key_Return) << 2 << true;
  }
  void the_find_panels_keys_act_as_in_a_dialog() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, found_line);
    QFETCH(bool, open);
    open_window();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    form_->QuillmoorSci1->set_text("nop\r\nld a,1\r\nld b,2\r\n");
    form_->QuillmoorSci1->goto_line(1);
    form_->menufind->trigger();
    FindPanel* panel = form_->findbox;
    panel->findtext1->setText("ld");
    QWidget* focused = panel->findChild<QWidget*>(focus);
    QVERIFY(focused);
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(form_->QuillmoorSci1->selected_text(), QString(found_line ? "ld" : ""));
    if (found_line) QCOMPARE(form_->QuillmoorSci1->current_line(), found_line);
    QCOMPARE(panel->isVisible(), open);
  }

  // A letter typed right after a button's Alt+letter comes after the button's command. Qt
  // presses such a button a moment later, to show the press: the letter went into the field
  // first, and Replace All replaced with it, Find Next looked for it.
  void a_letter_typed_right_after_a_buttons_alt_key_comes_after_its_command_data() {
    QTest::addColumn<int>("alt_letter");
    QTest::addColumn<QString>("field");   // the field typed into, which the command reads
    QTest::addColumn<QString>("source");  // after the command
    QTest::addColumn<QString>("selected");
    QTest::newRow("Replace All") << int(Qt::Key_A) << "findtext2"
                                 << "LD a,1\r\nLD b,2\r\n"
                                 << "";
    QTest::newRow("Find Next") << int(Qt::Key_N) << "findtext1"
                               << "ld a,1\r\nld b,2\r\n"
                               << "ld";
  }
  void a_letter_typed_right_after_a_buttons_alt_key_comes_after_its_command() {
    QFETCH(int, alt_letter);
    QFETCH(QString, field);
    QFETCH(QString, source);
    QFETCH(QString, selected);
    open_window();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    form_->QuillmoorSci1->set_text("ld a,1\r\nld b,2\r\n");
    form_->QuillmoorSci1->goto_line(1);
    form_->menufind->trigger();
    FindPanel* panel = form_->findbox;
    panel->findtext1->setText("ld");
    panel->findtext2->setText("LD");
    auto* typed_into = panel->findChild<QLineEdit*>(field);
    QVERIFY(typed_into);
    const QString before = typed_into->text();
    typed_into->setFocus();
    typed_into->end(false);
    script_->answer({"ok"});
    queue_key(panel, Qt::Key(alt_letter), Qt::AltModifier);
    queue_key(panel, Qt::Key_X);
    QVERIFY(let_in_what_waits());
    QTRY_COMPARE(typed_into->text(), before + "x");
    QTRY_COMPARE(form_->QuillmoorSci1->text(), source);
    QTRY_COMPARE(form_->QuillmoorSci1->selected_text(), selected);
  }

  void find_panel_is_kept_inside_the_window() {
    open_window();
    settings_.store().save_setting_num("Find Replace X - Assembler", 100000);
    settings_.store().save_setting_num("Find Replace Y - Assembler", -20);
    form_->menufind->trigger();
    FindPanel* panel = form_->findbox;
    QCOMPARE(panel->x(), panel->parentWidget()->width() - panel->width());
    QCOMPARE(panel->y(), -20);
  }

  void clipboard_commands_act_on_the_field_that_had_the_focus() {
    open_window();
    form_->show();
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
    form_->QuillmoorSci1->set_selection(1, 0, 3, 0);
    form_->menucomment->trigger();
    QCOMPARE(form_->QuillmoorSci1->text(), QString("ld a,1\r\n;nop\r\n\r\nret"));

    // Every line, the last with or without a line break after it.
    for (const QString end : {"", "\r\n"}) {
      form_->QuillmoorSci1->set_text(" ld a , 1\r\nmsg db 'a  b'" + end);
      form_->menuformat->trigger();
      QCOMPARE(form_->QuillmoorSci1->text(), "\tld a ,1\r\nmsg\tdb 'a  b'" + end);
    }
  }

  void format_options_dialog_stores_values_in_range() {
    FormatOptionsDialog dialog(settings_.store(), dialogs_);
    script_->answer({"2.5"});
    dialog.label_val_click(kLabelTabs);
    QCOMPARE(settings_.store().get_setting_num("Assembler Format Code - Label Tabs", -1), 2);
    QCOMPARE(dialog.Label_val[kLabelTabs]->text(), QString("2"));
    script_->answer({"5"});
    dialog.label_val_click(kArgumentTabs);
    QCOMPARE(settings_.store().get_setting_num("Assembler Format Code - Argument Tabs", -1), 0);
    QVERIFY(!dialog.lab_message->isHidden());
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
    const auto ticks = [this](int n) {
      for (int i = 0; i < n; ++i) QMetaObject::invokeMethod(form_->autosavetimer, "timeout");
    };
    ticks(11);
    QVERIFY(!QFile::exists(path("autosave/prog.autosave1.asm")));
    ticks(1);
    QCOMPARE(read_file(path("autosave/prog.autosave1.asm")), QByteArray("\tdb \"\xC3\xA9\"\r\n"));
    ticks(24);
    QVERIFY(QFile::exists(path("autosave/prog.autosave2.asm")));
    QVERIFY(!QFile::exists(path("autosave/prog.autosave3.asm")));
    QCOMPARE(read_file(path("prog.asm")), QByteArray("\tnop\r\n"));

    script_->answer({});
    form_->menuautosave->trigger();  // off
    QVERIFY(!form_->autosavetimer->isActive());
    script_->answer({"4.5", "11", "ok"});
    form_->menuautosave->trigger();  // on again: two questions
    QCOMPARE(form_->autosave.autosave_minutes, 4);
    QCOMPARE(form_->autosave.autosave_copies, 2);
    QCOMPARE(script_->shown.value(2), QString("Allowed range 1-10. Value unchanged..."));
  }

  // Values stored outside the menu's ranges are taken as they are: one minute and twenty copies
  // give a copy a minute up to the twentieth; an interval of 0 never comes.
  void auto_save_takes_the_stored_interval_and_copies_as_they_are() {
    write_file(path("prog.asm"), "\tnop\r\n");
    settings_.store().save_setting("Auto Start Asm File", path("prog.asm"));
    settings_.store().save_setting_num("Assembler Auto Save Interval", 1);
    settings_.store().save_setting_num("Assembler Auto Save Copies", 20);
    open_window();
    const auto ticks = [this](int n) {
      for (int i = 0; i < n; ++i) QMetaObject::invokeMethod(form_->autosavetimer, "timeout");
    };
    ticks(4);
    QVERIFY(QFile::exists(path("autosave/prog.autosave1.asm")));
    ticks(4 * 19);
    QVERIFY(QFile::exists(path("autosave/prog.autosave20.asm")));
    form_->close();
    delete form_;

    QDir(path("autosave")).removeRecursively();
    settings_.store().save_setting_num("Assembler Auto Save Interval", 0);
    open_window();
    ticks(4 * 60 * 24);  // a day
    QVERIFY(!QFileInfo::exists(path("autosave")));
    QCOMPARE(settings_.store().get_setting_num("Assembler Auto Save Interval", 10), 0);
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
    QCOMPARE(form_->menurecent[0]->text(), "&1: " + shorten_recent_path(path("b.asm"), true));
    QCOMPARE(form_->menurecent[1]->text(), "&2: " + shorten_recent_path(path("a.asm"), true));
    form_->menurecent[1]->trigger();
    QCOMPARE(form_->windowTitle(), QString("Assembler - a.asm"));
    QCOMPARE(form_->menurecent[0]->text(), "&1: " + shorten_recent_path(path("a.asm"), true));

    QVERIFY(QFile::remove(path("b.asm")));
    script_->answer({"ok"});
    form_->menurecent[1]->trigger();
    QVERIFY(script_->shown.value(0).startsWith("The file with the path:"));
    QVERIFY(!form_->menurecent[1]->isVisible());

    form_->menushowrecent->trigger();  // off: the list is erased
    QCOMPARE(settings_.store().get_setting("Recent Files - Assembler - 1", "?"), QString());
    QCOMPARE(form_->menurecent[0]->text(), QString("<empty>"));
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::AssemblerWindowEditingTest)
#include "assembler_window_editing_test.moc"
