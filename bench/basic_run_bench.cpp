// A BASIC loop compiled, assembled and loaded from the BASIC Compiler window, run at the
// Ultimate rate with the window open, in instructions per second: with tracking off and no
// breakpoints, and with tracking on (the statement centred) and a breakpoint the loop never
// reaches. The goal: tracking with a breakpoint keeps at least half the rate without them.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "basic_window_settings.h"
#include "basicwindows/basic_compiler_window.h"
#include "foundation/editor/editor_control.h"
#include "mainwindow/main_window.h"
#include "qt_bench_main.h"

namespace {

constexpr char kLoopProgram[] =
    "Dim count As Byte\r\n"     // 1
    "Dim total As Integer\r\n"  // 2
    "ASM:again:\r\n"            // 3
    "count = count + 1\r\n"     // 4
    "total = total + 2\r\n"     // 5
    "ASM: ld a,(count)\r\n"     // 6
    "ASM: out (1),a\r\n"        // 7
    "ASM: jp again\r\n"         // 8
    "count = 0\r\n";            // 9, never reached

void run_basic_loop(benchmark::State& state) {
  const bool tracking = state.range(0) == 1;
  QTemporaryDir folder;
  QFile source(folder.filePath(QStringLiteral("loop.bas")));
  source.open(QIODevice::WriteOnly);
  source.write(kLoopProgram);
  source.close();
  store_basic_window_settings(source.fileName(), tracking);
  corvanta::MainWindow window;
  window.show();
  window.basic_link().open_basic_window();
  corvanta::BasicCompilerWindow* basic = window.basic_link().basic_window();
  // The reports of the load come as message boxes; each is closed as soon as it shows.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  closer.start(5);
  basic->menucompileassembleload->trigger();
  closer.stop();
  if (!window.context().run.basic_map_ready) {
    state.SkipWithError("the loop was not loaded with its BASIC map");
    return;
  }
  if (tracking) emit basic->QuillmoorSci1->margin_clicked(2, 9);
  window.run().select_rate(corvanta::rate_ultimate);
  window.run().start_run();
  if (tracking != !basic->bas_breakpoint_list().empty()) {
    state.SkipWithError("the breakpoint is not set as asked");
    return;
  }
  int64_t executed = 0;
  for (auto _ : state) {
    const int64_t before = window.context().machine.instruction_count;
    window.run().tick();
    QApplication::processEvents();
    executed += window.context().machine.instruction_count - before;
  }
  window.run().stop_run();
  state.counters["instructions/s"] = benchmark::Counter(static_cast<double>(executed), benchmark::Counter::kIsRate);
  basic->QuillmoorSci1->clear();
  basic->close();
}
BENCHMARK(run_basic_loop)->Arg(0)->Arg(1)->ArgNames({"tracking"})->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv); }
