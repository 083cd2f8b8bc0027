// The main window opens the Disassembler, the IEEE 754 Conversion Tool and the Interactive
// Assembler Editor from its menu and for open_window, one window each; the Disassembler
// auto-loads the simulator's program and shares the main window's program folder.
#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "foundation/windows/tests/test_settings.h"
#include "foundation/windows/window_manager.h"
#include "mainwindow/main_window.h"

namespace corvanta {

// Each test builds its own MainWindow and reads the results back through codetools_link(). The
// settings store is the one member the tests share, so init empties it before each of them and no
// saved folder or dialog answer carries over.
class CodetoolsWindowsLinkTest : public QObject {
  Q_OBJECT
  TestSettings settings_;

 private slots:
  void init() {
    settings_.reset();
    dialog_context() = DialogContext{};
  }

  void menuItemsAndOpenWindowBringUpOneWindowEach() {
    MainWindow main_window;
    for (const char* name : {"menudisassembler", "menuieee754", "menuinteractive"}) {
      QAction* item = main_window.menuBar()->findChild<QAction*>(QString::fromLatin1(name));
      QVERIFY(item->isEnabled());
      item->trigger();
    }
    // QPointer turns null when its window is deleted, so a window closed and built anew by
    // open_window would fail the comparisons below even if it landed at the same address.
    QPointer<DisassemblerWindow> disassembler = main_window.codetools_link().disassembler();
    QPointer<Ieee754Tool> tool = main_window.codetools_link().ieee754_tool();
    QVERIFY(disassembler && tool);
    QPointer<InteractiveAssemblerEditor> editor = main_window.codetools_link().interactive_editor();
    QVERIFY(editor);
    QVERIFY(window_registry().is_open(ToolWindow::disassembler) &&
            window_registry().is_open(ToolWindow::ieee754_tool) &&
            window_registry().is_open(ToolWindow::interactive_assembler));
    main_window.codetools_link().open_window(ToolWindow::disassembler);
    main_window.codetools_link().open_window(ToolWindow::ieee754_tool);
    main_window.codetools_link().open_window(ToolWindow::interactive_assembler);
    QCOMPARE(main_window.codetools_link().interactive_editor(), editor.data());
    QCOMPARE(main_window.codetools_link().disassembler(), disassembler.data());
    QCOMPARE(main_window.codetools_link().ieee754_tool(), tool.data());
    // Three open code tools must not count as work to do between two simulated instructions.
    QVERIFY(main_window.codetools_link().idle_between_instructions());
  }

  void autoLoadTakesTheSimulatorsProgramAndItsFolder() {
    QTemporaryDir folder;
    QFile program(folder.filePath("prog.obj"));
    QVERIFY(program.open(QIODevice::WriteOnly));
    // LD A,05H and HALT; the length is passed explicitly, and the image must later report the same
    // 3 bytes.
    program.write("\x3E\x05\x76", 3);
    // Closing flushes the buffered bytes to disk before the Disassembler reads the file.
    program.close();
    MainWindow main_window;
    // Set directly, so no load dialog runs; it must be in place before open_disassembler, which
    // takes the program from it.
    main_window.program_file = program.fileName();
    main_window.codetools_link().open_disassembler();
    DisassemblerWindow* window = main_window.codetools_link().disassembler();
    QCOMPARE(window->Label1->text(), program.fileName());
    QCOMPARE(window->image().disasm_size, 3);
    // The folder keeps its trailing slash: /tmp/x/prog.obj gives /tmp/x/, both in the shared
    // context and in the stored setting.
    QCOMPARE(main_window.context().last_path, folder.path() + "/");
    QCOMPARE(settings_.store().get_setting("Last Path", ""), folder.path() + "/");
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::CodetoolsWindowsLinkTest)
#include "codetools_windows_link_test.moc"
