// A close pressed while a command lets no events run (a source saved as or opened, a list of
// variables loaded, Replace All) waits until the command shows the box that ends it. The box
// blocks every window, and the window system refuses the close of a blocked window: after OK on
// the box the windows stayed open, the program running. The close now comes in before the box
// and is carried out once the box is answered, be it the close of the command's window or of
// the main window.
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "asmwindows/assembler_window.h"
#include "asmwindows/find_panel.h"
#include "debugging/watch_window.h"
#include "foundation/ansi_file_notice.h"
#include "foundation/editor/editor_control.h"
#include "foundation/windows/tests/window_system_events.h"
#include "main_window_fixture.h"
#include "mainwindow/main_window.h"

namespace corvanta {

enum class LongCommand { save_as, open_windows_1252, load_damaged_variables, replace_all };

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

  // The window the command runs in, ready for it, and the command, with the box it ends in.
  QWidget* prepare(MainWindow& w, LongCommand command, std::function<void()>& run, QString& box) {
    if (command == LongCommand::load_damaged_variables) {
      item(w, "menuwatch")->trigger();
      WatchWindow* watch = w.debug_link().watch_window();
      show(watch);
      write("variables.txt", "prog.obj\r\na,6,100,2000000000\r\nb,1,200,0\r\n");
      const QString list = path("variables.txt");
      watch->set_file_chooser([list](QWidget*, const LogFileDialog&) { return list; });
      run = [watch] { watch->menuload->trigger(); };
      box = "The file " + list + " is damaged: 1 of its entries could not be used and were left out.";
      return watch;
    }
    AssemblerWindow* assembler = open_assembler(w);
    switch (command) {
      case LongCommand::save_as: {
        dialog_context().show_confirmations = "ON";
        assembler->QuillmoorSci1->set_text("ld a,1\r\n");
        const QString saved = path("saved.asm");
        QFile::remove(saved);  // no question about an earlier row's file
        assembler->choose_save_path = [saved](const QString&, const QString&) { return saved; };
        run = [assembler] { assembler->menusaveas->trigger(); };
        box = "File " + saved + " saved.";
        break;
      }
      case LongCommand::open_windows_1252: {
        write("western.asm", "; caf\xE9\r\n ld a,1\r\n");
        const QString western = path("western.asm");
        assembler->choose_open_path = [western](const QString&, const QString&) { return western; };
        run = [assembler] { assembler->menuopen->trigger(); };
        box = ansi_file_notice_text(western);
        break;
      }
      case LongCommand::replace_all: {
        assembler->QuillmoorSci1->set_text("ld a,1\r\nld b,2\r\n");
        assembler->menufind->trigger();
        assembler->findbox->findtext1->setText("ld");
        assembler->findbox->findtext2->setText("ldx");
        run = [assembler] { assembler->findbox->findcmd3->click(); };
        box = "2 words replaced.";
        break;
      }
      case LongCommand::load_damaged_variables: break;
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
    std::function<void()> run;
    QString box;
    // The command's window is deleted as it closes, with the main window's close too.
    const QPointer<QWidget> window = prepare(w, LongCommand(command), run, box);
    QVERIFY(run);
    const QPointer<QWidget> closed = main_window ? &w : window;
    // The replaced source is asked about as the window closes.
    expect_dialogs({"ok", "no"});
    // From an event handler, as a menu item runs it; the close waits in the queue meanwhile.
    QTimer::singleShot(0, window, [&] {
      queue_window_manager_close(closed);
      run();
    });
    QTRY_VERIFY(!shown_->isEmpty());
    QCOMPARE(shown_->first(), box);
    QTRY_VERIFY(!closed || !closed->isVisible());
    if (main_window) QTRY_VERIFY(!window || !window->isVisible());
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::CloseDuringLongCommandTest)
#include "close_during_long_command_test.moc"
