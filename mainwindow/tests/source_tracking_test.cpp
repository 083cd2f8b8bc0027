// Assembles a program that calls into an included file, steps it from the main window and
// follows the tracking marks from the source editor into the Quick Assembler Editor, then
// runs it fast and lets a breakpoint set on a line of the included file stop it; the next Start
// takes the stop mark down in either editor. At the fastest rates the marks move once a frame and
// stand where the run ends.
#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "asmwindows/assembler_window.h"
#include "asmwindows/quick_assembler_editor.h"
#include "asmwindows/tests/marker_probe.h"
#include "foundation/editor/editor_control.h"
#include "foundation/windows/tests/test_settings.h"
#include "mainwindow/main_window.h"
#include "tracking_loops.h"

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
    // Opened once the step has returned to the event loop.
    QTRY_VERIFY(assembler->quick_editor(false));
    QuickAssemblerEditor* quick = assembler->quick_editor(false);
    EditorControl* included = quick->QuillmoorSci1;
    QTRY_COMPARE(marked_line(included, kNextMarker), 2);
    QVERIFY(quick->isVisible());
    QCOMPARE(quick->windowTitle(), QString("Quick Assembler Editor - lib.asm"));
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

  void a_fast_run_shows_its_marks_where_it_ends_data() {
    QTest::addColumn<int32_t>("rate");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("pc_line");    // -1: the line of the instruction the machine ran last
    QTest::addColumn<int>("next_line");  // -1: the line of the instruction at PC
    for (const int32_t rate : {5, 6}) {
      QTest::addRow("HALT, rate %d", rate) << rate << "halt" << 10 << 10;
      QTest::addRow("source breakpoint, rate %d", rate) << rate << "source breakpoint" << 5 << 6;
      QTest::addRow("Fast Debugger breakpoint, rate %d", rate) << rate << "machine-code breakpoint" << 6 << 7;
      QTest::addRow("Stop, rate %d", rate) << rate << "stop" << -1 << -1;
    }
  }

  // At Extremely Fast and Ultimate the marks move at most once a frame, not after every
  // instruction; wherever the run ends (HALT, a breakpoint, Stop) they stand on the lines of the
  // last instruction run and the next one, in the source and the listing, and a step after a
  // break moves them at once.
  void a_fast_run_shows_its_marks_where_it_ends() {
    QFETCH(int32_t, rate);
    QFETCH(QString, end);
    QFETCH(int, pc_line);
    QFETCH(int, next_line);
    QTemporaryDir folder;
    // About two million instructions at Extremely Fast, 52 million at Ultimate: far more than one
    // tick runs.
    write_file(folder.filePath("count.asm"), count_loop_source(rate == 6 ? 200 : 8, "halt"));
    const std::map<uint16_t, int> line_of{{0x0, 2}, {0x2, 3}, {0x5, 4}, {0x6, 5}, {0x7, 6},
                                          {0x8, 7}, {0xA, 8}, {0xB, 9}, {0xD, 10}};
    settings_.store().save_setting("Auto Start Asm File", folder.filePath("count.asm"));
    settings_.store().save_setting_num("HALT Stops Simulation New", 1);

    MainWindow main_window;
    main_window.menuBar()->findChild<QAction*>("menuassembler")->trigger();
    AssemblerWindow* assembler = main_window.assembler_link().assembler_window();
    assembler->menuassembleload->trigger();
    EditorControl* source = assembler->QuillmoorSci1;
    RunController& run = main_window.run();
    const Machine& machine = main_window.context().machine;
    const RunState& state = main_window.context().run;
    int marker_changes = 0;
    QsciScintilla* inner = source->scintilla();
    inner->SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, QsciScintillaBase::SC_MOD_CHANGEMARKER);
    connect(inner, &QsciScintillaBase::SCN_MODIFIED, this, [&marker_changes](int, int change) {
      if (change & QsciScintillaBase::SC_MOD_CHANGEMARKER) ++marker_changes;
    });

    // The loop's ticks alone, no events between them: what the run itself asks of the editor.
    run.select_rate(rate);
    run.start_run();
    int ticks_run_on = -1;
    for (int ticks = 0; state.sim_rate == rate && state.sim_running && ticks < 10000; ++ticks) {
      // The run goes on for a while before it is to end.
      if (machine.instruction_count > 2000 && ticks_run_on < 0) {
        ticks_run_on = ticks;
        if (end == "stop") run.stop_run();
        if (end == "source breakpoint") {
          emit source->margin_clicked(2, 6);
          QCOMPARE(source->breakpoint_list(), std::vector<int>{6});
        }
        if (end == "machine-code breakpoint") main_window.context().machine_code_breakpoints.add_address(8);
      }
      run.tick();
    }
    QVERIFY(ticks_run_on >= 0);
    QVERIFY2(marker_changes <= 8, qPrintable(QString::number(marker_changes) + " marker changes"));
    if (pc_line < 0) pc_line = line_of.at(machine.step_start_pc);
    if (next_line < 0) next_line = line_of.at(machine.reg_pc);
    const CodeTrackingMap& map = main_window.assembler_link().assembler_context().assembler.code_tracking_map;
    QCOMPARE(marked_line(source, kPcMarker), pc_line);
    QCOMPARE(marked_line(source, kNextMarker), next_line);
    QCOMPARE(marked_line(assembler->QuillmoorSci2, kPcMarker), map.track_listing_line[machine.step_start_pc]);
    if (state.sim_running) {
      QCOMPARE(state.sim_rate, 1);
      run.step_instruction();
      QCOMPARE(marked_line(source, kPcMarker), line_of.at(machine.step_start_pc));
      QCOMPARE(marked_line(source, kNextMarker), line_of.at(machine.reg_pc));
      run.stop_run();
    }
    QTRY_VERIFY(!state.sim_running);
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
