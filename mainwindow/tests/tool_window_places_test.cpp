// Every tool window reopens where the user left it: opened, moved into the screen's bottom right
// corner (where a window wider than its own size would not fit), closed, opened again, and
// opened once more after a restart, it stands exactly where it was moved.
#include <QScreen>
#include <QTest>

#include "asmwindows/source_editor_window.h"
#include "foundation/windows/window_place.h"
#include "loop_program_window.h"
#include "mainwindow/tool_window_table.h"

namespace corvanta {

namespace {

// A window and how it is opened: a main window item, then for a quick editor the Quick Editor
// item of the window that item opened.
struct PlaceCase {
  const char* name;
  ToolWindow window;
  const char* item;
  bool quick_editor = false;
};

QList<PlaceCase> place_cases() {
  QList<PlaceCase> cases;
  for (const ToolWindowItem& entry : tool_window_table) cases.append({entry.item, entry.window, entry.item});
  cases.append({"help viewer", ToolWindow::help_viewer, "menuhelptopics"});
  cases.append({"quick assembler editor", ToolWindow::quick_assembler_editor, "menuassembler", true});
  cases.append({"quick basic editor", ToolWindow::quick_basic_editor, "menucompiler", true});
  return cases;
}

void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace

class ToolWindowPlacesTest : public QObject, public LoopProgramWindow {
  Q_OBJECT

  // A start over the settings as they are: the main window loads the loop program again.
  void start_main_window() {
    const QString program = write(QStringLiteral("loop.obj"), QByteArray("\x18\xFE", 2));
    main_window_ = std::make_unique<MainWindow>();
    window_registry().main_window = main_window_.get();
    main_window_->show();
    main_window_->set_file_chooser([program](QWidget*, const FileDialogRequest&) { return FileChoice{program, 1}; });
    expect_dialogs({"ok"});
    main_window_->menus().menuload->trigger();
    settle();
  }

  void restart_main_window() {
    unload_all_windows();
    settle();
    close_main_window();
    settle();
    start_main_window();
  }

  QWidget* open(const PlaceCase& entry) {
    item(*main_window_, entry.item)->trigger();
    settle();
    if (entry.quick_editor) {
      auto* owner = qobject_cast<SourceEditorWindow*>(window_registry().window(
          entry.window == ToolWindow::quick_basic_editor ? ToolWindow::basic_compiler : ToolWindow::assembler));
      if (!owner) return nullptr;
      owner->menuanothereditor->trigger();
      settle();
    }
    return window_registry().window(entry.window);
  }

  static void close_window(QWidget* window) {
    window->close();
    settle();
  }

 private slots:
  void init() {
    keep_windows_on_screen();
    open_main_window();
    main_window_->show();
    settle();
  }
  void cleanup() {
    unload_all_windows();
    settle();
    close_main_window();
    settle();
  }

  void everyWindowReopensWhereItWasMoved_data() {
    QTest::addColumn<int>("row");
    const QList<PlaceCase> cases = place_cases();
    for (qsizetype row = 0; row < cases.size(); ++row) QTest::newRow(cases[row].name) << static_cast<int>(row);
  }
  void everyWindowReopensWhereItWasMoved() {
    QFETCH(int, row);
    const PlaceCase entry = place_cases()[row];
    QWidget* window = open(entry);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // Into the bottom right corner, with room for the frame the window manager adds.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size = window->size();
    const QPoint moved_to = area.bottomRight() - QPoint(size.width() + 11, size.height() + 11);
    window->move(moved_to);
    QCOMPARE(window->pos(), moved_to);
    close_window(window);

    window = open(entry);
    QVERIFY(window);
    QCOMPARE(window->pos(), moved_to);
    QCOMPARE(window->size(), size);

    restart_main_window();
    window = open(entry);
    QVERIFY(window);
    QCOMPARE(window->pos(), moved_to);
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::ToolWindowPlacesTest)
#include "tool_window_places_test.moc"
