// Assembles a program that calls into an included file, steps it from the main window and
// follows the tracking marks from the source editor into the Quick Assembler Editor, then
// runs it fast and lets a breakpoint set on a line of the included file stop it; the next Start
// takes the stop mark down in either editor.
#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "asmwindows/assembler_window.h"
#include "asmwindows/quick_assembler_editor.h"
#include "asmwindows/tests/marker_probe.h"
#include "foundation/editor/editor_control.h"
#include "foundation/windows/tests/test_settings.h"
#include "mainwindow/main_window.h"

namespace corvanta {

namespace {

void write_file(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

class SourceTrackingTest : public QObject {
  Q_OBJECT
  TestSettings settings_;

 private slots:
  void init() {
    settings_.reset();
    dialog_context() = DialogContext{};
  }

  void marks_move_into_the_included_file_and_its_breakpoint_stops_the_run() {
    QTemporaryDir folder;
    write_file(folder.filePath("prog.asm"),
               "\torg 0\r\n"        // 1
               "\tld a,1\r\n"       // 2  0000
               "\tcall addone\r\n"  // 3  0002
               "\thalt\r\n"         // 4  0005
               "\tinclude \"lib.asm\"\r\n");
    write_file(folder.filePath("lib.asm"),
               "addone:\r\n"         // 1
               "\tinc a\r\n"         // 2  0006
               "; store it\r\n"      // 3
               "\tld (8000h),a\r\n"  // 4  0007
               "\tret\r\n");         // 5  000A
    settings_.store().save_setting("Auto Start Asm File", folder.filePath("prog.asm"));

    MainWindow main_window;
    main_window.menuBar()->findChild<QAction*>("menuassembler")->trigger();
    AssemblerWindow* assembler = main_window.assembler_link().assembler_window();
    assembler->menuassembleload->trigger();
    RunController& run = main_window.run();
    Machine& machine = main_window.context().machine;
    EditorControl* source = assembler->QuillmoorSci1;

    run.select_rate(1);
    run.start_run();
    QCOMPARE(marked_line(source, kNextMarker), 2);
    run.step_instruction();  // ld a,1
    QCOMPARE(marked_line(source, kPcMarker), 2);
    QCOMPARE(marked_line(source, kNextMarker), 3);
    run.step_instruction();  // call addone: the next line is in lib.asm
    QCOMPARE(marked_line(source, kPcMarker), 3);
    QCOMPARE(marked_line(source, kNextMarker), 0);
    QuickAssemblerEditor* quick = assembler->quick_editor(false);
    QVERIFY(quick);
    QVERIFY(quick->isVisible());
    QCOMPARE(quick->windowTitle(), QString("Quick Assembler Editor - lib.asm"));
    EditorControl* included = quick->QuillmoorSci1;
    QCOMPARE(marked_line(included, kNextMarker), 2);
    run.step_instruction();  // inc a
    QCOMPARE(marked_line(included, kPcMarker), 2);
    QCOMPARE(marked_line(included, kNextMarker), 4);  // the comment line has no code
    run.stop_run();
    QTRY_VERIFY(!main_window.context().run.sim_running);

    // A breakpoint on the comment stops at the next line with code, after a new assembly too.
    emit included->margin_clicked(2, 3);
    QCOMPARE(main_window.assembler_link().assembler_window()->quick_editor(false), quick);
    assembler->menuassembleload->trigger();
    machine.reg_pc = 0;
    run.select_rate(4);
    run.start_run();
    QTRY_COMPARE(main_window.context().run.sim_rate, 1);
    QCOMPARE(machine.reg_pc, uint16_t(0x0007));
    QCOMPARE(marked_line(included, kBreakMarker), 3);
    run.step_instruction();  // ld (8000h),a
    QCOMPARE(machine.memory[0x8000], uint8_t(2));
    QCOMPARE(marked_line(included, kBreakMarker), 0);
    QCOMPARE(marked_line(included, kPcMarker), 4);
    QCOMPARE(marked_line(included, kNextMarker), 5);
    run.stop_run();
    QTRY_VERIFY(!main_window.context().run.sim_running);
    source->clear();
    assembler->close();
  }

  // At the Ultimate rate the run leaves the after-instruction services out only while no
  // window needs them: a breakpoint in the source must still stop the run on its line.
  void a_breakpoint_stops_an_ultimate_run() {
    QTemporaryDir folder;
    write_file(folder.filePath("loop.asm"),
               "\torg 0\r\n"         // 1
               "again:\tinc a\r\n"   // 2  0000
               "\tld (8000h),a\r\n"  // 3  0001
               "\tjr again\r\n");    // 4  0004
    settings_.store().save_setting("Auto Start Asm File", folder.filePath("loop.asm"));

    MainWindow main_window;
    main_window.menuBar()->findChild<QAction*>("menuassembler")->trigger();
    AssemblerWindow* assembler = main_window.assembler_link().assembler_window();
    assembler->menuassembleload->trigger();
    EditorControl* source = assembler->QuillmoorSci1;
    emit source->margin_clicked(2, 3);
    RunController& run = main_window.run();
    Machine& machine = main_window.context().machine;

    run.select_rate(6);
    run.start_run();
    QTRY_COMPARE(main_window.context().run.sim_rate, 1);
    QCOMPARE(machine.reg_pc, uint16_t(0x0001));
    QCOMPARE(machine.memory[0x8000], uint8_t(0));  // the store on the breakpoint line has not run
    run.stop_run();
    QTRY_VERIFY(!main_window.context().run.sim_running);
    source->clear();
    assembler->close();
  }

  void start_takes_down_the_stop_mark_of_either_editor_data() {
    QTest::addColumn<bool>("in_quick_editor");
    QTest::addColumn<int32_t>("rate");
    for (const bool quick : {false, true}) {
      for (const int32_t rate : {1, 6}) {
        QTest::addRow("%s, rate %d", quick ? "Quick Assembler Editor" : "assembler window", rate) << quick << rate;
      }
    }
  }

  // A run stopped at a breakpoint leaves its line marked; the next Start takes the mark down
  // before any instruction has run, at Step By Step too, in the source editor and in the
  // Quick Assembler Editor alike.
  void start_takes_down_the_stop_mark_of_either_editor() {
    QFETCH(bool, in_quick_editor);
    QFETCH(int32_t, rate);
    QTemporaryDir folder;
    write_file(folder.filePath("qmain.asm"),
               "\tLD SP,0F000H\r\n"     // 1  0000
               "\tLD HL,0\r\n"          // 2  0003
               "AGAIN:\tCALL WORK\r\n"  // 3  0006
               "\tJR AGAIN\r\n"         // 4  0009
               "\t.INCLUDE \"qsub.asm\"\r\n");
    write_file(folder.filePath("qsub.asm"),
               "WORK:\tINC HL\r\n"  // 1  000B
               "\tRET\r\n");        // 2  000C
    settings_.store().save_setting("Auto Start Asm File", folder.filePath("qmain.asm"));

    MainWindow main_window;
    main_window.menuBar()->findChild<QAction*>("menuassembler")->trigger();
    AssemblerWindow* assembler = main_window.assembler_link().assembler_window();
    assembler->menuassembleload->trigger();
    EditorControl* editor = assembler->QuillmoorSci1;
    int line = 4;
    if (in_quick_editor) {
      QuickAssemblerEditor* quick = assembler->quick_editor(true);
      quick->prikazifajl(folder.filePath("qsub.asm"), 0, 0);
      editor = quick->QuillmoorSci1;
      line = 1;
      editor->set_caret(line, 0);
      quick->menubreaktoggle->trigger();
    } else {
      editor->set_caret(line, 0);
      assembler->menubreaktoggle->trigger();
    }
    QCOMPARE(editor->breakpoint_list(), std::vector<int>{line});
    const MainMenus& menus = main_window.menus();
    const SimulatorContext& context = main_window.context();

    menus.menuspeed[rate]->trigger();
    menus.menustart->trigger();
    if (rate == 1) {
      for (int step = 0; step < 8 && marked_line(editor, kBreakMarker) == 0; ++step) menus.menustep->trigger();
    }
    QTRY_COMPARE(context.run.sim_rate, 1);
    QCOMPARE(marked_line(editor, kBreakMarker), line);
    menus.menustop->trigger();
    QTRY_VERIFY(!context.run.sim_running);
    QCOMPARE(marked_line(editor, kBreakMarker), line);  // Stop leaves the stop in view

    menus.menuspeed[1]->trigger();
    menus.menustart->trigger();
    QCOMPARE(context.machine.instruction_count, int64_t{0});
    QCOMPARE(marked_line(editor, kBreakMarker), 0);
    menus.menustop->trigger();
    QTRY_VERIFY(!context.run.sim_running);
    assembler->QuillmoorSci1->clear();
    assembler->close();
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::SourceTrackingTest)
#include "source_tracking_test.moc"
