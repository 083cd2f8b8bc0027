// What every source editor does alike, run in each of the four: the assembler window, the BASIC
// Compiler window and both quick editors. Comment/Uncomment changes the chosen lines only, also
// after characters outside the Basic Multilingual Plane; bookmarks and breakpoints stay on
// their lines through Comment/Uncomment, Format Code, Replace All and their Undo and Redo; and
// a save keeps a file's marks line.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <type_traits>

#include "asmwindows/assembler_window.h"
#include "asmwindows/find_panel.h"
#include "asmwindows/quick_assembler_editor.h"
#include "asmwindows/tests/dialog_script.h"
#include "asmwindows/tests/fake_simulator.h"
#include "asmwindows/tests/tab_press.h"
#include "asmwindows/tests/test_files.h"
#include "basicwindows/basic_compiler_window.h"
#include "basicwindows/quick_basic_editor.h"
#include "foundation/editor/editor_control.h"
#include "foundation/editor/line_length_bound.h"
#include "foundation/windows/tests/test_settings.h"

namespace corvanta {

namespace {

enum class Editor { assembler_window, basic_window, quick_assembler, quick_basic };

// The parts of an editor's window the tests use.
struct EditorUnderTest {
  QMainWindow* window = nullptr;
  EditorControl* editor = nullptr;
  QAction *comment = nullptr, *format = nullptr, *undo = nullptr, *redo = nullptr, *save = nullptr;
  FindPanel* find = nullptr;
  QChar comment_char;
  QString extension;
  std::function<void(const QString& path)> open;
};

const QString kSmile = QString::fromUtf8("\xF0\x9F\x98\x80");  // 😀, two UTF-16 units

QString lines(const QStringList& list) { return list.join("\r\n"); }

}  // namespace

class EverySourceEditorTest : public QObject {
  Q_OBJECT

  TestSettings settings_;
  std::unique_ptr<QTemporaryDir> folder_;
  ProgramFolders folders_;
  DialogContext dialogs_;
  FakeSimulator simulator_;
  std::unique_ptr<AsmWindowContext> asm_context_;
  std::unique_ptr<BasicWindowContext> basic_context_;
  QPointer<QMainWindow> form_;
  std::unique_ptr<DialogScript> script_;

  QString path(const QString& name) const { return folder_->path() + "/" + name; }

  static Editor row() {
    QFETCH(int, editor);
    return static_cast<Editor>(editor);
  }
  static bool quick_row() { return row() == Editor::quick_assembler || row() == Editor::quick_basic; }

  static void add_editor_rows() {
    QTest::addColumn<int>("editor");
    QTest::newRow("assembler window") << int(Editor::assembler_window);
    QTest::newRow("BASIC Compiler window") << int(Editor::basic_window);
    QTest::newRow("Quick Assembler Editor") << int(Editor::quick_assembler);
    QTest::newRow("Quick Basic Editor") << int(Editor::quick_basic);
  }

  // The window's editor, its commands and how it opens a file: through File, Open in the source
  // windows, by the path alone in the quick editors.
  template <class Window>
  static Window* take_window(EditorUnderTest& under, Window* window) {
    under.window = window;
    under.editor = window->QuillmoorSci1;
    under.undo = window->menuundo;
    under.redo = window->menuredo;
    under.save = window->menusave;
    under.comment = window->menucomment;
    under.find = window->findbox;
    if constexpr (std::is_base_of_v<QuickEditor, Window>) {
      under.open = [window](const QString& file) { window->prikazifajl(file, 0, 0); };
    } else {
      under.open = [window](const QString& file) {
        window->choose_open_path = [file](const QString&, const QString&) { return file; };
        window->menuopen->trigger();
      };
    }
    return window;
  }

  // The row's editor in its window, loaded as the program loads it and shown with the keys in
  // the source, so that Undo and Redo act.
  EditorUnderTest open_editor() {
    EditorUnderTest under;
    // Each window loaded as the program loads it, with the item its Format Code has.
    const auto loaded = [](auto* window) {
      window->Form_Load();
      return window;
    };
    switch (row()) {
      case Editor::assembler_window:
        under.format = take_window(under, loaded(new AssemblerWindow(*asm_context_)))->menuformat;
        break;
      case Editor::basic_window:
        under.format = take_window(under, loaded(new BasicCompilerWindow(*basic_context_)))->menuautoformat;
        break;
      case Editor::quick_assembler:
        under.format =
            take_window(under, loaded(new QuickAssemblerEditor(*asm_context_, [] { return 1; })))->menuformat;
        break;
      case Editor::quick_basic:
        under.format = take_window(under, loaded(new QuickBasicEditor(*basic_context_)))->menuautoformat;
        break;
    }
    const bool assembler = row() == Editor::assembler_window || row() == Editor::quick_assembler;
    under.comment_char = assembler ? u';' : u'\'';
    under.extension = assembler ? ".asm" : ".bas";
    form_ = under.window;
    form_->show();
    form_->activateWindow();
    if (!QTest::qWaitForWindowActive(form_)) qWarning("the window did not become active");
    under.editor->setFocus();
    return under;
  }

  static std::vector<int> bookmarks(const EditorUnderTest& under) { return under.editor->bookmark_list(); }
  static std::vector<int> breakpoints(const EditorUnderTest& under) { return under.editor->breakpoint_list(); }

 private slots:
  void init() {
    settings_.reset();
    folder_ = std::make_unique<QTemporaryDir>();
    folders_ = ProgramFolders{};
    dialogs_ = DialogContext{};
    simulator_ = FakeSimulator{};
    asm_context_ = std::make_unique<AsmWindowContext>(settings_.store(), folders_, dialogs_);
    asm_context_->simulator = &simulator_;
    basic_context_ = std::make_unique<BasicWindowContext>(settings_.store(), folders_, dialogs_);
    basic_context_->simulator = &simulator_;
    script_ = std::make_unique<DialogScript>(dialogs_);
  }

  // The window goes without questions.
  void cleanup() {
    if (!form_) return;
    if (auto* quick = qobject_cast<QuickEditor*>(form_.data())) {
      for (int32_t i = 1; i <= quick->tabs.count(); ++i) quick->tabs.tab(i).modified = false;
      quick->QuillmoorSci1->clear();
    } else if (auto* window = qobject_cast<SourceEditorWindow*>(form_.data())) {
      window->QuillmoorSci1->clear();
    }
    form_->close();
    delete form_;
  }

  // The whole lines of the caret, or of a selection, were found by counting UTF-16 units as the
  // editor's characters: each character outside the Basic Multilingual Plane stretched them one
  // character into the next line, which was then commented or uncommented too.
  void comment_changes_only_the_chosen_lines_data() { add_editor_rows(); }
  void comment_changes_only_the_chosen_lines() {
    const EditorUnderTest under = open_editor();
    const QString c = under.comment_char;
    const struct {
      QStringList before;
      int first, last;  // the lines selected; first == last: the caret there, nothing selected
      QStringList after;
    } cases[] = {
        {{c + "x " + kSmile + kSmile + " smile", c + " call reset", "nop"},
         1,
         1,
         {"x " + kSmile + kSmile + " smile", c + " call reset", "nop"}},
        {{"ld a,1 " + c + kSmile + kSmile, "nop"}, 1, 1, {c + "ld a,1 " + c + kSmile + kSmile, "nop"}},
        {{"s = \"" + kSmile + kSmile + "\"", "Print s", "End"},
         1,
         1,
         {c + "s = \"" + kSmile + kSmile + "\"", "Print s", "End"}},
        {{"a" + kSmile, "b" + kSmile + kSmile, "c", "d"},
         1,
         2,
         {c + "a" + kSmile, c + "b" + kSmile + kSmile, "c", "d"}},
    };
    for (const auto& test : cases) {
      under.editor->set_text(lines(test.before));
      if (test.first == test.last) under.editor->set_caret(test.first, 1);
      else under.editor->set_selection(test.first, 0, test.last, 2);
      under.comment->trigger();
      QCOMPARE(under.editor->text(), lines(test.after));
    }
  }

  // Comment/Uncomment replaced the lines whole: the editor gathered the marks of every line after
  // the first onto the first, for good, and Undo did not bring them back.
  void comment_keeps_every_mark_on_its_line_data() { add_editor_rows(); }
  void comment_keeps_every_mark_on_its_line() {
    const EditorUnderTest under = open_editor();
    const QString c = under.comment_char;
    const QString text = lines({"one", "two", "three", "four", "five"});
    under.editor->set_text(text);
    under.editor->toggle_bookmark(3);
    under.editor->set_selection(3, 0, 4, 2);
    under.comment->trigger();
    QCOMPARE(under.editor->line_text(4), c + "four");
    QCOMPARE(bookmarks(under), std::vector<int>{3});
    under.undo->trigger();
    QCOMPARE(under.editor->text(), text);
    QCOMPARE(bookmarks(under), std::vector<int>{3});

    under.editor->toggle_bookmark(3);
    under.editor->toggle_bookmark(2);
    under.editor->toggle_breakpoint(3);
    under.editor->set_selection(2, 0, 3, 2);
    under.comment->trigger();
    QCOMPARE(under.editor->line_text(2), c + "two");
    QCOMPARE(bookmarks(under), std::vector<int>{2});
    QCOMPARE(breakpoints(under), std::vector<int>{3});
    under.undo->trigger();
    under.redo->trigger();
    QCOMPARE(under.editor->line_text(3), c + "three");
    QCOMPARE(bookmarks(under), std::vector<int>{2});
    QCOMPARE(breakpoints(under), std::vector<int>{3});
  }

  // Format Code (Auto Format Text in BASIC) and Replace All put the text back whole as one step:
  // Undo and Redo took every mark with them, and the next save wrote no marks line.
  void undo_and_redo_keep_the_marks_data() { add_editor_rows(); }
  void undo_and_redo_keep_the_marks() {
    const EditorUnderTest under = open_editor();
    // Blanks at the ends of lines, which both formatters take away.
    const QString text = lines({"  x\t=  1  ", "  y\t=  2  ", "  z\t=  3  ", "  nop  ", "  nop  ", "  ret"});
    const QString source = path("marked" + under.extension);
    write_file(source, text.toUtf8());
    under.open(source);
    under.editor->setFocus();
    under.editor->toggle_bookmark(3);
    under.editor->toggle_breakpoint(5);
    const auto marks_on_3_and_5 = [&under] {
      QCOMPARE(bookmarks(under), std::vector<int>{3});
      QCOMPARE(breakpoints(under), std::vector<int>{5});
    };

    under.format->trigger();
    QVERIFY(under.editor->text() != text);
    const QString formatted = under.editor->text();
    marks_on_3_and_5();
    under.undo->trigger();
    QCOMPARE(under.editor->text(), text);
    marks_on_3_and_5();
    under.redo->trigger();
    QCOMPARE(under.editor->text(), formatted);
    marks_on_3_and_5();
    under.undo->trigger();

    under.find->show_find_panel();
    under.find->findtext1->setText("nop");
    under.find->findtext2->setText("halt");
    script_->answer({"ok"});
    under.find->findcmd3->click();
    QCOMPARE(under.editor->line_text(5), QString("  halt  "));
    marks_on_3_and_5();
    form_->activateWindow();
    under.editor->setFocus();
    QTRY_VERIFY(under.editor->has_focus());
    under.undo->trigger();
    QCOMPARE(under.editor->text(), text);
    marks_on_3_and_5();
    under.save->trigger();
    QVERIFY2(read_file(source).endsWith("'quillmoor_bookmarks_and_breakpoints_info:bookmarks=3;breakpoints=5"),
             read_file(source).right(80).constData());
  }

  // Return at the question before a save past the bounds answered Yes, and wrote a file the
  // program does not open again.
  void return_writes_no_source_past_the_bounds_data() { add_editor_rows(); }
  void return_writes_no_source_past_the_bounds() {
    const EditorUnderTest under = open_editor();
    const QString source = path("short" + under.extension);
    write_file(source, "nop\r\n");
    under.open(source);
    under.editor->insert_text(under.comment_char + QString(static_cast<qsizetype>(line_length_limit), u'x') + "\r\n");
    script_->answer({"return"});
    under.save->trigger();
    QVERIFY(script_->done());
    QVERIFY(script_->shown.value(0).endsWith("Save it anyway?"));
    QCOMPARE(read_file(source), QByteArray("nop\r\n"));
    QVERIFY(under.editor->modified());
  }

  // The quick editors saved by the path alone: the marks line the editor had taken off as it
  // opened the file was not written back, and with it went the marks the other windows set.
  void a_save_keeps_the_files_marks_line_data() { add_editor_rows(); }
  void a_save_keeps_the_files_marks_line() {
    const EditorUnderTest under = open_editor();
    const QByteArray marked =
        "; lib\r\nnop\r\nld a,2\r\nret\r\n'quillmoor_bookmarks_and_breakpoints_info:bookmarks=2;breakpoints=3";
    const QString lib = path("lib" + under.extension);
    write_file(lib, marked);
    under.open(lib);
    QCOMPARE(bookmarks(under), std::vector<int>{2});
    QCOMPARE(breakpoints(under), std::vector<int>{3});
    under.save->trigger();
    QCOMPARE(read_file(lib), marked);

    // Kept with the window's own saving of marks switched off, as the file had it.
    const char* save_marks = under.extension == ".asm" ? "Assembler Save Bookmarks And Breakpoints"
                                                       : "Compiler Save Bookmarks And Breakpoints";
    settings_.store().save_setting_num(save_marks, 0);
    if (!quick_row()) return;  // those windows follow their switch, read when they open
    under.save->trigger();
    QCOMPARE(read_file(lib), marked);

    // And by Yes to the question as the file's tab closes.
    under.editor->goto_line(4);
    under.editor->insert_text("nop\r\n");
    script_->answer({"yes"});
    right_press_tab(*qobject_cast<QuickEditor*>(form_.data()), 1);
    QVERIFY(script_->done());
    QCOMPARE(read_file(lib), QByteArray("; lib\r\nnop\r\nld a,2\r\nnop\r\nret\r\n"
                                        "'quillmoor_bookmarks_and_breakpoints_info:bookmarks=2;breakpoints=3"));
  }

  // An outside editor ends the marks line with a line end, or adds a blank line or two: the next
  // save left a line end out, and the file then ended at the marks; a blank line made the marks
  // line source, shown without its marks. What follows the marks line is written back as it was.
  void a_save_writes_back_the_line_ends_after_the_marks_line_data() { add_editor_rows(); }
  void a_save_writes_back_the_line_ends_after_the_marks_line() {
    const EditorUnderTest under = open_editor();
    const QString marks = "'quillmoor_bookmarks_and_breakpoints_info:bookmarks=2;breakpoints=3";
    const struct {
      QString name, end, after;
    } files[] = {{"crlf", "\r\n", "\r\n"},
                 {"lf", "\n", "\n"},
                 {"cr", "\r", "\r"},
                 {"crlf_blank", "\r\n", "\r\n\r\n"},
                 {"lf_blanks", "\n", "\n\n\n"},
                 {"mixed_blanks", "\r\n", "\n\r\n\r"}};
    for (const auto& [name, end, after] : files) {
      const QByteArray marked = QString("; lib" + end + "nop" + end + "ret" + end + marks + after).toUtf8();
      const QString lib = path(name + under.extension);
      write_file(lib, marked);
      under.open(lib);
      QCOMPARE(under.editor->text(), QString("; lib\r\nnop\r\nret"));
      QCOMPARE(bookmarks(under), std::vector<int>{2});
      QCOMPARE(breakpoints(under), std::vector<int>{3});
      under.save->trigger();
      QCOMPARE(read_file(lib), marked);
    }
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::EverySourceEditorTest)
#include "every_source_editor_test.moc"
