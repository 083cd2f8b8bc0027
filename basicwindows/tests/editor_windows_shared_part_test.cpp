// The part both editor windows share (asmwindows/source_editor_window.h), run in each window
// through the shared base: its switches, the recent list and its entries keep to the window's
// own settings and caption and never touch the other window's; a source it refuses is named by
// nothing; the keys lead out of the source to every other control of the window.
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "asmwindows/assembler_window.h"
#include "asmwindows/find_panel.h"
#include "asmwindows/help_panel.h"
#include "asmwindows/tests/dialog_script.h"
#include "asmwindows/tests/fake_simulator.h"
#include "asmwindows/tests/test_files.h"
#include "basicwindows/basic_compiler_window.h"
#include "basicwindows/source_explorer_panel.h"
#include "foundation/editor/editor_control.h"
#include "foundation/editor/line_length_bound.h"
#include "foundation/recent_files.h"
#include "foundation/settings_store.h"
#include "foundation/windows/ctrl_tab_focus.h"
#include "foundation/windows/message_box_window.h"
#include "foundation/windows/tests/modal_driver.h"
#include "foundation/windows/tests/test_settings.h"

namespace corvanta {

namespace {

// What a window's shared part is seen by: its caption, its sources' extension, the settings
// it keeps its state under, and its parts of the note on bookmarks and breakpoints.
struct SharedPartNames {
  QString caption_prefix, extension;
  QString show_recent, focus, auto_save, first_recent, auto_start;
  QString marks_column_note, language, breakpoints_note_start;
};

const SharedPartNames kAssemblerNames{"Assembler - ",
                                      ".asm",
                                      "Show Recent Files - Assembler",
                                      "Focus With MouseMove New - Assembler",
                                      "Assembler Auto Save",
                                      "Recent Files - Assembler - 1",
                                      "Auto Start Asm File",
                                      "Marks column is also used for the Assembler Code Tracking feature with "
                                      "display mode 2.\r\n",
                                      "assembler",
                                      "The breakpoints feature requires the code to be assembled and loaded"};
const SharedPartNames kBasicNames{"BASIC Compiler - ",
                                  ".bas",
                                  "Show Recent Files - Compiler",
                                  "Focus With MouseMove New - Compiler",
                                  "Basic Compiler Auto Save",
                                  "Recent Files - Compiler - 1",
                                  "Auto Start Bas File",
                                  "",
                                  "basic",
                                  "The breakpoints feature requires the code to be compiled, assembled and loaded"};

}  // namespace

class EditorWindowsSharedPartTest : public QObject {
  Q_OBJECT

  TestSettings settings_;
  std::unique_ptr<QTemporaryDir> folder_;
  ProgramFolders folders_;
  DialogContext dialogs_;
  FakeSimulator simulator_;
  std::unique_ptr<AsmWindowContext> asm_context_;
  std::unique_ptr<BasicWindowContext> basic_context_;
  QPointer<SourceEditorWindow> form_;

  static bool assembler_row() {
    QFETCH(bool, assembler);
    return assembler;
  }
  static const SharedPartNames& own() { return assembler_row() ? kAssemblerNames : kBasicNames; }
  static const SharedPartNames& other() { return assembler_row() ? kBasicNames : kAssemblerNames; }

  QString path(const QString& name) const { return folder_->path() + "/" + name; }
  SettingsStore& store() { return settings_.store(); }

  // The row's window, loaded as the program loads it.
  SourceEditorWindow* open_window() {
    if (assembler_row()) {
      auto* window = new AssemblerWindow(*asm_context_);
      form_ = window;
      window->Form_Load();
    } else {
      auto* window = new BasicCompilerWindow(*basic_context_);
      form_ = window;
      window->Form_Load();
    }
    return form_;
  }

  // The window goes without questions.
  void close_window() {
    if (!form_) return;
    form_->QuillmoorSci1->clear();
    form_->close();
    delete form_;
  }

  // The window as each message box finds it, its caption and the source's text, in `seen`;
  // every box is answered with OK until the test ends.
  void answer_messages(QStringList& seen) {
    when_modal_shows([this, &seen](QWidget* dialog) {
      seen << held();
      if (auto* box = qobject_cast<MessageBoxWindow*>(dialog)) QTest::mouseClick(box->Command1, Qt::LeftButton);
      answer_messages(seen);
    });
  }
  QString held() const { return form_->windowTitle() + " | " + form_->QuillmoorSci1->text(); }

  static void add_window_rows() {
    QTest::addColumn<bool>("assembler");
    QTest::newRow("assembler window") << true;
    QTest::newRow("BASIC Compiler window") << false;
  }

 private slots:
  void init() {
    settings_.reset();
    folder_ = std::make_unique<QTemporaryDir>();
    folders_ = ProgramFolders{};
    dialogs_ = DialogContext{};
    simulator_ = FakeSimulator{};
    asm_context_ = std::make_unique<AsmWindowContext>(store(), folders_, dialogs_);
    asm_context_->simulator = &simulator_;
    basic_context_ = std::make_unique<BasicWindowContext>(store(), folders_, dialogs_);
    basic_context_->simulator = &simulator_;
  }

  void cleanup() { close_window(); }

  void the_switches_keep_to_the_windows_own_settings_and_come_back_data() { add_window_rows(); }
  void the_switches_keep_to_the_windows_own_settings_and_come_back() {
    SourceEditorWindow* form = open_window();
    QVERIFY(form->menushowrecent->isChecked());
    QVERIFY(form->menuautosave->isChecked());
    QVERIFY(form->autosavetimer->isActive());
    QVERIFY(!form->menufocusmousemove->isChecked());
    for (QAction* item : {form->menushowrecent, form->menuautosave, form->menufocusmousemove}) item->trigger();
    QVERIFY(!form->autosavetimer->isActive());
    QCOMPARE(store().get_setting_num(own().show_recent, -1), 0);
    QCOMPARE(store().get_setting_num(own().auto_save, -1), 0);
    QCOMPARE(store().get_setting_num(own().focus, -1), 1);
    for (const QString& name : {other().show_recent, other().auto_save, other().focus})
      QVERIFY2(store().get_setting_num(name, -1) == -1, qPrintable(name));

    close_window();
    form = open_window();
    QVERIFY(!form->menushowrecent->isChecked());
    QVERIFY(!form->menuautosave->isChecked());
    QVERIFY(!form->autosavetimer->isActive());
    QVERIFY(form->menufocusmousemove->isChecked());
    QVERIFY(form->QuillmoorSci1->focus_on_mouse_move());
  }

  void a_recent_entry_reopens_under_the_windows_own_caption_and_auto_start_data() { add_window_rows(); }
  void a_recent_entry_reopens_under_the_windows_own_caption_and_auto_start() {
    const QString source = path("two" + own().extension);
    write_file(source, "; two\n");
    store().save_setting(own().first_recent, source);
    SourceEditorWindow* form = open_window();
    QCOMPARE(form->windowTitle(), own().caption_prefix + "UNTITLED");
    QVERIFY(form->untitled());
    QCOMPARE(form->menurecent[0]->text(), "&1: " + shorten_recent_path(source, true));
    form->menurecent[0]->trigger();
    QCOMPARE(form->windowTitle(), own().caption_prefix + "two" + own().extension);
    QCOMPARE(form->file_name(), "two" + own().extension);
    QVERIFY(!form->untitled());
    QVERIFY(form->QuillmoorSci1->text().startsWith("; two"));
    QCOMPARE(store().get_setting(own().auto_start, ""), source);
    QCOMPARE(store().get_setting(other().auto_start, "?"), QString("?"));
  }

  // A source the editors refuse, here for a line longer than 64 KB, remembered from the last
  // run or picked in File, Open: the caption over the refusal and after it, the recent list, the
  // remembered file and the next Save go with the text the editor holds, which a refused file
  // leaves as it was: the assembler window emptied itself before it read a file.
  void a_refused_source_is_named_by_nothing_data() { add_window_rows(); }
  void a_refused_source_is_named_by_nothing() {
    const QString kept = path("kept" + own().extension), refused = path("long" + own().extension);
    write_file(kept, "; kept\r\n");
    const QByteArray long_line = ";" + QByteArray(static_cast<qsizetype>(line_length_limit), 'x') + "\r\n";
    write_file(refused, long_line);
    store().save_setting(own().auto_start, refused);
    QStringList seen;
    answer_messages(seen);
    SourceEditorWindow* form = open_window();
    const QString untitled = own().caption_prefix + "UNTITLED | ";
    QCOMPARE(seen, QStringList{untitled});
    QCOMPARE(held(), untitled);
    QCOMPARE(store().get_setting(own().auto_start, ""), refused);  // tried again at the next start
    QCOMPARE(store().get_setting(own().first_recent, ""), QString());

    form->choose_open_path = [&kept](const QString&, const QString&) { return kept; };
    form->menuopen->trigger();
    form->choose_open_path = [&refused](const QString&, const QString&) { return refused; };
    form->menuopen->trigger();
    const QString after = own().caption_prefix + "kept" + own().extension + " | ; kept\r\n";
    QCOMPARE(seen, (QStringList{untitled, after}));
    QCOMPARE(held(), after);
    QCOMPARE(store().get_setting(own().auto_start, ""), kept);
    QCOMPARE(store().get_setting(own().first_recent, ""), kept);
    form->choose_save_path = [](const QString&, const QString&) { return QString(); };  // Save As: Cancel
    form->menusave->trigger();
    QCOMPARE(read_file(refused), long_line);
    QCOMPARE(read_file(kept), QByteArray("; kept\r\n"));
  }

  // Typed text that the user chose not to save before File, Open stays with its marks, its error
  // marks, the caption and the remembered source when the file picked is refused, here as UTF-16.
  void a_refused_open_keeps_the_unsaved_edit_data() { add_window_rows(); }
  void a_refused_open_keeps_the_unsaved_edit() {
    const QString kept = path("kept" + own().extension), refused = path("wide" + own().extension);
    write_file(kept, "; kept\r\nnop\r\n");
    write_file(refused, QByteArray("\xFF\xFE;\0x\0\r\0\n\0", 10));
    SourceEditorWindow* form = open_window();
    form->choose_open_path = [&kept](const QString&, const QString&) { return kept; };
    form->menuopen->trigger();
    EditorControl* editor = form->QuillmoorSci1;
    editor->goto_line(2);
    editor->insert_text("x");
    editor->toggle_bookmark(2);
    editor->mark_error_line(1);
    const QString before = held();
    DialogScript script(dialogs_);
    script.answer({"no", "ok"});  // not saved; the refusal
    form->choose_open_path = [&refused](const QString&, const QString&) { return refused; };
    form->menuopen->trigger();
    QVERIFY(script.done());
    QVERIFY2(script.shown.value(1).startsWith("The file could not be opened:"), qPrintable(script.shown.join("|")));
    QCOMPARE(held(), before);
    QVERIFY(editor->modified());
    QCOMPARE(editor->bookmark_list(), std::vector<int>{2});
    QCOMPARE(editor->error_lines(), std::vector<int>{1});
    QCOMPARE(store().get_setting(own().auto_start, ""), kept);
  }

  // A copy the program could not open again, here for a line past 64 KB, was written without a
  // word: it is written as a save would write it, and said once, not at every copy.
  void an_auto_save_copy_past_the_bounds_is_said_once_data() { add_window_rows(); }
  void an_auto_save_copy_past_the_bounds_is_said_once() {
    store().save_setting_num(own().auto_save + " Interval", 3);
    store().save_setting_num(own().auto_save + " Copies", 3);
    const QString source = path("long" + own().extension);
    write_file(source, "; long\r\n");
    store().save_setting(own().auto_start, source);
    dialogs_.show_confirmations = "ON";  // the notice as a message box
    SourceEditorWindow* form = open_window();
    form->QuillmoorSci1->insert_text(";" + QString(static_cast<qsizetype>(line_length_limit), u'x') + "\r\n");
    DialogScript script(dialogs_);
    script.answer({"ok", "ok"});
    form->autosavetimer->setInterval(1);  // 12 ticks make the three minutes
    const QString copy = path("autosave/long.autosave%1" + own().extension);
    QTRY_VERIFY(QFile::exists(copy.arg(3)));
    form->autosavetimer->stop();
    QCOMPARE(script.shown.size(), 1);
    QCOMPARE(script.shown.value(0), "The auto save copy " + copy.arg(1) +
                                        " has a line longer than 64 KB (line 1), more than the program opens: it "
                                        "could not be opened here again.");
    QCOMPARE(read_file(copy.arg(1)).size(), static_cast<qsizetype>(line_length_limit) + 11);
  }

  // The note's shared paragraphs around the window's own parts, with their line breaks.
  void the_note_on_bookmarks_and_breakpoints_joins_the_windows_own_parts_data() { add_window_rows(); }
  void the_note_on_bookmarks_and_breakpoints_joins_the_windows_own_parts() {
    SourceEditorWindow* form = open_window();
    DialogScript script(dialogs_);
    script.answer({"ok"});
    form->menubookinfo->trigger();
    QVERIFY(script.done());
    const QString text = script.shown.value(0);
    QVERIFY(text.startsWith("When the bookmarks and/or breakpoints are enabled, left click on the marks column"));
    QVERIFY2(text.contains("for the corresponding line.\r\n" + own().marks_column_note +
                           "\r\nWhen bookmarks (and/or breakpoints) are enabled, the special"),
             qPrintable(text));
    QVERIFY2(text.contains("first 30 characters of the " + own().language +
                           " code line will be quoted in the Help Panel.\r\n\r\n" + own().breakpoints_note_start),
             qPrintable(text));
    QVERIFY(text.endsWith("the simulation rate will be switched to Step By Step.\r\n"));
  }

  // Out of the source by keys alone: Ctrl+Tab leaves the editor for the window's other
  // controls, Tab goes on through them and comes back round to the source, and Ctrl+Shift+Tab
  // goes back to the last of them; nothing is typed into the source on the way.
  void ctrl_tab_reaches_every_control_of_the_window_data() { add_window_rows(); }
  void ctrl_tab_reaches_every_control_of_the_window() {
    SourceEditorWindow* form = open_window();
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QList<QWidget*> wanted{form->QuillmoorSci1->findChild<QToolButton*>()};
    if (auto* assembler = qobject_cast<AssemblerWindow*>(form)) {
      wanted << assembler->QuillmoorSci2->scintilla();  // the listing below
    } else {
      auto* basic = static_cast<BasicCompilerWindow*>(form);
      wanted << basic->Text1 << basic->Text2 << basic->Text3 << basic->Text4;
      for (QLabel* label : basic->explorer->category_labels) wanted << label;
      wanted << basic->explorer->Grid1;
    }
    QsciScintilla* source = form->QuillmoorSci1->scintilla();
    source->setFocus();
    QTest::keyClick(source, Qt::Key_Tab, Qt::ControlModifier);
    QList<QWidget*> reached;
    QHash<QWidget*, QImage> focused_look;
    for (int presses = 0; presses < 40 && QApplication::focusWidget() != source; ++presses) {
      reached << QApplication::focusWidget();
      focused_look[reached.last()] = reached.last()->grab().toImage();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                      qobject_cast<QsciScintilla*>(QApplication::focusWidget()) ? Qt::ControlModifier : Qt::NoModifier);
    }
    QCOMPARE(QApplication::focusWidget(), source);
    for (QWidget* control : wanted) {
      const QByteArray name = control->metaObject()->className();
      QVERIFY2(reached.contains(control), name);
      // A text shows its caret; every other control a mark of its own.
      if (!qobject_cast<QsciScintilla*>(control))
        QVERIFY2(control->grab().toImage() != focused_look[control], name + " shows no focus");
    }
    QTest::keyClick(source, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), reached.last());
    QVERIFY(form->QuillmoorSci1->text().isEmpty());

    // Enter and Space press a push button reached so, as a click does (the command cut off).
    if (auto* basic = qobject_cast<BasicCompilerWindow*>(form)) {
      QObject::disconnect(basic->Text1, &QAbstractButton::clicked, nullptr, nullptr);
      QSignalSpy presses(basic->Text1, &QAbstractButton::clicked);
      basic->Text1->setFocus(Qt::TabFocusReason);
      QTest::keyClick(basic->Text1, Qt::Key_Return);
      QTest::keyClick(basic->Text1, Qt::Key_Space);
      QCOMPARE(presses.count(), 2);
    }
  }

  // Ctrl+Tab alone goes on from every control it reaches, the find panel's too, round to the
  // source, and Ctrl+Shift+Tab alone goes the same way back: no control keeps the keys.
  void ctrl_tab_alone_goes_round_the_window_data() { add_window_rows(); }
  void ctrl_tab_alone_goes_round_the_window() {
    let_ctrl_tab_move_the_focus();
    SourceEditorWindow* form = open_window();
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QsciScintilla* source = form->QuillmoorSci1->scintilla();
    const auto walk = [source](Qt::KeyboardModifiers modifiers) {
      source->setFocus();
      QList<QWidget*> reached;
      do {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        reached << QApplication::focusWidget();
      } while (reached.last() != source && reached.count(reached.last()) == 1 && reached.size() < 60);
      return reached;
    };
    for (const bool find_panel : {false, true}) {
      if (find_panel) form->findbox->show_find_panel();
      QCoreApplication::processEvents();
      const QList<QWidget*> forwards = walk(Qt::ControlModifier);
      QCOMPARE(forwards.last(), source);
      QVERIFY(forwards.contains(form->QuillmoorSci1->findChild<QToolButton*>()));
      QCOMPARE(forwards.contains(form->findbox->findtext1), find_panel);
      QList<QWidget*> backwards = walk(Qt::ControlModifier | Qt::ShiftModifier);
      QCOMPARE(backwards.last(), source);
      std::reverse(backwards.begin(), backwards.end() - 1);
      QCOMPARE(backwards, forwards);
    }
    QVERIFY(form->QuillmoorSci1->text().isEmpty());
  }

  // The lists the B button shows, opened from the keyboard, take the keys: the arrows move a
  // marked row, Enter goes to its line with the keys in the source, Escape closes the list with
  // the keys back on the button, and Enter closes the note that there is nothing to list. A
  // list opened by the mouse leaves the keys in the source.
  void the_b_buttons_lists_are_used_by_keys_data() { add_window_rows(); }
  void the_b_buttons_lists_are_used_by_keys() {
    SourceEditorWindow* form = open_window();
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    EditorControl* editor = form->QuillmoorSci1;
    QStringList lines;
    for (int i = 1; i <= 40; ++i) lines << "; line " + QString::number(i);
    editor->set_text(lines.join("\r\n"));
    for (int line : {3, 30}) editor->toggle_bookmark(line);
    QsciScintilla* source = editor->scintilla();
    auto* button = editor->findChild<QToolButton*>();
    HelpPanel* panel = form->hpanelbox;
    const auto to_button = [&] {
      source->setFocus();
      QTest::keyClick(source, Qt::Key_Tab, Qt::ControlModifier);
      QCOMPARE(QApplication::focusWidget(), button);
    };
    const auto marked_row = [panel] {
      for (int i = 0; i < HelpPanelModel::kMaxRows; ++i)
        if (!panel->hpanellab[i]->styleSheet().isEmpty()) return i;
      return -1;
    };

    to_button();
    QTest::keyClick(button, Qt::Key_Space);
    QVERIFY(panel->help_shown());
    QCOMPARE(QApplication::focusWidget(), panel);
    QCOMPARE(marked_row(), 0);
    QTest::keyClick(panel, Qt::Key_Down);
    QCOMPARE(marked_row(), 1);
    QTest::keyClick(panel, Qt::Key_Down);  // the list ends at its last line
    QCOMPARE(marked_row(), 1);
    QTest::keyClick(panel, Qt::Key_Return);
    QVERIFY(!panel->help_shown());
    QCOMPARE(editor->current_line(), 30);
    QCOMPARE(QApplication::focusWidget(), source);

    to_button();
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(panel, Qt::Key_Escape);
    QVERIFY(!panel->help_shown());
    QCOMPARE(QApplication::focusWidget(), button);
    QCOMPARE(editor->current_line(), 30);

    QContextMenuEvent menu_key(QContextMenuEvent::Keyboard, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(button, &menu_key);  // no breakpoints: the note
    QVERIFY(panel->help_shown());
    QCOMPARE(panel->help_kind(), int32_t{kHelpNote});
    QCOMPARE(QApplication::focusWidget(), panel);
    QTest::keyClick(panel, Qt::Key_Return);
    QVERIFY(!panel->help_shown());
    QCOMPARE(QApplication::focusWidget(), button);

    source->setFocus();
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(panel->help_shown());
    QCOMPARE(QApplication::focusWidget(), source);
    QCOMPARE(marked_row(), -1);
    QVERIFY(!editor->text().contains('\t'));
  }

  // A list wider than the editor kept its right side by the editor's and lost the start of its
  // rows past the editor's left edge, where "bookmark line 1:" stands, and its scroll arrows stood
  // at its right. It starts at the edge now, and a row too long loses its end.
  void a_marks_list_wider_than_the_editor_keeps_the_start_of_its_rows_data() { add_window_rows(); }
  void a_marks_list_wider_than_the_editor_keeps_the_start_of_its_rows() {
    SourceEditorWindow* form = open_window();
    form->show();
    EditorControl* editor = form->QuillmoorSci1;
    const QString wide = "; " + QString(29, u'W');
    editor->set_text(wide + "\r\nnop\r\n" + wide);
    editor->toggle_bookmark(1);
    editor->toggle_bookmark(3);
    editor->resize(260, editor->height());
    emit editor->navigation_clicked(1);
    HelpPanel* panel = form->hpanelbox;
    QVERIFY(panel->help_shown());
    QVERIFY2(panel->x() >= 0, qPrintable(QString::number(panel->x())));
    QVERIFY(panel->geometry().right() < editor->width());
    QVERIFY(panel->hpanellab[0]->text().startsWith("bookmark line 1:   ; WW"));
    QVERIFY(panel->hpanellab[0]->text().endsWith(QChar(0x2026)));
    QTest::mouseClick(panel->hpanellab[1], Qt::LeftButton);
    QVERIFY(!panel->help_shown());
    QCOMPARE(editor->current_line(), 3);
  }

  void clear_recent_files_list_empties_only_the_windows_own_list_data() { add_window_rows(); }
  void clear_recent_files_list_empties_only_the_windows_own_list() {
    const QString source = path("one" + own().extension);
    write_file(source, "\n");
    store().save_setting(own().first_recent, source);
    store().save_setting(other().first_recent, source);
    SourceEditorWindow* form = open_window();
    QCOMPARE(form->menurecent[0]->text(), "&1: " + shorten_recent_path(source, true));
    form->menurecentclear->trigger();
    QCOMPARE(store().get_setting(own().first_recent, "?"), QString());
    QCOMPARE(store().get_setting(other().first_recent, ""), source);
    QCOMPARE(form->menurecent[0]->text(), QString("<empty>"));
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::EditorWindowsSharedPartTest)
#include "editor_windows_shared_part_test.moc"
