// The main window at the Ultimate rate against the bare engine on the same long loop: the
// run controller's batches with the window's bus and services attached, in instructions per
// second. The window should reach at least half the bare engine's rate. The variants with a
// tool window that follows every step: a busy one doing nothing, the Breakpoints Manager
// following the PC (at least half the busy rate), and the Simulation Log Viewer against the
// same run writing log.txt (at least 0.9 of it).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <array>

#include "form1.h"
#include "qt_bench_main.h"
#include "z80_step.h"

namespace {

// Reads, adds and writes back 256 bytes from 4000h, then starts again: memory traffic through
// the bus, a counted loop and a jump.
constexpr std::array<uint8_t, 13> long_loop = {
    0x21, 0x00, 0x40,  // LD HL,4000H
    0x06, 0x00,        // LD B,0
    0x7E,              // LD A,(HL)
    0x80,              // ADD A,B
    0x77,              // LD (HL),A
    0x23,              // INC HL
    0x10, 0xFA,        // DJNZ 0005H
    0x18, 0xF3,        // JR 0000H
};

void load(corvanta::Machine& m) {
  for (size_t i = 0; i < long_loop.size(); ++i) m.memory[i] = long_loop[i];
}

void BM_BareEngineLoop(benchmark::State& state) {
  auto m = std::make_unique<corvanta::Machine>();
  m->settings.make_mnemonic = false;
  load(*m);
  for (auto _ : state) {
    for (int i = 0; i < 100000; ++i) corvanta::z80_step(*m);
  }
  state.counters["instructions/s"] =
      benchmark::Counter(static_cast<double>(m->instruction_count), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareEngineLoop)->Unit(benchmark::kMillisecond);

// Runs the window's loop at Ultimate for the benchmark's iterations.
void run_ultimate(benchmark::State& state, corvanta::Form1& window) {
  window.run().menuspeed_Click(corvanta::rate_ultimate);
  window.run().menustart_Click();
  int64_t executed = 0;
  for (auto _ : state) {
    const int64_t before = window.context().machine.instruction_count;
    window.run().tick();
    QApplication::processEvents();
    executed += window.context().machine.instruction_count - before;
  }
  window.run().menustop_Click();
  state.counters["instructions/s"] = benchmark::Counter(static_cast<double>(executed), benchmark::Counter::kIsRate);
}

void BM_WindowUltimateBatches(benchmark::State& state) {
  corvanta::Form1 window;
  window.show();
  load(window.context().machine);
  run_ultimate(state, window);
}
BENCHMARK(BM_WindowUltimateBatches)->Unit(benchmark::kMillisecond);

// A tool window that wants every step and does nothing with it.
struct BusyTool : corvanta::ToolWindows {
  bool idle_between_instructions() const override { return false; }
};

void BM_WindowUltimateBusyTool(benchmark::State& state) {
  corvanta::Form1 window;
  window.show();
  BusyTool busy;
  window.add_tool_windows(&busy);
  load(window.context().machine);
  run_ultimate(state, window);
}
BENCHMARK(BM_WindowUltimateBusyTool)->Unit(benchmark::kMillisecond);

// The long loop as a program file with its listing beside it, opened in the Breakpoints Manager.
void BM_WindowUltimateBreakpointsManager(benchmark::State& state) {
  QTemporaryDir folder;
  QFile program(folder.filePath(QStringLiteral("loop.obj")));
  program.open(QIODevice::WriteOnly);
  program.write(reinterpret_cast<const char*>(long_loop.data()), long_loop.size());
  program.close();
  QFile listing(folder.filePath(QStringLiteral("loop.lst")));
  listing.open(QIODevice::WriteOnly);
  listing.write("0001   0000 21 00 40    LD HL,4000H\r\n0002   0003 06 00       LD B,0\r\n"
                "0003   0005 7E          LD A,(HL)\r\n0004   0006 80          ADD A,B\r\n"
                "0005   0007 77          LD (HL),A\r\n0006   0008 23          INC HL\r\n"
                "0007   0009 10 FA       DJNZ 0005H\r\n0008   000B 18 F3       JR 0000H\r\n");
  listing.close();
  corvanta::Form1 window;
  window.show();
  window.context().last_path = folder.path() + QStringLiteral("/");
  window.load_program_file(QStringLiteral("loop.obj"));
  window.debug_link().menubreak_Click();
  run_ultimate(state, window);
}
BENCHMARK(BM_WindowUltimateBreakpointsManager)->Unit(benchmark::kMillisecond);

// Arg 1: the viewer's buffer was filled once before (a later run), so its memory is in place;
// arg 0: the first run fills fresh memory.
void BM_WindowUltimateLogViewer(benchmark::State& state) {
  corvanta::Form1 window;
  window.show();
  load(window.context().machine);
  window.debug_link().menulogviewer_Click();
  if (state.range(0) == 1) {
    const std::string row(corvanta::log_row_length, ' ');
    for (int32_t n = 0; n < corvanta::log_row_limit; ++n) window.debug_link().logadd(row);
  }
  run_ultimate(state, window);
}
BENCHMARK(BM_WindowUltimateLogViewer)->Arg(0)->Arg(1)->ArgNames({"warm"})->Unit(benchmark::kMillisecond);

void BM_WindowUltimateWritingLogTxt(benchmark::State& state) {
  QTemporaryDir folder;
  corvanta::Form1 window;
  window.show();
  window.context().last_path = folder.path() + QStringLiteral("/");
  window.context().options.logging_enabled = 1;
  load(window.context().machine);
  run_ultimate(state, window);
}
BENCHMARK(BM_WindowUltimateWritingLogTxt)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv); }
