// A close pressed while a command lets no events run (a source saved as or opened, a list of
// variables loaded, Replace All, the save that Open starts) waits until the command shows the box
// or the dialog it goes on with. The box blocks every window, and the window system refuses the
// close of a blocked window: after OK on the box, or Cancel in the dialog, the windows stayed
// open, the program running. The close now comes in before any box or dialog and is carried out
// once it is answered, be it the close of the command's window or of the main window.
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "asmwindows/assembler_window.h"
#include "asmwindows/find_panel.h"
#include "asmwindows/quick_assembler_editor.h"
#include "basicwindows/basic_compiler_window.h"
#include "debugging/watch_window.h"
#include "foundation/ansi_file_notice.h"
#include "foundation/editor/editor_control.h"
#include "foundation/windows/tests/window_system_events.h"
#include "main_window_fixture.h"
#include "mainwindow/main_window.h"
#include "services/print_context.h"

namespace corvanta {

enum class LongCommand {
  save_as,
  open_windows_1252,
  load_damaged_variables,
  replace_all,
  assembler_open_after_save,
  basic_open_after_save,
  quick_editor_save_as,
  print_source,
};

class CloseDuringLongCommandTest : public QObject, public MainWindowFixture {
  Q_OBJECT

  QString path(const QString& name) { return settings_.path(name); }

  void write(const QString& name, const QByteArray& content) {
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  static void show(QWidget* window) {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
  }

  AssemblerWindow* open_assembler(MainWindow& w) {
    item(w, "menuassembler")->trigger();
    AssemblerWindow* window = w.assembler_link().assembler_window();
    show(window);
    return window;
  }

  // A source window showing `name`, modified since it was opened; Open goes on to the real
  // dialog, which the close reaches as it came while the save before it held the events.
  template <typename Window>
  void open_modified(Window* window, const QString& name, const std::function<void()>& queue_close) {
    write(name, "ld a,1\r\n");
    const auto dialog = window->choose_open_path;
    window->choose_open_path = [file = path(name)](const QString&, const QString&) { return file; };
    window->menuopen->trigger();
    window->QuillmoorSci1->set_text("ld a,2\r\n");
    window->choose_open_path = [dialog, queue_close](const QString& title, const QString& folder) {
      queue_close();
      return dialog(title, folder);
    };
  }

  // The window the command runs in, ready for it, and the command, with the box or dialog it
  // ends in and the answers it takes. `queue_close` is called as the close comes: before the
  // command, unless the row calls it where the command holds the events.
  QWidget* prepare(MainWindow& w, LongCommand command, const std::function<void()>& queue_close,
                   std::function<void()>& run, QString& box, QStringList& answers) {
    answers = {"ok", "no"};  // the box, then the replaced source as the window closes
    const auto queued_first = [&run, queue_close](std::function<void()> command) {
      run = [queue_close, command] {
        queue_close();
        command();
      };
    };
    if (command == LongCommand::load_damaged_variables) {
      item(w, "menuwatch")->trigger();
      WatchWindow* watch = w.debug_link().watch_window();
      show(watch);
      write("variables.txt", "prog.obj\r\na,6,100,2000000000\r\nb,1,200,0\r\n");
      const QString list = path("variables.txt");
      watch->set_file_chooser([list](QWidget*, const LogFileDialog&) { return list; });
      queued_first([watch] { watch->menuload->trigger(); });
      box = "The file " + list + " is damaged: 1 of its entries could not be used and were left out.";
      return watch;
    }
    if (command == LongCommand::basic_open_after_save) {
      w.basic_link().open_basic_window();
      BasicCompilerWindow* basic = w.basic_link().basic_window();
      show(basic);
      open_modified(basic, "prog.bas", queue_close);
      run = [basic] { basic->menuopen->trigger(); };
      box = "Open BASIC Source File";
      answers = {"yes", "cancel"};
      return basic;
    }
    AssemblerWindow* assembler = open_assembler(w);
    switch (command) {
      case LongCommand::save_as: {
        dialog_context().show_confirmations = "ON";
        assembler->QuillmoorSci1->set_text("ld a,1\r\n");
        const QString saved = path("saved.asm");
        QFile::remove(saved);  // no question about an earlier row's file
        assembler->choose_save_path = [saved](const QString&, const QString&) { return saved; };
        queued_first([assembler] { assembler->menusaveas->trigger(); });
        box = "File " + saved + " saved.";
        break;
      }
      case LongCommand::open_windows_1252: {
        write("western.asm", "; caf\xE9\r\n ld a,1\r\n");
        const QString western = path("western.asm");
        assembler->choose_open_path = [western](const QString&, const QString&) { return western; };
        queued_first([assembler] { assembler->menuopen->trigger(); });
        box = ansi_file_notice_text(western);
        break;
      }
      case LongCommand::replace_all: {
        assembler->QuillmoorSci1->set_text("ld a,1\r\nld b,2\r\n");
        assembler->menufind->trigger();
        assembler->findbox->findtext1->setText("ld");
        assembler->findbox->findtext2->setText("ldx");
        queued_first([assembler] { assembler->findbox->findcmd3->click(); });
        box = "2 words replaced.";
        break;
      }
      case LongCommand::assembler_open_after_save:
        open_modified(assembler, "prog.asm", queue_close);
        run = [assembler] { assembler->menuopen->trigger(); };
        box = "Open Assembler Source File";
        answers = {"yes", "cancel"};
        break;
      case LongCommand::quick_editor_save_as: {
        QuickAssemblerEditor* quick = assembler->quick_editor(true);
        show(quick);
        quick->QuillmoorSci1->set_text("ld a,1\r\n");
        queued_first([quick] { quick->menusaveas->trigger(); });
        box = "Save Assembler Source As";
        answers = {"cancel", "no", "no"};  // the untitled text asked about as the editors close
        return quick;
      }
      case LongCommand::print_source:
        open_modified(assembler, "prog.asm", [] {});
        assembler->menusave->trigger();
        print_context().show_print_dialog = nullptr;
        queued_first([assembler] { assembler->menuprint->trigger(); });
        box = "Print";
        answers = {"cancel"};
        break;
      case LongCommand::load_damaged_variables:
      case LongCommand::basic_open_after_save: break;
    }
    return assembler;
  }

 private slots:
  void init() {
    reset_settings();
    dialog_context() = DialogContext{};
  }

  void the_close_is_carried_out_after_the_box_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("main_window");
    const std::pair<LongCommand, const char*> commands[] = {
        {LongCommand::save_as, "Save As"},
        {LongCommand::open_windows_1252, "Open of a Windows-1252 source"},
        {LongCommand::load_damaged_variables, "Load Variables From File of a damaged list"},
        {LongCommand::replace_all, "Replace All"},
        {LongCommand::assembler_open_after_save, "Assembler Open after the save it asks for"},
        {LongCommand::basic_open_after_save, "BASIC Open after the save it asks for"},
        {LongCommand::quick_editor_save_as, "Quick Assembler Editor Save As"},
        {LongCommand::print_source, "Print Source"},
    };
    for (const auto& [command, name] : commands) {
      QTest::addRow("%s, its window closed", name) << int(command) << false;
      QTest::addRow("%s, the main window closed", name) << int(command) << true;
    }
  }

  void the_close_is_carried_out_after_the_box() {
    QFETCH(int, command);
    QFETCH(bool, main_window);
    MainWindow w;
    show(&w);
    QPointer<QWidget> closed;
    std::function<void()> run;
    QString box;
    QStringList answers;
    // The command's window is deleted as it closes, with the main window's close too.
    const QPointer<QWidget> window = prepare(
        w, LongCommand(command), [&closed] { queue_window_manager_close(closed); }, run, box, answers);
    QVERIFY(run);
    closed = main_window ? &w : window;
    expect_dialogs(answers);
    // From an event handler, as a menu item runs it; the close waits in the queue meanwhile.
    QTimer::singleShot(0, window, run);
    QTRY_VERIFY(shown_->contains(box));
    QTRY_VERIFY(!closed || !closed->isVisible());
    if (main_window) QTRY_VERIFY(!window || !window->isVisible());
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::CloseDuringLongCommandTest)
#include "close_during_long_command_test.moc"
