// The main window's side of the assembler window: Tools - Assembler opens one window that
// assembles and loads into memory, its "stop the simulation first" follows Show Confirmations,
// and an editor that keeps unsaved text calls the exit off.
#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "asmwindows/assembler_window.h"
#include "foundation/editor/editor_control.h"
#include "foundation/windows/message_box_window.h"
#include "foundation/windows/tests/modal_driver.h"
#include "foundation/windows/tests/test_settings.h"
#include "foundation/windows/window_manager.h"
#include "mainwindow/main_window.h"

namespace corvanta {

class AssemblerLinkTest : public QObject {
  Q_OBJECT
  TestSettings settings_;

 private slots:
  void init() {
    settings_.reset();
    dialog_context() = DialogContext{};
  }

  void tools_assembler_opens_one_window_that_assembles_and_loads_into_memory() {
    QTemporaryDir folder;
    QFile source(folder.filePath("prog.asm"));
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write("\torg 0\r\n\tld a,5\r\n\tld (8000h),a\r\n\thalt\r\n");
    source.close();
    settings_.store().save_setting("Auto Start Asm File", source.fileName());

    MainWindow main_window;
    QAction* tools_assembler = main_window.menuBar()->findChild<QAction*>("menuassembler");
    tools_assembler->trigger();
    AssemblerWindow* window = main_window.assembler_link().assembler_window();
    QVERIFY(window);
    QVERIFY(window_registry().is_open(ToolWindow::assembler));
    QCOMPARE(window->windowTitle(), QString("Assembler - prog.asm"));
    tools_assembler->trigger();
    QCOMPARE(main_window.assembler_link().assembler_window(), window);

    main_window.context().machine.memory[0x9000] = 0x55;  // cleared by the load
    window->menuassembleload->trigger();
    const auto& memory = main_window.context().machine.memory;
    const std::array<uint8_t, 6> code{0x3E, 0x05, 0x32, 0x00, 0x80, 0x76};
    QVERIFY(std::equal(code.begin(), code.end(), memory.begin()));
    QCOMPARE(memory[0x9000], uint8_t(0));
    QCOMPARE(main_window.loader().program_size, 6);
    QCOMPARE(main_window.context().last_path, folder.path() + "/");

    // Started from the assembler window, the program runs to its HALT and stores A.
    QVERIFY(!window->menubreakstop->isVisible());
    window->menubreakstart->trigger();
    QVERIFY(window->menubreakstop->isVisible());
    QTRY_COMPARE(memory[0x8000], uint8_t(5));
    main_window.run().stop_run();
    QTRY_VERIFY(!main_window.context().run.sim_running);
    QVERIFY(!window->menubreakstop->isVisible());
    window->QuillmoorSci1->clear();
    window->close();
  }

  // The assembler window's "stop the simulation first" follows "Show Confirmations": the info
  // popup while it is off, the message box only when it is on.
  void stop_the_simulation_first_follows_show_confirmations() {
    MainWindow main_window;
    for (const QString& confirmations : {QString("OFF"), QString("ON")}) {
      dialog_context().show_confirmations = confirmations;
      QStringList boxes;
      QPointer<QTimer> answer = when_modal_shows([&boxes](QWidget* dialog) {
        boxes << dialog_context().dialog_text;
        QTest::mouseClick(qobject_cast<MessageBoxWindow*>(dialog)->Command1, Qt::LeftButton);
      });
      main_window.assembler_link().msg_stop_sim();
      if (boxes.isEmpty()) delete answer;  // a timer that fired deletes itself
      QCOMPARE(boxes, confirmations == "ON" ? QStringList{"Please stop the simulation first."} : QStringList{});
    }
  }

  // Exit while the assembler's text is unsaved and its question is answered Cancel: the main
  // window stays, the assembler window stays, and the exit writes nothing.
  void an_editor_that_keeps_its_text_calls_the_whole_exit_off() {
    MainWindow main_window;
    main_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main_window));
    main_window.menuBar()->findChild<QAction*>("menuassembler")->trigger();
    AssemblerWindow* window = main_window.assembler_link().assembler_window();
    window->QuillmoorSci1->insert_text("\tnop\r\n");
    QVERIFY(window->QuillmoorSci1->modified());
    settings_.store().save_setting("Window1 Left", "777");
    when_modal_shows(
        [](QWidget* dialog) { QTest::mouseClick(qobject_cast<MessageBoxWindow*>(dialog)->Command3, Qt::LeftButton); });
    main_window.close();
    QTest::qWait(300);
    QVERIFY(main_window.isVisible());
    QVERIFY(window->isVisible());
    QVERIFY(window_registry().is_open(ToolWindow::assembler));
    QCOMPARE(settings_.store().get_setting("Window1 Left", ""), QString("777"));
    window->QuillmoorSci1->clear();
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::AssemblerLinkTest)
#include "assembler_link_test.moc"
