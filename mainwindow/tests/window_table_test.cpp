// Every window that registers itself is a row of the window table, with the places in the orders
// that its controls and interfaces call for: a new window left out of the table, or out of an
// order it belongs to, fails here. Each window of the table is opened as the user opens it.
#include <QCheckBox>
#include <QTest>

#include "asmwindows/assembler_window.h"
#include "asmwindows/quick_assembler_editor.h"
#include "basicwindows/basic_compiler_window.h"
#include "basicwindows/quick_basic_editor.h"
#include "foundation/windows/scaling.h"
#include "foundation/windows/scaling_math.h"
#include "foundation/windows/window_calls.h"
#include "loop_program_window.h"
#include "services/text_viewer.h"
#include "tool_window_menus.h"

namespace corvanta {

class WindowTableTest : public QObject, public LoopProgramWindow {
  Q_OBJECT

 private:
  // Every window the program registers: the Tools and Help items, the viewer of the simulation
  // log file, the quick editors from the editor windows and the viewer of the compiler's warnings.
  void open_every_window(MainWindow& main_window) {
    for (const char* name : tool_window_items) item(main_window, name)->trigger();
    main_window.debug_link().open_window(ToolWindow::viewer);
    auto* assembler = qobject_cast<AssemblerWindow*>(window_registry().window(ToolWindow::assembler));
    auto* basic = qobject_cast<BasicCompilerWindow*>(window_registry().window(ToolWindow::basic_compiler));
    QVERIFY(assembler && basic);
    assembler->quick_editor(true)->show();
    basic->quick_basic_editor(true)->show();
    auto* warnings = new TextViewer(store());
    warnings->setAttribute(Qt::WA_DeleteOnClose);
    warnings->show();
    QCoreApplication::processEvents();
  }

  // Resize Windows stores "Scale 2" and reloads each window of its group: the reload is what
  // scales the window, as its load reads the factor. Put back as the dialog does afterwards.
  bool reload_follows_scale_2(QWidget& window) {
    auto* reloaded = dynamic_cast<ReloadedWindow*>(&window);
    if (!reloaded) return false;
    const QSize before = window.size();
    store().save_setting_num("Scale 2", 150);
    reloaded->Form_Load();
    const QSize scaled = window.size();
    store().save_setting_num("Scale 2", 100);
    apply_scaling(&window, 1.0f, caption_window);
    reloaded->Form_Load();
    return scaled != before;
  }

 private slots:
  void initTestCase() {
    open_main_window();
    open_every_window(*main_window_);
  }
  void cleanupTestCase() {
    unload_all_windows();
    close_main_window();
  }

  void everyRegisteredWindowIsARowOfTheTable() {
    const WindowRegistry& registry = window_registry();
    for (std::size_t n = 0; n < registry.window_open.size(); ++n) {
      const auto window = static_cast<ToolWindow>(n);
      if (registry.is_open(window))
        QVERIFY2(window_row(window), qPrintable(QStringLiteral("window %1 is not in window_table").arg(n)));
    }
  }

  void everyRowTakesThePlacesItsWindowCallsFor_data() {
    QTest::addColumn<int>("row");
    for (std::size_t row = 0; row < window_table.size(); ++row)
      QTest::newRow(window_table[row].stored_name) << static_cast<int>(row);
  }
  void everyRowTakesThePlacesItsWindowCallsFor() {
    QFETCH(int, row);
    const WindowRow& entry = window_table[static_cast<std::size_t>(row)];
    QWidget* window =
        entry.window == ToolWindow::main_window ? main_window_.get() : window_registry().window(entry.window);
    QVERIFY2(window, "the window did not open, or did not register under its number");
    QCOMPARE(window->objectName(), QString::fromLatin1(entry.stored_name));
    // The theme change reaches every window.
    QVERIFY(dynamic_cast<ThemedWindow*>(window));
    if (entry.window == ToolWindow::main_window) return;
    QVERIFY(entry.standard.has_value());
    // A box left out of the on-top order would not be put back on top (the editor windows keep
    // their place in it without showing the box).
    if (window->findChild<QCheckBox*>(QStringLiteral("Check1"))) QVERIFY(entry.on_top.has_value());
    QCOMPARE(entry.editor_setup.has_value(), dynamic_cast<EditorSettingsWindow*>(window) != nullptr);
    if (entry.rescaled) QVERIFY2(reload_follows_scale_2(*window), "reloaded, the window does not follow \"Scale 2\"");
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::WindowTableTest)
#include "window_table_test.moc"
