// The tracking marks at Extremely Fast and Ultimate, with a program in the main file, in an
// included file, and going back and forth between the two every few instructions: wherever the
// run ends (HALT, a breakpoint, Stop, a pause and a step), every editor marks the last instruction
// run in its file and the next one; and nothing the run's loop or the marks' frame timer calls lets
// events run, also while the Quick Assembler Editor opens during a run, twice over.
#include <QAction>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "asmwindows/assembler_window.h"
#include "asmwindows/quick_assembler_editor.h"
#include "asmwindows/tests/marker_probe.h"
#include "asmwindows/tests/test_files.h"
#include "asmwindows/tracking_rules.h"
#include "foundation/editor/editor_control.h"
#include "foundation/windows/tests/events_inside_timers.h"
#include "foundation/windows/tests/test_settings.h"
#include "mainwindow/main_window.h"
#include "tracking_loops.h"

namespace corvanta {

namespace {

// 262,146 instructions to its HALT, or round again without end (tracking_loops.h).
QByteArray count_loop(bool to_halt) { return count_loop_source(1, to_halt ? "halt" : "jp 0"); }

// How long a run may take to get going or to end before the test gives up on it: Extremely Fast
// under the sanitizers on a loaded machine takes over 20 s for what otherwise takes one.
constexpr int kRunWaitMs = 120'000;

enum class Shape { main_file, included_file, back_and_forth };
enum class End { halt, breakpoint, machine_code_breakpoint, stop, pause_and_step };

// A run of the shape: to its HALT, or without end.
struct ShapeFiles {
  QString main_source;
  int breakpoint_line = 0;  // in the file the breakpoint is set in
  bool breakpoint_in_included = false;
  // Where the other editor's current-instruction mark stands when the run ends in one file: the
  // line of the last instruction run in the other, 0 when none ran there.
  int main_line_left = 0, included_line_left = 0;
};

ShapeFiles write_shape(const QTemporaryDir& folder, Shape shape, bool to_halt) {
  ShapeFiles files;
  files.main_source = folder.filePath("main.asm");
  switch (shape) {
    case Shape::main_file:
      write_file(files.main_source, count_loop(to_halt));
      files.breakpoint_line = 6;
      break;
    case Shape::included_file:
      write_file(files.main_source, "\tinclude \"loop.inc\"\r\n\tend\r\n");
      write_file(folder.filePath("loop.inc"), count_loop(to_halt));
      files.breakpoint_line = 6;
      files.breakpoint_in_included = true;
      break;
    case Shape::back_and_forth:
      write_file(files.main_source, back_and_forth_main(1));  // 524,288 instructions to its HALT
      write_file(folder.filePath("loop.inc"), back_and_forth_include(to_halt ? "halt" : "jp l2"));
      files.breakpoint_line = 5;  // ret
      files.main_line_left = 5;
      files.included_line_left = 3;  // rst 08h
      break;
  }
  return files;
}

// Shows the Quick Assembler Editor later than it would: the marks' frame timer then comes due
// while it opens.
class SlowQuickEditorShow : public QObject {
 public:
  SlowQuickEditorShow() { qApp->installEventFilter(this); }
  ~SlowQuickEditorShow() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<QuickAssemblerEditor*>(watched))
      QThread::msleep(2 * kTrackingFrameMs);
    return false;
  }
};

}  // namespace

class FastRateMarksTest : public QObject {
  Q_OBJECT
  TestSettings settings_;
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<MainWindow> main_;
  AssemblerWindow* assembler_ = nullptr;

  const SimulatorContext& context() const { return main_->context(); }
  const CodeTrackingMap& map() const { return main_->assembler_link().assembler_context().assembler.code_tracking_map; }
  QuickAssemblerEditor* quick() const { return assembler_->quick_editor(false); }
  int timer_events_inside_timeouts() const {
    return EventsInsideTimersApplication::instance().timer_events_inside_timeouts;
  }

  // The main window over the source, with the assembler window open and the program built and
  // loaded; no Quick Assembler Editor.
  void open_and_load(const QString& source) {
    settings_.store().save_setting("Auto Start Asm File", source);
    settings_.store().save_setting_num("HALT Stops Simulation New", 1);
    settings_.store().save_setting_num("Messages Duration", 0);  // the load's notice goes at once
    main_ = std::make_unique<MainWindow>();
    main_->menuBar()->findChild<QAction*>("menuassembler")->trigger();
    assembler_ = main_->assembler_link().assembler_window();
    assembler_->menuassembleload->trigger();
    QCOMPARE(map().track_valid, 1);
  }

  void start_at(int32_t rate) {
    const MainMenus& menus = main_->menus();
    menus.menuspeed[rate]->trigger();
    menus.menustart->trigger();
    QVERIFY(context().run.sim_running);
  }

  // Where the marks must stand as the run left off: each editor on the last instruction run in its
  // file, the next instruction's mark in the editor of its file and nowhere else, the listing on
  // the last instruction run.
  void marks_stand_where_the_run_left_off(const ShapeFiles& files) {
    const Machine& machine = context().machine;
    const int32_t executed = machine.step_start_pc;
    const int32_t next = map().track_line[machine.reg_pc] != 0 ? machine.reg_pc : executed;
    const bool executed_included = map().track_file[executed] != 0;
    const bool next_included = map().track_file[next] != 0;
    const int executed_line = map().track_line[executed], next_line = map().track_line[next];
    if (executed_included || next_included) {
      QTRY_VERIFY(quick());
      QTRY_COMPARE(marked_line(quick()->QuillmoorSci1, kPcMarker),
                   executed_included ? executed_line : files.included_line_left);
      QTRY_COMPARE(marked_line(quick()->QuillmoorSci1, kNextMarker), next_included ? next_line : 0);
      QCOMPARE(quick()->windowTitle(), QString("Quick Assembler Editor - loop.inc"));
    } else if (quick()) {
      QCOMPARE(marked_line(quick()->QuillmoorSci1, kPcMarker), files.included_line_left);
      QCOMPARE(marked_line(quick()->QuillmoorSci1, kNextMarker), 0);
    }
    EditorControl* source = assembler_->QuillmoorSci1;
    QCOMPARE(marked_line(source, kPcMarker), executed_included ? files.main_line_left : executed_line);
    QCOMPARE(marked_line(source, kNextMarker), next_included ? 0 : next_line);
    QCOMPARE(marked_line(assembler_->QuillmoorSci2, kPcMarker), map().track_listing_line[executed]);
  }

  // Stop, and the windows closed.
  void finish() {
    if (context().run.sim_running) main_->run().stop_run();
    QTRY_VERIFY(!context().run.sim_running);
    assembler_->QuillmoorSci1->clear();
    assembler_->close();
    main_.reset();
  }

 private slots:
  void init() {
    settings_.reset();
    dialog_context() = DialogContext{};
    folder_ = std::make_unique<QTemporaryDir>();
    EventsInsideTimersApplication::instance().timer_events_inside_timeouts = 0;
  }

  void cleanup() {
    if (main_) finish();
  }

  void every_editor_marks_where_the_run_ends_data() {
    QTest::addColumn<int32_t>("rate");
    QTest::addColumn<int>("shape_number");
    QTest::addColumn<int>("end_number");
    const std::pair<Shape, const char*> shapes[] = {{Shape::main_file, "main file"},
                                                    {Shape::included_file, "included file"},
                                                    {Shape::back_and_forth, "back and forth"}};
    const std::pair<End, const char*> ends[] = {{End::halt, "HALT"},
                                                {End::breakpoint, "breakpoint"},
                                                {End::machine_code_breakpoint, "Fast Debugger breakpoint"},
                                                {End::stop, "Stop"},
                                                {End::pause_and_step, "pause and step"}};
    for (const int32_t rate : {rate_extremely_fast, rate_ultimate}) {
      for (const auto& [shape, shape_name] : shapes) {
        for (const auto& [end, end_name] : ends)
          QTest::addRow("%s, %s, rate %d", shape_name, end_name, rate) << rate << int(shape) << int(end);
      }
    }
  }

  // The run goes on for several frames (the Quick Assembler Editor opening during it when it
  // reaches the included file), then ends as the row says.
  void every_editor_marks_where_the_run_ends() {
    QFETCH(int32_t, rate);
    QFETCH(int, shape_number);
    QFETCH(int, end_number);
    const auto shape = static_cast<Shape>(shape_number);
    const auto end = static_cast<End>(end_number);
    const ShapeFiles files = write_shape(*folder_, shape, end == End::halt);
    open_and_load(files.main_source);
    start_at(rate);
    if (end != End::halt) {
      QTRY_VERIFY_WITH_TIMEOUT(context().machine.instruction_count > 100'000, kRunWaitMs);
      QTest::qWait(4 * kTrackingFrameMs);
      QVERIFY(context().run.sim_running);
    }
    switch (end) {
      case End::halt: break;
      case End::breakpoint: {
        if (files.breakpoint_in_included) QTRY_VERIFY(quick() && quick()->windowTitle().endsWith("loop.inc"));
        EditorControl* editor = files.breakpoint_in_included ? quick()->QuillmoorSci1 : assembler_->QuillmoorSci1;
        emit editor->margin_clicked(2, files.breakpoint_line);
        QCOMPARE(editor->breakpoint_list(), std::vector<int>{files.breakpoint_line});
        break;
      }
      case End::machine_code_breakpoint:
        main_->context().machine_code_breakpoints.add_address(
            map().find_address_of_file_line(files.breakpoint_in_included ? 1 : 0, files.breakpoint_line));
        break;
      case End::stop: main_->run().stop_run(); break;
      case End::pause_and_step: main_->run().select_rate(rate_step_by_step); break;
    }
    if (end == End::halt || end == End::stop) {
      QTRY_VERIFY_WITH_TIMEOUT(!context().run.sim_running, kRunWaitMs);
    } else {
      QTRY_COMPARE(context().run.sim_rate, rate_step_by_step);
      QTRY_VERIFY(!context().run.loop_active);
    }
    QCOMPARE(timer_events_inside_timeouts(), 0);
    marks_stand_where_the_run_left_off(files);
    if (QTest::currentTestFailed()) return;
    if (end == End::pause_and_step || end == End::breakpoint) {
      main_->menus().menustep->trigger();
      marks_stand_where_the_run_left_off(files);
      if (QTest::currentTestFailed()) return;
    }
  }

  // F1 twice at Ultimate on a program whose loop is in an included file, the Quick Assembler
  // Editor closed: it opens during the first run, and the marks' frame timer comes due while it
  // does. It used to let events run from inside the timer, which ran the timer again inside itself
  // until the process crashed, and marked lines the run had left.
  void a_run_through_an_included_file_twice_while_the_quick_editor_opens() {
    const ShapeFiles files = write_shape(*folder_, Shape::included_file, true);
    open_and_load(files.main_source);
    const SlowQuickEditorShow slow_show;
    for (int run = 1; run <= 2; ++run) {
      start_at(rate_ultimate);
      QTRY_VERIFY_WITH_TIMEOUT(!context().run.sim_running, kRunWaitMs);
      QCOMPARE(timer_events_inside_timeouts(), 0);
      marks_stand_where_the_run_left_off(files);
      if (QTest::currentTestFailed()) return;
      QCOMPARE(marked_line(quick()->QuillmoorSci1, kPcMarker), 10);  // halt
    }
  }
};

}  // namespace corvanta

EVENTS_INSIDE_TIMERS_TEST_MAIN(corvanta::FastRateMarksTest)
#include "fast_rate_marks_test.moc"
