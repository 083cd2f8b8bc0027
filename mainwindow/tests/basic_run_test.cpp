// Compiles, assembles and loads a BASIC program from the BASIC Compiler window with the real
// compiler and assembler, then runs it: a breakpoint set in the marks column stops a fast run
// on its line, the program-position mark follows Step and Run To Next BASIC Statement and, at
// the fast rates, the run; Compile, Assemble and Load during a run stops it and loads again.
// In a program that includes a BASIC file, the Quick Basic Editor shows the included file's
// statements (at the fast rates too, where the run ends), stops at its breakpoints before and after
// a new compile and its compile errors.
// F9 puts the open output windows in front of the BASIC window once, and leaves the keys with the
// main window that the load brought forward. The compiled .asm shows
// in the assembler window as the program was written.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "asmwindows/assembler_window.h"
#include "asmwindows/quick_assembler_editor.h"
#include "asmwindows/tests/dialog_script.h"
#include "asmwindows/tests/marker_probe.h"
#include "asmwindows/tests/test_files.h"
#include "basicwindows/basic_compiler_window.h"
#include "basicwindows/quick_basic_editor.h"
#include "foundation/editor/editor_control.h"
#include "foundation/editor/line_length_bound.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/show_raised.h"
#include "foundation/windows/tests/events_inside_timers.h"
#include "foundation/windows/tests/test_settings.h"
#include "foundation/windows/window_manager.h"
#include "mainwindow/autostart_options.h"
#include "mainwindow/main_window.h"

namespace corvanta {

namespace {

// Counts up for ever and writes the count to port 1.
constexpr char kLoopProgram[] =
    "Dim count As Byte\r\n"     // 1
    "count = 0\r\n"             // 2
    "ASM:again:\r\n"            // 3
    "count = count + 1\r\n"     // 4
    "' the count goes out\r\n"  // 5
    "ASM: ld a,(count)\r\n"     // 6
    "ASM: out (1),a\r\n"        // 7
    "ASM: jp again\r\n";        // 8

// The loop runs through a routine of an included file.
constexpr char kIncludingProgram[] =
    "Dim count As Byte\r\n"     // 1
    "count = 0\r\n"             // 2
    "ASM:again:\r\n"            // 3
    "ASM: jp bump\r\n"          // 4
    "ASM:back:\r\n"             // 5
    "ASM: jp again\r\n"         // 6
    "Include \"lib.bas\"\r\n";  // 7

constexpr char kLibrary[] =
    "' adds two\r\n"         // 1
    "ASM:bump:\r\n"          // 2
    "count = count + 2\r\n"  // 3
    "ASM: jp back\r\n";      // 4

// Which of its windows were raised (or activated), in order.
class WindowEventRecorder : public QObject {
 public:
  WindowEventRecorder(const QList<QWidget*>& windows, QEvent::Type type = QEvent::ZOrderChange) : type_(type) {
    for (QWidget* w : windows) w->installEventFilter(this);
  }
  QList<QWidget*> order;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == type_) order << static_cast<QWidget*>(watched);
    return false;
  }

 private:
  QEvent::Type type_;
};

}  // namespace

class BasicRunTest : public QObject {
  Q_OBJECT
  TestSettings settings_;
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<MainWindow> main_;
  BasicCompilerWindow* window_ = nullptr;
  std::unique_ptr<DialogScript> script_;

  QString path(const QString& name) const { return folder_->path() + "/" + name; }
  RunState& run_state() { return main_->context().run; }
  const BasicLineMap& map() { return main_->context().basic_map; }
  int32_t address_of_line(int line) { return map().find_address_of_basic_line(line); }
  EditorControl* source() { return window_->QuillmoorSci1; }

  // F9: the load's own report and the window's report are answered, and the run's summary
  // first when it stops a run.
  void compile_assemble_and_load() {
    script_->answer(run_state().sim_running ? QStringList{"ok", "ok", "ok"} : QStringList{"ok", "ok"});
    window_->menucompileassembleload->trigger();
    QTRY_VERIFY2(script_->done(), qPrintable(script_->shown.join("|")));
  }

  void start_at(int32_t rate) {
    main_->run().select_rate(rate);
    window_->menubreakstart->trigger();
    QVERIFY(run_state().sim_running);
  }

  // Stop, with the run's summary answered.
  void stop() {
    script_->answer({"ok"});
    window_->menubreakstop->trigger();
    QTRY_VERIFY(script_->done());
    QTRY_VERIFY(!run_state().sim_running);
  }

  // F7 on `program`, which includes the file `name` holding `included`; its error message is
  // answered.
  void compile_with_included_file(const QString& name, const char* included, const char* program) {
    write_file(path(name), included);
    source()->set_text(program);
    script_->answer({"ok"});
    window_->menucompile->trigger();
    QTRY_VERIFY(script_->done());
  }

  // The BASIC window's source becomes the program that includes lib.bas.
  void use_including_program() {
    write_file(path("lib.bas"), kLibrary);
    source()->set_text(kIncludingProgram);
  }

  QuickBasicEditor* quick_editor() { return window_->quick_basic_editor(false); }

  // The including program compiled and loaded, and lib.bas open in the Quick Basic Editor with
  // a breakpoint on its line 3.
  QuickBasicEditor* load_with_breakpoint_in_lib() {
    use_including_program();
    compile_assemble_and_load();
    window_->menuanothereditor->trigger();
    QuickBasicEditor* quick = quick_editor();
    if (!quick) return nullptr;
    quick->prikazifajl(path("lib.bas"), 0, 0);
    emit quick->QuillmoorSci1->margin_clicked(2, 3);
    return quick;
  }
  int32_t address_of_lib_line(int line) { return map().find_address_of_basic_file_line(1, line); }

 private slots:
  void init() {
    settings_.reset();
    dialog_context() = DialogContext{};
    SettingsStore& store = settings_.store();
    store.save_setting("Simulation Rate", "1");
    store.save_setting("Show Confirmations", "ON");  // reports come as message boxes the script answers
    store.save_setting_num("Help To Improve Message", 1);
    store.save_setting_num("Show Compile Progress", 0);
    store.save_setting("Generate HEX File Also", "OFF");
    store.save_setting_num("Run To Next BASIC Statement Simulation Rate Info", 1);
    store.save_setting_num("Simulation Rate Slow Delay", 1);  // a step every 5 ms at every rate
    store.save_setting_num("Simulation Rate Normal Delay", 1);
    folder_ = std::make_unique<QTemporaryDir>();
    write_file(path("prog.bas"), kLoopProgram);
    store.save_setting("Auto Start Bas File", path("prog.bas"));
    main_ = std::make_unique<MainWindow>();
    script_ = std::make_unique<DialogScript>(dialog_context());
    main_->basic_link().open_basic_window();
    window_ = main_->basic_link().basic_window();
    QCOMPARE(window_->source_path(), path("prog.bas"));
  }

  void cleanup() {
    if (run_state().sim_running) stop();
    if (AssemblerWindow* assembler = main_->assembler_link().assembler_window()) {
      assembler->QuillmoorSci1->clear();
      assembler->close();
    }
    if (window_) {
      if (QuickBasicEditor* quick = window_->quick_basic_editor(false)) {
        for (int32_t i = 1; i <= quick->tabs.count(); ++i) quick->tabs.tab(i).modified = false;
        quick->QuillmoorSci1->clear();
      }
      source()->clear();
      window_->close();
    }
    main_.reset();
  }

  void a_breakpoint_stops_a_fast_run_and_the_mark_follows_step_and_f4() {
    compile_assemble_and_load();
    QVERIFY(run_state().basic_map_ready);
    emit source()->margin_clicked(2, 5);  // the comment: the run stops at line 6
    QCOMPARE(source()->breakpoint_list(), std::vector<int>{5});
    QVERIFY(window_->bas_breakpoint_list().empty());  // filled when the run starts
    QVERIFY(!window_->menustep->isVisible());

    start_at(4);
    QCOMPARE(window_->bas_breakpoint_list(), std::vector<int32_t>{address_of_line(6)});
    QVERIFY(window_->menustep->isVisible());
    QTRY_COMPARE(run_state().sim_rate, 1);
    const Machine& machine = main_->context().machine;
    QCOMPARE(int32_t(machine.reg_pc), address_of_line(6));
    QCOMPARE(marked_line(source(), kBreakMarker), 6);
    QCOMPARE(marked_line(source(), kPcMarker), 6);
    QVERIFY(window_->run_to_next_basic_statement_item->isEnabled());

    window_->menustep->trigger();  // ld a,(count)
    QCOMPARE(marked_line(source(), kPcMarker), 7);
    QCOMPARE(marked_line(source(), kBreakMarker), 0);
    window_->run_to_next_basic_statement_item->trigger();  // out (1),a
    QTRY_COMPARE(run_state().sim_rate, 1);
    QCOMPARE(marked_line(source(), kPcMarker), 8);
    window_->run_to_next_basic_statement_item->trigger();  // jp again, back to the label's statement
    QTRY_COMPARE(run_state().sim_rate, 1);
    QCOMPARE(marked_line(source(), kPcMarker), 4);
    QCOMPARE(int32_t(machine.reg_pc), address_of_line(4));

    stop();
    QVERIFY(!window_->menustep->isVisible());
    QVERIFY(window_->bas_breakpoint_list().empty());
  }

  void at_the_fast_rates_the_mark_moves_with_the_run_and_every_stop_marks_its_statement() {
    compile_assemble_and_load();
    start_at(6);
    QTRY_VERIFY(marked_line(source(), kPcMarker) > 0);
    main_->run().select_rate(1);  // the loop ends wherever it is
    QTRY_COMPARE(marked_line(source(), kPcMarker), map().line_at(uint16_t(run_state().basic_tracked_pc)));
    main_->run().select_rate(5);
    main_->run().select_rate(1);
    QTRY_COMPARE(marked_line(source(), kPcMarker), map().line_at(uint16_t(run_state().basic_tracked_pc)));
    main_->run().select_rate(6);
    stop();
    QCOMPARE(marked_line(source(), kPcMarker), map().line_at(uint16_t(run_state().basic_tracked_pc)));
  }

  // The Ultimate rate serves tracking and breakpoints on its own fast path.
  void an_ultimate_run_stops_at_a_breakpoint_with_its_statement_marked() {
    compile_assemble_and_load();
    emit source()->margin_clicked(2, 7);
    start_at(6);
    QVERIFY(!main_->basic_link().idle_between_instructions());
    QVERIFY(main_->basic_link().idle_apart_from_tracking_marks());
    QTRY_COMPARE(run_state().sim_rate, 1);
    QCOMPARE(int32_t(main_->context().machine.reg_pc), address_of_line(7));
    QCOMPARE(marked_line(source(), kBreakMarker), 7);
    QCOMPARE(marked_line(source(), kPcMarker), 7);
    QVERIFY(!main_->basic_link().idle_apart_from_tracking_marks());  // the next step removes the stop mark
    window_->menubreakultimate->trigger();
    QTRY_COMPARE(run_state().sim_rate, 1);  // once round the loop
    QCOMPARE(int32_t(main_->context().machine.reg_pc), address_of_line(7));
  }

  void compile_assemble_and_load_during_a_run_stops_it_and_loads_again() {
    compile_assemble_and_load();
    start_at(4);
    const QByteArray object = read_file(path("prog.obj"));
    main_->context().machine.memory[0] ^= 0xFF;  // the reload puts the program back
    compile_assemble_and_load();
    QVERIFY(!run_state().sim_running);
    QCOMPARE(main_->context().machine.memory[0], uint8_t(object[0]));
    QVERIFY(script_->shown.last().startsWith("The compilation process was successful."));
    QVERIFY(run_state().basic_map_ready);
  }

  void breakpoints_and_marks_stay_off_for_another_sources_map() {
    compile_assemble_and_load();
    write_file(path("other.bas"), kLoopProgram);
    window_->choose_open_path = [this](const QString&, const QString&) { return path("other.bas"); };
    window_->menuopen->trigger();
    QCOMPARE(window_->source_path(), path("other.bas"));
    emit source()->margin_clicked(2, 6);
    QCOMPARE(source()->breakpoint_list(), std::vector<int>{6});
    start_at(1);
    QVERIFY(window_->bas_breakpoint_list().empty());
    QVERIFY(!window_->run_to_next_basic_statement_item->isEnabled());
    QVERIFY(!window_->needs_every_step());
    window_->menustep->trigger();
    window_->menustep->trigger();
    QCOMPARE(marked_line(source(), kPcMarker), 0);
  }

  void a_source_of_any_name_is_tracked_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("Prog.BAS beside prog.bas") << "Prog.BAS";
    QTest::newRow("prog3.bas") << "prog3.bas";
  }

  // Prog.BAS compiles to Prog.asm, Prog.lst and Prog.obj, beside the fixture's prog.bas, another
  // file: the load finds its source in the BASIC window with letter case ignored, so that its
  // breakpoints, Run To Next BASIC Statement and the menu bar's "Next Basic St." work as for any
  // other name; prog.bas opened afterwards takes none of its map.
  void a_source_of_any_name_is_tracked() {
    QFETCH(QString, name);
    write_file(path(name), kLoopProgram);
    window_->choose_open_path = [&](const QString&, const QString&) { return path(name); };
    window_->menuopen->trigger();
    QCOMPARE(window_->source_path(), path(name));
    compile_assemble_and_load();
    QVERIFY(QFile::exists(path(name.chopped(4) + ".obj")));
    QVERIFY(run_state().basic_map_ready);
    emit source()->margin_clicked(2, 5);  // the comment: the run stops at line 6
    start_at(4);
    QTRY_COMPARE(run_state().sim_rate, 1);
    QCOMPARE(int32_t(main_->context().machine.reg_pc), address_of_line(6));
    QCOMPARE(marked_line(source(), kPcMarker), 6);
    QVERIFY(window_->run_to_next_basic_statement_item->isEnabled());
    window_->run_to_next_basic_statement_item->trigger();
    QTRY_COMPARE(run_state().sim_rate, 1);
    QCOMPARE(marked_line(source(), kPcMarker), 7);
    QAction* next_on_bar = main_->menus().next_basic_statement_on_bar;
    QVERIFY(next_on_bar->isVisible());
    next_on_bar->trigger();
    QTRY_COMPARE(run_state().sim_rate, 1);
    QCOMPARE(marked_line(source(), kPcMarker), 8);
    QCOMPARE(int32_t(main_->context().machine.reg_pc), address_of_line(8));
    stop();

    window_->choose_open_path = [this](const QString&, const QString&) { return path("prog.bas"); };
    window_->menuopen->trigger();
    QCOMPARE(window_->source_path(), path("prog.bas"));
    emit source()->margin_clicked(2, 6);
    start_at(1);
    QVERIFY(window_->bas_breakpoint_list().empty());
    QVERIFY(!window_->run_to_next_basic_statement_item->isEnabled());
  }

  void breakpoints_switched_off_are_cleared_and_a_right_click_only_selects() {
    emit source()->margin_clicked(2, 4);
    QCOMPARE(source()->breakpoint_list(), std::vector<int>{4});
    window_->menubreakenable->trigger();
    QCOMPARE(settings_.store().get_setting_num("Compiler Enable Breakpoints", 9), 0);
    QVERIFY(source()->breakpoint_list().empty());
    QVERIFY(!window_->menubreakpoints->menuAction()->isEnabled());
    emit source()->margin_clicked(2, 6);
    QVERIFY(source()->breakpoint_list().empty());
    QCOMPARE(source()->current_line(), 6);
    window_->menubreakenable->trigger();
    QVERIFY(window_->menubreakpoints->menuAction()->isEnabled());
  }

  void tracking_into_the_included_file_opens_its_tab_and_marks_the_statement() {
    use_including_program();
    compile_assemble_and_load();
    QCOMPARE(map().basic_include_files.size(), size_t(1));
    emit source()->margin_clicked(2, 4);  // jp bump
    start_at(4);
    QTRY_COMPARE(run_state().sim_rate, 1);
    QVERIFY(!quick_editor());
    window_->menustep->trigger();  // into lib.bas, opened once the event loop takes over
    QTRY_VERIFY(quick_editor());
    QVERIFY(quick_editor()->isVisible());
    QCOMPARE(quick_editor()->windowTitle(), QString("Quick Basic Editor - lib.bas"));
    QCOMPARE(marked_line(quick_editor()->QuillmoorSci1, kPcMarker), 3);
  }

  void at_the_fast_rates_where_the_run_ends_its_statement_is_marked_in_its_file_data() {
    QTest::addColumn<int32_t>("rate");
    QTest::addColumn<bool>("stopped");
    for (const int32_t rate : {rate_extremely_fast, rate_ultimate}) {
      QTest::addRow("pause, rate %d", rate) << rate << false;
      QTest::addRow("Stop, rate %d", rate) << rate << true;
    }
  }

  // The loop runs through lib.bas for several frames with the Quick Basic Editor closed: tracking
  // opens it once the event loop takes over again, for nothing the run or the mark's frame timer
  // calls lets events run. Wherever the run then pauses or stops, the statement it reached last is
  // marked in the editor of its file; back in the main file the included file's mark goes.
  void at_the_fast_rates_where_the_run_ends_its_statement_is_marked_in_its_file() {
    QFETCH(int32_t, rate);
    QFETCH(bool, stopped);
    use_including_program();
    compile_assemble_and_load();
    EventsInsideTimersApplication::instance().timer_events_inside_timeouts = 0;
    start_at(rate);
    // Extremely Fast under the sanitizers on a loaded machine takes seconds to get this far.
    QTRY_VERIFY_WITH_TIMEOUT(main_->context().machine.instruction_count > 100'000, 120'000);
    QTRY_VERIFY(quick_editor());
    QTest::qWait(160);  // a few frames
    // Before Stop's summary, which comes in a message box from the run's loop.
    QCOMPARE(EventsInsideTimersApplication::instance().timer_events_inside_timeouts, 0);
    if (stopped) {
      stop();
    } else {
      main_->run().select_rate(rate_step_by_step);
      QTRY_VERIFY(!run_state().loop_active);
    }
    const uint16_t reached = static_cast<uint16_t>(run_state().basic_tracked_pc);
    const int line = map().line_at(reached);
    QVERIFY(line > 0);
    if (map().file_at(reached) == 1) {
      QCOMPARE(marked_line(quick_editor()->QuillmoorSci1, kPcMarker), line);
      QCOMPARE(quick_editor()->windowTitle(), QString("Quick Basic Editor - lib.bas"));
    } else {
      QCOMPARE(marked_line(source(), kPcMarker), line);
      QCOMPARE(marked_line(quick_editor()->QuillmoorSci1, kPcMarker), 0);
    }
  }

  // The breakpoint a file's marks line brings into the Quick Basic Editor during a run has its
  // entry at once, and toggled off it has none: its entry came only at the next start, and the
  // toggle then made one for the mark it took away.
  void a_breakpoint_an_included_file_brings_during_a_run_has_its_entry() {
    use_including_program();
    compile_assemble_and_load();
    write_file(path("lib.bas"),
               QByteArray(kLibrary) + "'quillmoor_bookmarks_and_breakpoints_info:bookmarks=;breakpoints=3");
    start_at(1);
    window_->menuanothereditor->trigger();
    QuickBasicEditor* quick = quick_editor();
    QVERIFY(quick);
    quick->prikazifajl(path("lib.bas"), 0, 0);
    QCOMPARE(quick->QuillmoorSci1->breakpoint_list(), std::vector<int>{3});
    QCOMPARE(quick->qbas_breakpoints().entries().size(), size_t(1));
    QCOMPARE(quick->qbas_breakpoints().entries()[0].address, address_of_lib_line(3));
    quick->QuillmoorSci1->goto_line(3);
    quick->menubreaktoggle->trigger();
    QVERIFY(quick->QuillmoorSci1->breakpoint_list().empty());
    QVERIFY(quick->qbas_breakpoints().entries().empty());
    stop();
  }

  void a_breakpoint_in_the_included_file_stops_the_run_before_and_after_a_recompile_data() {
    QTest::addColumn<int32_t>("rate");
    for (int32_t rate = 2; rate <= 6; ++rate) QTest::addRow("rate %d", rate) << rate;
  }

  // Set on a line of lib.bas, the breakpoint stops the run at every rate; the next Start takes
  // its stop mark down; after lib.bas and the main file were edited (its mark moved one line
  // down with the edit) and the program was compiled and loaded again, it stops at the
  // statement's new address.
  void a_breakpoint_in_the_included_file_stops_the_run_before_and_after_a_recompile() {
    QFETCH(int32_t, rate);
    QuickBasicEditor* quick = load_with_breakpoint_in_lib();
    QVERIFY(quick);
    QCOMPARE(quick->qbas_breakpoints().entries().size(), size_t(1));
    quick->menunew->trigger();  // the breakpoint stops the run while its tab is not shown
    start_at(rate);
    QTRY_COMPARE(run_state().sim_rate, 1);
    const int32_t first_address = address_of_lib_line(3);
    QCOMPARE(int32_t(main_->context().machine.reg_pc), first_address);
    QCOMPARE(quick->windowTitle(), QString("Quick Basic Editor - lib.bas"));
    QCOMPARE(marked_line(quick->QuillmoorSci1, kBreakMarker), 3);
    stop();
    start_at(rate);
    QCOMPARE(marked_line(quick->QuillmoorSci1, kBreakMarker), 0);
    QTRY_COMPARE(run_state().sim_rate, 1);  // once round the loop
    QCOMPARE(int32_t(main_->context().machine.reg_pc), first_address);
    QCOMPARE(marked_line(quick->QuillmoorSci1, kBreakMarker), 3);
    window_->menustep->trigger();
    QCOMPARE(marked_line(quick->QuillmoorSci1, kBreakMarker), 0);
    stop();

    quick->QuillmoorSci1->set_caret(1, 0);
    quick->QuillmoorSci1->insert_text("count = count + 1\r\n");
    quick->menusave->trigger();
    QCOMPARE(quick->QuillmoorSci1->breakpoint_list(), std::vector<int>{4});
    source()->set_caret(1, 0);
    source()->insert_text("Dim other As Byte\r\nother = 7\r\n");
    compile_assemble_and_load();
    const int32_t second_address = address_of_lib_line(4);
    QVERIFY(second_address != first_address);
    start_at(rate);
    QTRY_COMPARE(run_state().sim_rate, 1);
    QCOMPARE(int32_t(main_->context().machine.reg_pc), second_address);
    QCOMPARE(marked_line(quick->QuillmoorSci1, kBreakMarker), 4);
    stop();

    QVERIFY(quick->close());  // its breakpoints go with it...
    // ...while nothing opens lib.bas there again: the run's tracking would, and the breakpoint its
    // marks line keeps would stop the run as every breakpoint shown does.
    window_->menutracking->trigger();
    start_at(rate);
    QTest::qWait(100);
    QVERIFY(run_state().sim_rate != 1);
  }

  void a_stop_in_the_included_file_brings_the_quick_editor_forward_data() {
    QTest::addColumn<bool>("minimized");
    QTest::newRow("behind the BASIC window") << false;
    QTest::newRow("minimized") << true;
  }

  // As a stop in the main file is seen in the BASIC window the run came from, one in an included
  // file is seen in front of it; the keys stay with the BASIC window for the next step.
  void a_stop_in_the_included_file_brings_the_quick_editor_forward() {
    QFETCH(bool, minimized);
    QuickBasicEditor* quick = load_with_breakpoint_in_lib();
    QVERIFY(quick);
    if (minimized) quick->showMinimized();
    show_raised(window_);
    QVERIFY(QTest::qWaitForWindowActive(window_));
    WindowEventRecorder raised({window_, quick});
    start_at(4);
    QTRY_COMPARE(run_state().sim_rate, 1);
    QCOMPARE(marked_line(quick->QuillmoorSci1, kBreakMarker), 3);
    QVERIFY(!quick->isMinimized());
    QVERIFY(!raised.order.isEmpty() && raised.order.last() == quick);
    QCOMPARE(QApplication::activeWindow(), window_);
  }

  void a_compile_error_in_the_included_file_opens_it_at_its_line() {
    compile_with_included_file("lib.bas", "' broken\r\ncount = = 2\r\n",
                               "Dim count As Byte\r\nInclude \"lib.bas\"\r\n");
    QVERIFY(quick_editor());
    QCOMPARE(quick_editor()->windowTitle(), QString("Quick Basic Editor - lib.bas"));
    QCOMPARE(quick_editor()->QuillmoorSci1->error_lines(), std::vector<int>{2});
  }

  // The message names the included assembly file, and the Quick Assembler Editor shows it with
  // the line marked; the assembler window it belongs to opens for it.
  void a_compile_error_in_an_included_assembly_file_opens_it_at_its_line() {
    compile_with_included_file("lib.asm", " nop\r\nagain:\r\nagain:\r\n",
                               "Dim count As Byte\r\nIncludeASM \"lib.asm\"\r\n");
    QVERIFY2(script_->shown.value(0).startsWith("Error in included file lib.asm in line 3:"),
             qPrintable(script_->shown.join("|")));
    AssemblerWindow* assembler = main_->assembler_link().assembler_window();
    QVERIFY(assembler);
    QuickAssemblerEditor* quick = assembler->quick_editor(false);
    QVERIFY(quick);
    QCOMPARE(quick->windowTitle(), QString("Quick Assembler Editor - lib.asm"));
    QCOMPARE(quick->QuillmoorSci1->error_lines(), std::vector<int>{3});
  }

  void closing_the_basic_window_while_the_quick_editor_keeps_a_file_keeps_both() {
    window_->menuanothereditor->trigger();
    QuickBasicEditor* quick = quick_editor();
    quick->QuillmoorSci1->insert_text("' notes");
    script_->answer({"cancel"});
    QVERIFY(!window_->close());
    QVERIFY(script_->done());
    QVERIFY(window_->isVisible());
    QVERIFY(quick->isVisible());
    QCOMPARE(quick->QuillmoorSci1->text(), QString("' notes"));
    const QPointer<QuickBasicEditor> closed_editor(quick);
    script_->answer({"no"});
    QVERIFY(window_->close());
    window_ = nullptr;
    QTRY_VERIFY(!closed_editor);
  }

  // The exit asks every window's question before any window closes: a Cancel at the BASIC
  // window's, asked after the assembler window's, leaves every window open, and the next exit
  // remembers them all for the next start.
  void an_exit_cancelled_at_the_basic_question_closes_no_window() {
    main_->assembler_link().open_assembler_window();
    AssemblerWindow* assembler = main_->assembler_link().assembler_window();
    assembler->QuillmoorSci1->insert_text(" nop\r\n");
    main_->peripheral_windows().open_window(ToolWindow::video_memory_screen);
    source()->insert_text("' edited\r\n");
    script_->answer({"no", "cancel"});
    main_->close();
    QTRY_VERIFY(script_->done());
    QVERIFY(script_->shown[1].startsWith("Basic source has been modified."));
    QTest::qWait(100);  // the exit's second try has come and gone
    for (const ToolWindow n : {ToolWindow::video_memory_screen, ToolWindow::basic_compiler, ToolWindow::assembler})
      QVERIFY2(window_registry().is_open(n), qPrintable(QString::number(window_number_of(n))));
    QCOMPARE(assembler->QuillmoorSci1->text(), QString(" nop\r\n"));

    const QPointer<BasicCompilerWindow> basic(window_);
    script_->answer({"no", "no"});
    main_->close();
    QTRY_VERIFY(script_->done());
    QTRY_VERIFY(!basic);
    window_ = nullptr;
    const AutostartFlags flags = load_autostart_options(settings_.store());
    for (const int32_t remembered : {8, 9, 10}) QCOMPARE(flags[remembered], 1);
  }

  void a_compile_leaves_an_edited_assembler_window_alone() {
    window_->menuassembler->trigger();  // the compiled file becomes the assembler window's file
    AssemblerWindow* assembler = main_->assembler_link().assembler_window();
    QVERIFY(assembler);
    compile_assemble_and_load();
    QCOMPARE(assembler->file_name(), QString("prog.asm"));
    assembler->QuillmoorSci1->insert_text("; my own note\r\n");
    const QString edited = assembler->QuillmoorSci1->text();
    script_->answer({"ok"});
    window_->menucompileassemble->trigger();
    QTRY_VERIFY(script_->done());
    window_->menuassembler->trigger();
    QCOMPARE(assembler->QuillmoorSci1->text(), edited);
    QVERIFY(assembler->QuillmoorSci1->modified());
  }

  // The compiled .asm is UTF-8 throughout: the assembler window shows the characters the
  // program was written with, and the program holds their code page bytes.
  void the_compiled_asm_shows_and_holds_the_characters_as_written() {
    window_->menuassembler->trigger();
    AssemblerWindow* assembler = main_->assembler_link().assembler_window();
    QVERIFY(assembler);
    source()->set_text(QString::fromUtf16(u"' caf\u00E9\r\nASM: DB 0FDh,\"\u00E9\u20AC\u00C3\u00A9\",0\r\n"));
    compile_assemble_and_load();
    QVERIFY2(assembler->QuillmoorSci1->text().contains(QString::fromUtf16(u"DB 0FDh,\"\u00E9\u20AC\u00C3\u00A9\",0")),
             qPrintable(assembler->QuillmoorSci1->text().left(2000)));
    QVERIFY(read_file(path("prog.obj")).contains(QByteArray("\xFD\xE9\x80\xC3\xA9\x00", 6)));
  }

  // A comment and a statement as long as a source's line may be: the compiled program, whose
  // lines hold them behind their numbers, is the assembler window's file.
  void lines_at_the_source_bound_compile_to_a_program_the_assembler_window_shows() {
    window_->menuassembler->trigger();
    AssemblerWindow* assembler = main_->assembler_link().assembler_window();
    QVERIFY(assembler);
    const auto at_bound = [](const QString& head, char16_t fill) {
      return head + QString(static_cast<qsizetype>(line_length_limit) - head.size(), fill);
    };
    const QString comment = at_bound("' ", u'c');
    const QString statement = at_bound("x = 7 ' ", u's');
    source()->set_text("Dim x As Byte\r\n" + comment + "\r\n" + statement + "\r\nPrint 1, x\r\nEnd\r\n");
    compile_assemble_and_load();
    QCOMPARE(assembler->file_name(), QString("prog.asm"));
    const QString shown = assembler->QuillmoorSci1->text();
    QVERIFY(shown.contains("; 2: " + comment + "\r\n"));
    QVERIFY(shown.contains("; 3: " + statement + "\r\n"));
  }

  // The run's output windows come in front of the BASIC window once, after the notices that
  // bring it forward, and the keys stay with the BASIC window.
  void f9_puts_the_open_output_windows_in_front_of_the_basic_window_once() {
    for (const char* item : {"menuioterm2", "menuvideo"}) main_->findChild<QAction*>(QLatin1String(item))->trigger();
    QWidget* terminal = window_registry().window(ToolWindow::port_terminal);
    QWidget* screen = window_registry().window(ToolWindow::video_memory_screen);
    QVERIFY(terminal && screen);
    show_raised(window_);
    WindowEventRecorder raised({window_, terminal, screen});
    WindowEventRecorder activated({window_, terminal, screen}, QEvent::WindowActivate);
    compile_assemble_and_load();
    QTRY_VERIFY(!raised.order.isEmpty());
    const qsizetype after_basic = raised.order.lastIndexOf(window_) + 1;
    QVERIFY2(raised.order.indexOf(terminal, after_basic) >= 0, "the terminal is raised after the BASIC window");
    QVERIFY2(raised.order.indexOf(screen, after_basic) >= 0, "the video screen is raised after the BASIC window");
    // The BASIC window is the active one once the others are in front. The offscreen platform
    // activates the boxes the test answers too, and leaves no window active once they close.
    QVERIFY(!activated.order.isEmpty());
    QCOMPARE(activated.order.last(), window_);
    QVERIFY(QApplication::activeWindow() != terminal && QApplication::activeWindow() != screen);

    raised.order.clear();
    show_raised(window_);  // the user brings the BASIC window forward; nothing raises the others again
    QTest::qWait(100);
    QCOMPARE(raised.order, QList<QWidget*>{window_});
  }

  // With the notices in their popup, the load's notice brings the main window forward with the
  // keys for the run that comes next, and the BASIC window's report after it leaves them there.
  void after_f9_the_main_window_keeps_the_keys() {
    dialog_context().show_confirmations = QStringLiteral("OFF");
    settings_.store().save_setting_num("Messages Duration", 1);
    main_->show();
    show_raised(window_);
    QVERIFY(QTest::qWaitForWindowActive(window_));
    WindowEventRecorder activated({main_.get(), window_}, QEvent::WindowActivate);
    window_->menucompileassembleload->trigger();  // returns once the report is up
    QVERIFY(info_popup());
    QVERIFY(info_popup()->Text1->toPlainText().contains(QStringLiteral("bytes loaded")));
    QTest::qWait(200);
    QCOMPARE(activated.order, QList<QWidget*>{main_.get()});
    info_popup()->close();
  }
};

}  // namespace corvanta

EVENTS_INSIDE_TIMERS_TEST_MAIN(corvanta::BasicRunTest)
#include "basic_run_test.moc"
