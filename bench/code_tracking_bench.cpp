// Code tracking at the Ultimate rate: a loop of 262,146 instructions run to its HALT from the
// assembler window, from its short source and from the same source followed by 3,000 NOPs that
// never run, and by the same and 97,000 comment lines; a shorter loop in an included file, followed
// in the Quick Assembler Editor; and a compiled BASIC program run from the BASIC Compiler window,
// its .asm shown in the assembler window or that window closed, and the same statements in an
// included file, which tracking follows in the Quick Basic Editor. Each with tracking on (Mark Next
// Instruction and Keep In Focus on) and off. And runs of about 50 million instructions (BM_LongRun,
// BM_LongBasicRun). The goals, with tracking on: the long sources take at most 1.5 times the short
// one, and the BASIC program with its .asm shown at most twice the same run with the assembler
// window closed; a long run at most twice the same with the assembler window closed, however often
// it moves between files and whether the Quick Assembler Editor is open, minimized or closed.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include "asmwindows/assembler_window.h"
#include "asmwindows/quick_assembler_editor.h"
#include "basic_window_settings.h"
#include "basicwindows/basic_compiler_window.h"
#include "basicwindows/quick_basic_editor.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"
#include "mainwindow/main_window.h"
#include "mainwindow/tests/tracking_loops.h"
#include "qt_bench_main.h"

namespace {

constexpr char kLoop[] =
    "\torg 0\r\n"
    "\tld bc,0\r\n"
    "l1:\tdec bc\r\n"
    "\tld a,b\r\n"
    "\tor c\r\n"
    "\tjr nz,l1\r\n"
    "\thalt\r\n";

// Closes the message boxes that come while it lives: the notices of a build, the summary of Stop.
class BoxCloser {
 public:
  BoxCloser() {
    QObject::connect(&timer_, &QTimer::timeout, [] {
      if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    timer_.start(5);
  }

 private:
  QTimer timer_;
};

// Runs the loaded program to its HALT at Ultimate: CPU ms of the run.
double run_loaded_to_halt(corvanta::MainWindow& window) {
  const BoxCloser closer;
  window.run().select_rate(corvanta::rate_ultimate);
  const std::clock_t start = std::clock();
  window.run().start_run();
  while (window.context().run.sim_running) {
    window.run().tick();
    QApplication::processEvents();
  }
  return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// Builds and loads with the command given, then runs the program to its HALT at Ultimate; the
// milliseconds of CPU time the run took, or a negative number when it did not load.
double run_to_halt(corvanta::MainWindow& window, QAction* build_and_load) {
  {
    const BoxCloser closer;
    build_and_load->trigger();
  }
  if (window.loader().program_size == 0) return -1;
  return run_loaded_to_halt(window);
}

// Each of the state's runs built, loaded and run to HALT by `build_and_load`: the CPU time of the
// run and the instructions it took, or false when the program did not load.
bool time_runs(benchmark::State& state, corvanta::MainWindow& window, QAction* build_and_load) {
  double ms = 0;
  for (auto _ : state) {
    const double run_ms = run_to_halt(window, build_and_load);
    if (run_ms < 0) {
      state.SkipWithError("the program did not load");
      return false;
    }
    ms += run_ms;
  }
  state.counters["run_cpu_ms"] = ms / static_cast<double>(state.iterations());
  state.counters["instructions"] = static_cast<double>(window.context().machine.instruction_count);
  return true;
}

// The assembler window opens the source, with tracking on (Mark Next Instruction and Keep In Focus
// on) or off, and HALT stops the run.
void store_assembler_run_settings(const QString& source, bool tracking) {
  corvanta::SettingsStore& store = corvanta::SettingsStore::instance();
  store.save_setting(QStringLiteral("Auto Start Asm File"), source);
  store.save_setting(QStringLiteral("Show Confirmations"), QStringLiteral("ON"));
  store.save_setting_num(QStringLiteral("HALT Stops Simulation New"), 1);
  store.save_setting_num(QStringLiteral("Assembler Code Tracking"), tracking ? 1 : 0);
  store.save_setting_num(QStringLiteral("Assembler Code Tracking Mark Next"), 1);
  store.save_setting_num(QStringLiteral("Assembler Code Tracking Keep In Focus"), 1);
}

// Opens the source in the assembler window and runs it to its HALT once per iteration: CPU ms of
// the run.
void run_from_assembler_window(benchmark::State& state, const QString& source, bool tracking) {
  store_assembler_run_settings(source, tracking);
  corvanta::MainWindow window;
  window.show();
  window.assembler_link().open_assembler_window();
  corvanta::AssemblerWindow* assembler = window.assembler_link().assembler_window();
  if (!time_runs(state, window, assembler->menuassembleload)) return;
  if (corvanta::QuickAssemblerEditor* quick = assembler->quick_editor(false)) quick->close();
  assembler->QuillmoorSci1->clear();
  assembler->close();
}

void BM_LoopBesideLongSource(benchmark::State& state) {
  const int extra_lines = static_cast<int>(state.range(0));
  const bool tracking = state.range(1) == 1;
  QTemporaryDir folder;
  QFile source(folder.filePath(QStringLiteral("loop.asm")));
  source.open(QIODevice::WriteOnly);
  source.write(kLoop);
  // NOPs that never run, and past 3,000 comments: the code must stay within 64K.
  for (int i = 0; i < extra_lines; ++i) source.write(i < 3000 ? "\tnop\r\n" : "; never runs\r\n");
  source.write("\tend\r\n");
  source.close();
  run_from_assembler_window(state, source.fileName(), tracking);
}
BENCHMARK(BM_LoopBesideLongSource)
    ->ArgsProduct({{0, 3000, 100000}, {1, 0}})
    ->ArgNames({"lines", "tracking"})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// A shorter loop (16,387 instructions) in an included file, which tracking follows in the Quick
// Assembler Editor.
void BM_LoopInIncludedFile(benchmark::State& state) {
  const bool tracking = state.range(0) == 1;
  QTemporaryDir folder;
  QFile main_source(folder.filePath(QStringLiteral("main.asm")));
  main_source.open(QIODevice::WriteOnly);
  main_source.write("\torg 0\r\n\tinclude \"inner.asm\"\r\n\tend\r\n");
  main_source.close();
  QFile inner(folder.filePath(QStringLiteral("inner.asm")));
  inner.open(QIODevice::WriteOnly);
  inner.write("\tld bc,4096\r\nl1:\tdec bc\r\n\tld a,b\r\n\tor c\r\n\tjr nz,l1\r\n\thalt\r\n");
  inner.close();
  run_from_assembler_window(state, main_source.fileName(), tracking);
}
BENCHMARK(BM_LoopInIncludedFile)->Arg(1)->Arg(0)->ArgName("tracking")->Iterations(3)->Unit(benchmark::kMillisecond);

// Opens the source in the BASIC Compiler window, after the assembler window when asked, and runs
// its program to its End once per iteration: CPU ms of the run. True when the run showed the Quick
// Basic Editor.
bool run_from_basic_window(benchmark::State& state, const QString& source, bool tracking, bool open_assembler) {
  store_basic_window_settings(source, tracking);
  corvanta::SettingsStore::instance().save_setting_num(QStringLiteral("HALT Stops Simulation New"), 1);
  corvanta::MainWindow window;
  window.show();
  if (open_assembler) window.assembler_link().open_assembler_window();
  window.basic_link().open_basic_window();
  corvanta::BasicCompilerWindow* basic = window.basic_link().basic_window();
  if (!time_runs(state, window, basic->menucompileassembleload)) return false;
  corvanta::QuickBasicEditor* quick = basic->quick_basic_editor(false);
  if (quick) quick->close();
  if (corvanta::AssemblerWindow* assembler = window.assembler_link().assembler_window()) {
    assembler->QuillmoorSci1->clear();
    assembler->close();
  }
  basic->QuillmoorSci1->clear();
  basic->close();
  return quick != nullptr;
}

// A BASIC program of 255 lines, 250 of them a statement in a loop, compiled, assembled and loaded
// with F9 and run to its End with BASIC tracking on.
void BM_BasicProgramBesideItsAsm(benchmark::State& state) {
  const bool assembler_open = state.range(0) == 1;
  const bool tracking = state.range(1) == 1;
  QTemporaryDir folder;
  QFile source(folder.filePath(QStringLiteral("sums.bas")));
  source.open(QIODevice::WriteOnly);
  source.write("Dim n As Integer\r\nDim a As Integer\r\nFor n = 1 To 100\r\n");
  for (int i = 0; i < 250; ++i) source.write("a = a + n\r\n");
  source.write("Next n\r\nEnd\r\n");
  source.close();
  corvanta::SettingsStore::instance().save_setting_num(QStringLiteral("Assembler Code Tracking"), tracking ? 1 : 0);
  run_from_basic_window(state, source.fileName(), tracking, assembler_open);
}
BENCHMARK(BM_BasicProgramBesideItsAsm)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->ArgNames({"assembler", "tracking"})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// 250 statements run 3,000 times through a jump to them (about 0.4 s at Ultimate, so that the
// marks are shown on the refresh ticks): after the main program's End, or in an included file,
// where tracking follows them in the Quick Basic Editor. The assembler window stays closed.
void BM_BasicLoopInIncludedFile(benchmark::State& state) {
  const bool included = state.range(0) == 1;
  const bool tracking = state.range(1) == 1;
  QByteArray statements = "ASM:sums:\r\n";
  for (int i = 0; i < 250; ++i) statements += "a = a + n\r\n";
  statements += "ASM: jp back\r\n";
  QTemporaryDir folder;
  QFile source(folder.filePath(QStringLiteral("sums.bas")));
  source.open(QIODevice::WriteOnly);
  source.write(
      "Dim n As Integer\r\nDim a As Integer\r\nFor n = 1 To 3000\r\nASM: jp sums\r\nASM:back:\r\nNext n\r\n"
      "End\r\n");
  source.write(included ? QByteArray("Include \"lib.bas\"\r\n") : statements);
  source.close();
  QFile library(folder.filePath(QStringLiteral("lib.bas")));
  library.open(QIODevice::WriteOnly);
  library.write(statements);
  library.close();
  state.counters["quick_editor_shown"] = run_from_basic_window(state, source.fileName(), tracking, false) ? 1 : 0;
}
BENCHMARK(BM_BasicLoopInIncludedFile)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->ArgNames({"included", "tracking"})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Runs of about 50 million instructions at Ultimate, whose tracking cost must not grow with the run's
// length nor with how often it moves between files: with tracking on at most twice the same run with
// the assembler window closed.
enum class LongRunShape : int64_t { one_file, included_file, back_and_forth };
enum class LongRunTracking : int64_t { on, window_closed, off };
enum class QuickEditorBefore : int64_t { open, minimized, closed };

// The counting loop run 200 times over: 52.4 million instructions. The back-and-forth one, eight
// instructions a round, run 96 times over: 50.3 million instructions.
constexpr int kLongLoopRounds = 200, kBackAndForthRounds = 96;
// On a loaded machine one run in a few takes half again as long as the others: the medians of
// seven repetitions of three runs hold where the means of three runs did not.
constexpr int kLongRunRepetitions = 7;

void write_text(const QString& path, const QByteArray& text) {
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(text);
}

void BM_LongRun(benchmark::State& state) {
  const auto shape = static_cast<LongRunShape>(state.range(0));
  const auto tracking = static_cast<LongRunTracking>(state.range(1));
  const auto quick_before = static_cast<QuickEditorBefore>(state.range(2));
  QTemporaryDir folder;
  const QString main_path = folder.filePath(QStringLiteral("main.asm"));
  const QString include_path = folder.filePath(QStringLiteral("loop.inc"));
  switch (shape) {
    case LongRunShape::one_file: write_text(main_path, corvanta::count_loop_source(kLongLoopRounds, "halt")); break;
    case LongRunShape::included_file:
      write_text(main_path, "\tinclude \"loop.inc\"\r\n\tend\r\n");
      write_text(include_path, corvanta::count_loop_source(kLongLoopRounds, "halt"));
      break;
    case LongRunShape::back_and_forth:
      write_text(main_path, corvanta::back_and_forth_main(kBackAndForthRounds));
      write_text(include_path, corvanta::back_and_forth_include("halt"));
      break;
  }
  store_assembler_run_settings(main_path, tracking != LongRunTracking::off);
  corvanta::MainWindow window;
  window.show();
  window.assembler_link().open_assembler_window();
  QPointer<corvanta::AssemblerWindow> assembler = window.assembler_link().assembler_window();
  {
    const BoxCloser closer;
    assembler->menuassembleload->trigger();
  }
  if (window.loader().program_size == 0) {
    state.SkipWithError("the program did not load");
    return;
  }
  if (tracking == LongRunTracking::window_closed) assembler->close();
  double ms = 0;
  for (auto _ : state) {
    if (assembler) {
      corvanta::QuickAssemblerEditor* quick = assembler->quick_editor(quick_before != QuickEditorBefore::closed);
      if (quick && quick_before == QuickEditorBefore::closed) quick->close();
      if (quick && quick_before != QuickEditorBefore::closed) {
        quick->prikazifajl(include_path, 0, 0);
        if (quick_before == QuickEditorBefore::minimized) quick->showMinimized();
        else quick->showNormal();
      }
      QApplication::processEvents();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // a closed editor is gone
    }
    ms += run_loaded_to_halt(window);
  }
  state.counters["run_cpu_ms"] = ms / static_cast<double>(state.iterations());
  state.counters["instructions"] = static_cast<double>(window.context().machine.instruction_count);
  if (assembler) {
    if (corvanta::QuickAssemblerEditor* quick = assembler->quick_editor(false)) quick->close();
    assembler->QuillmoorSci1->clear();
    assembler->close();
  }
}
BENCHMARK(BM_LongRun)
    ->ArgNames({"shape", "tracking", "quick_editor"})
    ->ArgsProduct({{int64_t(LongRunShape::one_file)}, {0, 1, 2}, {int64_t(QuickEditorBefore::closed)}})
    ->ArgsProduct({{int64_t(LongRunShape::included_file), int64_t(LongRunShape::back_and_forth)}, {0}, {0, 1, 2}})
    ->ArgsProduct({{int64_t(LongRunShape::included_file), int64_t(LongRunShape::back_and_forth)},
                   {1, 2},
                   {int64_t(QuickEditorBefore::closed)}})
    ->Iterations(3)
    ->Repetitions(kLongRunRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The long run from one file with tracking on, and a breakpoint on the second line after its HALT,
// which the run never reaches (PC stops at the first), or none: at most twice the run with none.
void BM_LongRunBesideABreakpointNeverHit(benchmark::State& state) {
  const bool breakpoint = state.range(0) == 1;
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("main.asm"));
  write_text(path, corvanta::count_loop_source(kLongLoopRounds, "halt\r\n\tnop\r\n\tnop"));
  store_assembler_run_settings(path, true);
  corvanta::MainWindow window;
  window.show();
  window.assembler_link().open_assembler_window();
  corvanta::AssemblerWindow* assembler = window.assembler_link().assembler_window();
  {
    const BoxCloser closer;
    assembler->menuassembleload->trigger();
  }
  if (window.loader().program_size == 0) {
    state.SkipWithError("the program did not load");
    return;
  }
  constexpr int kSecondLineAfterHalt = 11;
  if (breakpoint) emit assembler->QuillmoorSci1->margin_clicked(2, kSecondLineAfterHalt);
  double ms = 0;
  for (auto _ : state) ms += run_loaded_to_halt(window);
  state.counters["run_cpu_ms"] = ms / static_cast<double>(state.iterations());
  state.counters["instructions"] = static_cast<double>(window.context().machine.instruction_count);
  assembler->QuillmoorSci1->clear();
  assembler->close();
}
BENCHMARK(BM_LongRunBesideABreakpointNeverHit)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("breakpoint")
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// A BASIC program of about 50 million instructions (a loop of 250 statements run 40,000 times) run
// from the BASIC Compiler window with tracking on and its .asm shown in the assembler window, the
// same with the assembler window closed, and with tracking off.
void BM_LongBasicRun(benchmark::State& state) {
  const bool assembler_open = state.range(0) == 1;
  const bool tracking = state.range(1) == 1;
  QTemporaryDir folder;
  QByteArray source =
      "Dim m As Integer\r\nDim n As Integer\r\nDim a As Integer\r\nFor m = 1 To 8\r\nFor n = 1 To 5000\r\n";
  for (int i = 0; i < 250; ++i) source += "a = a + n\r\n";
  source += "Next n\r\nNext m\r\nEnd\r\n";
  const QString path = folder.filePath(QStringLiteral("sums.bas"));
  write_text(path, source);
  corvanta::SettingsStore::instance().save_setting_num(QStringLiteral("Assembler Code Tracking"), tracking ? 1 : 0);
  run_from_basic_window(state, path, tracking, assembler_open);
}
BENCHMARK(BM_LongBasicRun)
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->ArgNames({"assembler", "tracking"})
    ->Iterations(3)
    ->Repetitions(kLongRunRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv); }
