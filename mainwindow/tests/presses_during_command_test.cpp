// A key or click pressed while a command works waits in the queue until the command lets the
// events in again, and is taken then, in the order it was made. The end of every command once
// dropped what was pressed meanwhile: typing on after Ctrl+S, F3 or Format Code lost the letters,
// a Step pressed while a Step worked ran nothing, and what was typed into the search field Ctrl+F
// opens went nowhere. A command pressed again while it works runs again once it is done; the
// letters typed during a command that ends in a box reach the editor once the box is answered.
// Steps pressed while a Step holds the events queue up, at most four with the one that works.
#include <Qsci/qsciscintilla.h>

#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <memory>
#include <vector>

#include "asmwindows/assembler_window.h"
#include "asmwindows/find_panel.h"
#include "asmwindows/quick_assembler_editor.h"
#include "basicwindows/basic_compiler_window.h"
#include "basicwindows/quick_basic_editor.h"
#include "foundation/editor/editor_control.h"
#include "foundation/windows/tests/window_system_events.h"
#include "foundation/windows/work_under_way.h"
#include "main_window_fixture.h"
#include "mainwindow/main_window.h"
#include "program_folder.h"

namespace corvanta {

enum class Command {
  assembler_comment,
  basic_comment,
  quick_assembler_comment,
  quick_basic_comment,
  format_code,
  quick_format_code,
  auto_format_text,
  quick_auto_format_text,
  replace_all,
  find_next,
  replace,
  reload_program,
};

// How the user asks for the command: its keys, or a click (on its button, or on its menu's title
// followed by the item's letter).
enum class Press { keys, click };

// The commands a user types on after, in the assembler window and the BASIC Compiler window.
enum class TypedAfter { save, find_next, comment, format_code, replace_all };

namespace {

// The keys go to `focus` in its window. Once a menu has closed, the offscreen platform leaves the
// window active in the menu's name only, and its shortcuts do not answer: it is activated anew.
void bring_up(QWidget* focus) {
  QWidget* window = focus->window();
  window->show();
  window->activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), window);
  focus->setFocus();
}

// Calls `begins` once, as the first press of `key` comes in to any window: the command that key
// runs has not begun yet, and what `begins` queues waits until it is done.
class KeyComing : public QObject {
 public:
  KeyComing(Qt::Key key, std::function<void()> begins) : key_(key), begins_(std::move(begins)) {
    qApp->installEventFilter(this);
  }
  ~KeyComing() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key_ && begins_)
      std::exchange(begins_, nullptr)();
    return false;
  }

 private:
  Qt::Key key_;
  std::function<void()> begins_;
};

}  // namespace

class PressesDuringCommandTest : public QObject, public MainWindowFixture, public ProgramFolder {
  Q_OBJECT
 public:
  PressesDuringCommandTest() : ProgramFolder(settings_.path(QStringLiteral("files"))) {}

 private:
  // A row's command in its window: where the keys go, how one press of it is queued, what two
  // runs one after the other leave, and what counts its runs.
  struct Target {
    QWidget* focus = nullptr;
    std::function<void()> press;
    std::function<bool()> ran_twice = [] { return true; };
    std::vector<std::unique_ptr<QSignalSpy>> spies;  // a run shows on one of them
    int runs() const {
      int sum = 0;
      for (const auto& spy : spies) sum += static_cast<int>(spy->count());
      return sum;
    }
  };

  template <typename Signal>
  static void count(Target& target, const typename QtPrivate::FunctionPointer<Signal>::Object* sender, Signal signal) {
    target.spies.push_back(std::make_unique<QSignalSpy>(sender, signal));
  }

  // Alt+E and the item's letter, or a click on the Edit menu's title and the letter, over the
  // whole source selected.
  template <typename Window>
  static void menu_command(Target& target, Window* window, QMenu* edit, QAction* action, Qt::Key letter, Press how) {
    target.focus = window->QuillmoorSci1;
    EditorControl* editor = window->QuillmoorSci1;
    editor->scintilla()->selectAll();
    // Commented, then uncommented: the second run found the first one's result.
    target.ran_twice = [editor, before = editor->text()] { return editor->text() == before; };
    count(target, action, &QAction::triggered);
    QMenuBar* bar = window->menuBar();
    target.press = [how, window, bar, edit, letter] {
      if (how == Press::keys) queue_key(window, Qt::Key_E, Qt::AltModifier);
      else queue_click(bar, bar->actionGeometry(edit->menuAction()).center());
      queue_key(window, letter);
    };
  }

  // A command on a key of its own.
  template <typename Window>
  static void key_command(Target& target, Window* window, QAction* action) {
    target.focus = window->QuillmoorSci1;
    count(target, action, &QAction::triggered);
    const QKeyCombination keys = action->shortcut()[0];
    target.press = [window, keys] { queue_key(window, keys.key(), keys.keyboardModifiers()); };
  }

  // A button of the find panel over "nop", "ld a,1", "ld b,2", the caret at the start; its key
  // is Space on the button, or Return in the entry it answers for.
  void find_panel_command(Target& target, AssemblerWindow* window, Command command, Press how) {
    window->menufind->trigger();
    FindPanel* panel = window->findbox;
    panel->findtext1->setText("ld");
    panel->findtext2->setText("ldx");
    EditorControl* editor = window->QuillmoorSci1;
    editor->set_text("nop\r\nld a,1\r\nld b,2\r\n");
    editor->goto_line(1);
    QPushButton* button = command == Command::replace_all ? panel->findcmd3
                          : command == Command::replace   ? panel->findcmd2
                                                          : panel->findcmd1;
    count(target, button, &QPushButton::clicked);
    QWidget* keys_to = button;
    switch (command) {
      case Command::replace_all:
        expect_dialogs({"ok", "ok", "ok"});  // its count, after each run
        target.ran_twice = [this, editor] {
          // Two boxes: the second run came once the first one's box was answered, not under it.
          return editor->text() == "nop\r\nldxx a,1\r\nldxx b,2\r\n" && shown_->size() == 2;
        };
        break;
      case Command::replace:
        target.ran_twice = [editor] { return editor->text() == "nop\r\nldx a,1\r\nldx b,2\r\n"; };
        break;
      default:
        count(target, panel->findtext1, &QLineEdit::returnPressed);
        keys_to = panel->findtext1;
        // The second "ld" found, on the third line; the Returns no new line in the source.
        target.ran_twice = [editor] {
          return editor->current_line() == 3 && editor->text() == "nop\r\nld a,1\r\nld b,2\r\n";
        };
        break;
    }
    target.focus = keys_to;
    target.press = [how, keys_to, button] {
      if (how == Press::click) queue_click(button);
      else queue_key(keys_to, keys_to == button ? Qt::Key_Space : Qt::Key_Return);
    };
  }

  void prepare(MainWindow& w, Command command, Press how, Target& target) {
    // The commands end without a box: a notice goes to the popup.
    dialog_context().show_confirmations = QStringLiteral("OFF");
    if (command == Command::reload_program) {
      const QString program = write(QStringLiteral("prog.obj"), QByteArray("\x3E\x05\x76", 3));
      w.load_program_file(QStringLiteral("prog.obj"));
      QCOMPARE(w.program_label().path(), program);
      // Reload then only says the file is gone: a load lets other events than the window
      // system's input run, and the queued events here are not the window system's.
      QVERIFY(QFile::remove(program));
      target.focus = &w;
      count(target, w.menus().menureload, &QAction::triggered);
      count(target, &w.program_label(), &ProgramLabel::reload_clicked);
      QLabel* label = w.program_label().qprogram;
      target.press = [how, &w, label] {
        if (how == Press::keys) queue_key(&w, Qt::Key_F5);
        else queue_click(label);
      };
      return;
    }
    const bool basic = command == Command::basic_comment || command == Command::quick_basic_comment ||
                       command == Command::auto_format_text || command == Command::quick_auto_format_text;
    if (basic) {
      w.basic_link().open_basic_window();
      BasicCompilerWindow* window = w.basic_link().basic_window();
      window->QuillmoorSci1->set_text("print 1\r\n");
      QuickBasicEditor* quick = nullptr;
      if (command == Command::quick_basic_comment || command == Command::quick_auto_format_text) {
        quick = window->quick_basic_editor(true);
        quick->QuillmoorSci1->set_text("print 1\r\n");
      }
      switch (command) {
        case Command::basic_comment:
          return menu_command(target, window, window->menu2, window->menucomment, Qt::Key_M, how);
        case Command::quick_basic_comment:
          return menu_command(target, quick, quick->menu2, quick->menucomment, Qt::Key_M, how);
        case Command::auto_format_text: return key_command(target, window, window->menuautoformat);
        default: return key_command(target, quick, quick->menuautoformat);
      }
    }
    w.assembler_link().open_assembler_window();
    AssemblerWindow* window = w.assembler_link().assembler_window();
    // One line: the caret ends up at the end of the last line toggled, and a second Alt+E M
    // toggles that line back.
    window->QuillmoorSci1->set_text("ld a,1\r\n");
    QuickAssemblerEditor* quick = nullptr;
    if (command == Command::quick_assembler_comment || command == Command::quick_format_code) {
      quick = window->quick_editor(true);
      quick->QuillmoorSci1->set_text("ld a,1\r\n");
    }
    switch (command) {
      case Command::assembler_comment:
        return menu_command(target, window, window->menu2, window->menucomment, Qt::Key_M, how);
      case Command::quick_assembler_comment:
        return menu_command(target, quick, quick->menu2, quick->menucomment, Qt::Key_M, how);
      case Command::format_code: return key_command(target, window, window->menuformat);
      case Command::quick_format_code: return key_command(target, quick, quick->menuformat);
      default: return find_panel_command(target, window, command, how);
    }
  }

  // A source window of either kind with the file `name` holding `text` open in it, the caret at
  // its end, and the keys in its editor.
  template <typename Window>
  void open_source(Window* window, const QString& name, const QByteArray& text) {
    const QString path = write(name, text);
    window->choose_open_path = [path](const QString&, const QString&) { return path; };
    window->menuopen->trigger();
    QCOMPARE(window->QuillmoorSci1->text(), QString::fromLatin1(text));
    window->QuillmoorSci1->scintilla()->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    bring_up(window->QuillmoorSci1);
  }

  static QAction* format_item(AssemblerWindow* window) { return window->menuformat; }
  static QAction* format_item(BasicCompilerWindow* window) { return window->menuautoformat; }

  // Types on in `window` during `command` and right after it at `pace`; `saved` is what the file
  // holds once saved again.
  template <typename Window>
  void typed_on_after(Window* window, const QString& name, TypedAfter command, std::chrono::milliseconds pace,
                      QString& saved) {
    Typist typist(window, pace);
    const QString during = QStringLiteral("abcd");
    const QString after = QStringLiteral("efgh");
    // The letters typed during the command wait while it works.
    const auto type_during = [&typist, &during] {
      typist.type(during);
      typist.finish();
    };
    std::unique_ptr<KeyComing> coming;
    QMetaObject::Connection ends;
    bool ended = false;
    const auto type_after_end = [&typist, &after, &ended] {
      ended = true;
      typist.type(after);
    };
    switch (command) {
      case TypedAfter::save:
        coming = std::make_unique<KeyComing>(Qt::Key_S, type_during);
        ends = connect(window->menusave, &QAction::triggered, this, type_after_end);
        queue_key(window, Qt::Key_S, Qt::ControlModifier);
        break;
      case TypedAfter::find_next:
        coming = std::make_unique<KeyComing>(Qt::Key_F3, type_during);
        ends = connect(window->menufindnext, &QAction::triggered, this, type_after_end);
        queue_key(window, Qt::Key_F3);
        break;
      case TypedAfter::format_code:
        coming = std::make_unique<KeyComing>(Qt::Key_F12, type_during);
        ends = connect(format_item(window), &QAction::triggered, this, type_after_end);
        queue_key(window, Qt::Key_F12);
        break;
      case TypedAfter::comment:
        coming = std::make_unique<KeyComing>(Qt::Key_M, type_during);
        ends = connect(window->menucomment, &QAction::triggered, this, type_after_end);
        queue_key(window, Qt::Key_E, Qt::AltModifier);
        queue_key(window, Qt::Key_M);
        break;
      case TypedAfter::replace_all: {
        // Alt+A, its button's key, leaves the keys in the editor; the button clicks itself a
        // moment later, and the replace then begins.
        QPushButton* button = window->findbox->findcmd3;
        connect(button, &QPushButton::released, this, type_during, Qt::SingleShotConnection);
        ends = connect(button, &QPushButton::clicked, this, type_after_end);
        expect_dialogs({"ok"});
        queue_key(window, Qt::Key_A, Qt::AltModifier);
        break;
      }
    }
    // Every letter typed and taken in.
    QTRY_VERIFY_WITH_TIMEOUT(ended, 60'000);
    typist.finish();
    disconnect(ends);
    QVERIFY(let_in_what_waits());
    window->menusave->trigger();
    saved = QString::fromLatin1(read(name));
  }

 private slots:
  void init() {
    reset_settings();
    dialog_context() = DialogContext{};
    store().save_setting(QStringLiteral("Last Path"), folder());
  }

  void aCommandPressedAgainWhileItWorksRunsAgainOnceItIsDone_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("how");
    struct Row {
      Command command;
      const char* name;
      bool clicked;  // whether a click runs it too
    };
    const Row rows[] = {
        {Command::assembler_comment, "assembler window Comment/Uncomment", true},
        {Command::basic_comment, "BASIC Compiler Comment/Uncomment", true},
        {Command::quick_assembler_comment, "Quick Assembler Editor Comment/Uncomment", true},
        {Command::quick_basic_comment, "Quick Basic Editor Comment/Uncomment", true},
        {Command::format_code, "assembler window Format Code", false},
        {Command::quick_format_code, "Quick Assembler Editor Format Code", false},
        {Command::auto_format_text, "BASIC Compiler Auto Format Text", false},
        {Command::quick_auto_format_text, "Quick Basic Editor Auto Format Text", false},
        {Command::replace_all, "Replace All", true},
        {Command::find_next, "Find Next", true},
        {Command::replace, "Replace", true},
        {Command::reload_program, "main window Reload", true},
    };
    for (const Row& row : rows) {
      if (row.command != Command::replace) QTest::addRow("%s, keys", row.name) << int(row.command) << int(Press::keys);
      if (row.clicked) QTest::addRow("%s, click", row.name) << int(row.command) << int(Press::click);
    }
  }

  void aCommandPressedAgainWhileItWorksRunsAgainOnceItIsDone() {
    QFETCH(int, command);
    QFETCH(int, how);
    MainWindow w;
    w.show();
    Target target;
    prepare(w, Command(command), Press(how), target);
    if (QTest::currentTestFailed()) return;
    bring_up(target.focus);
    // The press that runs the command, and the same press again while the command works: both
    // wait in the queue as the command holds the events.
    target.press();
    target.press();
    QVERIFY(let_in_what_waits());
    QTRY_COMPARE(target.runs(), 2);
    QVERIFY(target.ran_twice());
    // A press now runs the command once more.
    bring_up(target.focus);
    target.press();
    QVERIFY(let_in_what_waits());
    QTRY_COMPARE(target.runs(), 3);
  }

  void lettersTypedDuringACommandAndRightAfterItAllReachTheFile_data() {
    QTest::addColumn<bool>("basic");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("pace");
    const std::pair<TypedAfter, const char*> commands[] = {
        {TypedAfter::save, "Save"},
        {TypedAfter::find_next, "Find Next"},
        {TypedAfter::comment, "Comment/Uncomment"},
        {TypedAfter::format_code, "Format Code"},
        {TypedAfter::replace_all, "Replace All"},
    };
    for (const bool basic : {false, true})
      for (const auto& [command, name] : commands)
        for (const int pace : {5, 30})
          QTest::addRow("%s window, %s, %d ms a key", basic ? "BASIC Compiler" : "assembler", name, pace)
              << basic << int(command) << pace;
  }

  // Ctrl+S, F3, Alt+E M, F12 or Alt+A, and letters typed as the command works and once it is
  // done: every letter reaches the file, in the order typed.
  void lettersTypedDuringACommandAndRightAfterItAllReachTheFile() {
    QFETCH(bool, basic);
    QFETCH(int, command);
    QFETCH(int, pace);
    dialog_context().show_confirmations = QStringLiteral("OFF");
    MainWindow w;
    w.show();
    // Two lines: F3 finds the first "nop" from the end, and Replace All changes both.
    const QByteArray source = basic ? "rem nop\r\nrem nop\r\n" : " nop\r\n nop\r\n";
    const QString name = basic ? QStringLiteral("typed.bas") : QStringLiteral("typed.asm");
    const auto find_nop = [](auto* window) {
      window->menufind->trigger();
      window->findbox->findtext1->setText("nop");
      window->findbox->findtext2->setText("xor a");
    };
    QString saved;
    if (basic) {
      w.basic_link().open_basic_window();
      BasicCompilerWindow* window = w.basic_link().basic_window();
      find_nop(window);
      open_source(window, name, source);
      typed_on_after(window, name, TypedAfter(command), std::chrono::milliseconds(pace), saved);
    } else {
      w.assembler_link().open_assembler_window();
      AssemblerWindow* window = w.assembler_link().assembler_window();
      find_nop(window);
      open_source(window, name, source);
      typed_on_after(window, name, TypedAfter(command), std::chrono::milliseconds(pace), saved);
    }
    if (QTest::currentTestFailed()) return;
    QVERIFY2(saved.contains(QStringLiteral("abcdefgh")), qPrintable(saved));
  }

  void whatIsTypedBeforeWhileAndAfterACommandIsTaken_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("source");
    // a-z: a letter typed; ^A: the editor's own Ctrl+A; M: Alt+E M, Comment/Uncomment.
    QTest::newRow("typing") << "ab"
                            << "abld a,1\r\nld b,2\r\n";
    QTest::newRow("Ctrl+A, then Alt+E M") << "^AM"
                                          << ";ld a,1\r\n;ld b,2\r\n";
    // Comment/Uncomment leaves the caret at the end of the line.
    QTest::newRow("typed before a command, and while it works") << "xMyz"
                                                                << ";xld a,1yz\r\nld b,2\r\n";
  }

  // Keys that wait while the editor works on its own (a large selection copied on Ctrl+A), while
  // no command has begun, or while a command works are all taken, in order.
  void whatIsTypedBeforeWhileAndAfterACommandIsTaken() {
    QFETCH(QString, typed);
    QFETCH(QString, source);
    MainWindow w;
    w.show();
    w.assembler_link().open_assembler_window();
    AssemblerWindow* window = w.assembler_link().assembler_window();
    EditorControl* editor = window->QuillmoorSci1;
    editor->set_text("ld a,1\r\nld b,2\r\n");
    editor->goto_line(1);
    bring_up(editor->scintilla());
    for (qsizetype i = 0; i < typed.size(); ++i) {
      if (typed[i] == u'^') {
        queue_key(window, Qt::Key(typed[++i].unicode()), Qt::ControlModifier);
      } else if (typed[i] == u'M') {
        queue_key(window, Qt::Key_E, Qt::AltModifier);
        queue_key(window, Qt::Key_M);
      } else {
        queue_key(window, Qt::Key(typed[i].toUpper().unicode()));
      }
    }
    QVERIFY(let_in_what_waits());
    QCOMPARE(editor->text(), source);
  }

  // Ctrl+F and two letters at once: the search field, given the word at the caret, takes them
  // after it.
  void lettersTypedAsCtrlFOpensTheSearchFieldGoIntoIt() {
    MainWindow w;
    w.show();
    w.assembler_link().open_assembler_window();
    AssemblerWindow* window = w.assembler_link().assembler_window();
    window->QuillmoorSci1->set_text("nop");
    window->QuillmoorSci1->goto_line(1);
    bring_up(window->QuillmoorSci1);
    queue_key(window, Qt::Key_F, Qt::ControlModifier);
    queue_key(window, Qt::Key_A);
    queue_key(window, Qt::Key_B);
    QVERIFY(let_in_what_waits());
    QCOMPARE(window->findbox->findtext1->text(), QStringLiteral("nopab"));
    QCOMPARE(window->QuillmoorSci1->text(), QStringLiteral("nop"));
  }

  void stepsPressedWhileAStepWorksQueueUpToFour_data() {
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("instructions");
    QTest::newRow("three presses") << 3 << 3;
    QTest::newRow("four presses") << 4 << 4;
    QTest::newRow("six presses") << 6 << 4;
  }

  // F2 pressed several times at once at Step By Step: the first Step holds the events while it
  // works, and the others wait for it, as the window system's stamps show. They run one after
  // another, as many as four with the first; the rest are dropped. A Step pressed once they are
  // done runs again.
  void stepsPressedWhileAStepWorksQueueUpToFour() {
    QFETCH(int, presses);
    QFETCH(int, instructions);
    MainWindow w;
    w.show();
    write(QStringLiteral("nops.obj"), QByteArray(16, '\0'));
    w.load_program_file(QStringLiteral("nops.obj"));
    w.run().start_run();
    bring_up(&w);
    // The window system's stamp of the row's presses, all made at once, later than any before.
    static quint64 stamp = 1'000'000;
    stamp += 100'000;
    for (int press = 0; press < presses; ++press) queue_key(&w, Qt::Key_F2, Qt::NoModifier, stamp);
    QVERIFY(let_in_what_waits());
    QCOMPARE(w.context().machine.instruction_count, instructions);
    // Made well after them.
    queue_key(&w, Qt::Key_F2, Qt::NoModifier, stamp + 50'000);
    QVERIFY(let_in_what_waits());
    QCOMPARE(w.context().machine.instruction_count, instructions + 1);
  }
};

}  // namespace corvanta

// With the program's application object, which knows when the input under way was made.
int main(int argc, char* argv[]) {
  corvanta::CountingApplication application(argc, argv);
  QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
  corvanta::PressesDuringCommandTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "presses_during_command_test.moc"
