// A key or click pressed while a command works waits in the queue until the command lets the
// events in again. Taken then, the command's own keys or button pressed again during its freeze
// ran it a second time: Comment/Uncomment twice left the source as it was, Find Next went past
// the match it had found. The end of every command now drops what was pressed meanwhile, whether
// or not it shows a box; what is pressed while no command runs is taken, however long it waited.
#include <Qsci/qsciscintilla.h>

#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

#include "asmwindows/assembler_window.h"
#include "asmwindows/find_panel.h"
#include "asmwindows/quick_assembler_editor.h"
#include "basicwindows/basic_compiler_window.h"
#include "basicwindows/quick_basic_editor.h"
#include "foundation/editor/editor_control.h"
#include "foundation/windows/tests/window_system_events.h"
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

}  // namespace

class PressesDuringCommandTest : public QObject, public MainWindowFixture, public ProgramFolder {
  Q_OBJECT
 public:
  PressesDuringCommandTest() : ProgramFolder(settings_.path(QStringLiteral("files"))) {}

 private:
  // A row's command in its window: where the keys go, how one press of it is queued, what one
  // run leaves where two leave something else, and what counts its runs.
  struct Target {
    QWidget* focus = nullptr;
    std::function<void()> press;
    std::function<bool()> ran_once = [] { return true; };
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
    // Commented once, not back as it began.
    target.ran_once = [editor, before = editor->text()] { return editor->text() != before; };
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
        expect_dialogs({"ok", "ok"});  // its count, after each run
        target.ran_once = [editor] { return editor->text() == "nop\r\nldx a,1\r\nldx b,2\r\n"; };
        break;
      case Command::replace:
        target.ran_once = [editor] { return editor->text() == "nop\r\nldx a,1\r\nld b,2\r\n"; };
        break;
      default:
        count(target, panel->findtext1, &QLineEdit::returnPressed);
        keys_to = panel->findtext1;
        // The first "ld" found, on the second line; the Return of the second Find Next no new
        // line in the source.
        target.ran_once = [editor] {
          return editor->current_line() == 2 && editor->text() == "nop\r\nld a,1\r\nld b,2\r\n";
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
    window->QuillmoorSci1->set_text("ld a,1\r\nld b,2\r\n");
    QuickAssemblerEditor* quick = nullptr;
    if (command == Command::quick_assembler_comment || command == Command::quick_format_code) {
      quick = window->quick_editor(true);
      quick->QuillmoorSci1->set_text("ld a,1\r\nld b,2\r\n");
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

 private slots:
  void init() {
    reset_settings();
    dialog_context() = DialogContext{};
    store().save_setting(QStringLiteral("Last Path"), folder());
  }

  void aCommandPressedAgainWhileItWorksRunsOnce_data() {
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

  void aCommandPressedAgainWhileItWorksRunsOnce() {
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
    QCOMPARE(target.runs(), 1);
    QVERIFY(target.ran_once());
    // The program keeps up again: a press now runs the command.
    bring_up(target.focus);
    target.press();
    QVERIFY(let_in_what_waits());
    QCOMPARE(target.runs(), 2);
  }

  void whatIsTypedWhileNoCommandRunsIsTaken_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("source");
    // a-z: a letter typed; ^A: the editor's own Ctrl+A; M: Alt+E M, Comment/Uncomment.
    QTest::newRow("typing") << "ab"
                            << "abld a,1\r\nld b,2\r\n";
    QTest::newRow("Ctrl+A, then Alt+E M") << "^AM"
                                          << ";ld a,1\r\n;ld b,2\r\n";
    QTest::newRow("typed before a command, and while it works") << "xMy"
                                                                << ";xld a,1\r\nld b,2\r\n";
  }

  // Keys that wait while the editor works on its own (a large selection copied on Ctrl+A) or
  // while no command has begun are taken; those pressed once a command is under way are not.
  void whatIsTypedWhileNoCommandRunsIsTaken() {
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
};

}  // namespace corvanta

QTEST_MAIN(corvanta::PressesDuringCommandTest)
#include "presses_during_command_test.moc"
