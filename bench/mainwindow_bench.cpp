// The main window at the Ultimate rate against the bare engine on the same long loop: the
// run controller's batches with the window's bus and services attached, in instructions per
// second. The window should reach at least 0.85 of the engine's own batches on the loop
// (BM_BareEngineBatches; BM_BareEngineLoop steps them one by one); with every machine
// view open and the loop writing to two devices, at least a quarter. The variants with a
// tool window that follows every step: a busy one doing nothing, the Breakpoints Manager
// following the PC (at least half the busy rate), and the Simulation Log Viewer against the
// same run writing log.txt (at least 0.9 of it), and Watch Variables tracking the writes over
// 10,000 entries (at least 0.8 of the busy rate), with its redraw for 10, 100 and 10,000 entries.
// Beside them the Extremely Fast rate, whose panel follows every instruction. With one external
// module that answers nothing attached, the Ultimate run keeps at least half the rate of
// BM_WindowUltimateBatches.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <array>

#include "engine/z80_step.h"
#include "foundation/settings_store.h"
#include "mainwindow/main_window.h"
#include "peripherals/module_trial_load.h"
#include "qt_bench_main.h"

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

// The same loop with each byte also written to an OUT device (20h) and the text device (21h).
constexpr std::array<uint8_t, 17> device_loop = {
    0x21, 0x00, 0x40,  // LD HL,4000H
    0x06, 0x00,        // LD B,0
    0x7E,              // LD A,(HL)
    0x80,              // ADD A,B
    0x77,              // LD (HL),A
    0xD3, 0x20,        // OUT (20H),A
    0xD3, 0x21,        // OUT (21H),A
    0x23,              // INC HL
    0x10, 0xF6,        // DJNZ 0005H
    0x18, 0xEF,        // JR 0000H
};

template <size_t N>
void load(corvanta::Machine& m, const std::array<uint8_t, N>& code) {
  for (size_t i = 0; i < code.size(); ++i) m.memory[i] = code[i];
}

void load(corvanta::Machine& m) { load(m, long_loop); }

// Ticks of the run loop at the rate with the window's events between them, as the event loop would run
// them; the open views repaint once per tick, as often as their frame timer could.
void run_ticks(benchmark::State& state, corvanta::MainWindow& window, int32_t rate) {
  window.run().select_rate(rate);
  window.run().start_run();
  int64_t executed = 0;
  for (auto _ : state) {
    const int64_t before = window.context().machine.instruction_count;
    window.run().tick();
    window.peripheral_windows().repaint_views();
    QApplication::processEvents();
    executed += window.context().machine.instruction_count - before;
  }
  window.run().stop_run();
  state.counters["instructions/s"] = benchmark::Counter(static_cast<double>(executed), benchmark::Counter::kIsRate);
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

// The same steps in the engine's batches of 1024, as the window's run loop asks for them.
void BM_BareEngineBatches(benchmark::State& state) {
  auto m = std::make_unique<corvanta::Machine>();
  m->settings.make_mnemonic = false;
  load(*m);
  for (auto _ : state) {
    for (uint64_t ran = 0; ran < 100000;) ran += corvanta::z80_run(*m, 1024);
  }
  state.counters["instructions/s"] =
      benchmark::Counter(static_cast<double>(m->instruction_count), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareEngineBatches)->Unit(benchmark::kMillisecond);

// Runs the long loop in the window at the rate, one run-loop tick and the events after it per
// iteration, and reports the instructions executed per second.
void run_window_at(benchmark::State& state, int32_t rate) {
  corvanta::MainWindow window;
  window.show();
  load(window.context().machine);
  run_ticks(state, window, rate);
}

void BM_WindowUltimateBatches(benchmark::State& state) { run_window_at(state, corvanta::rate_ultimate); }
BENCHMARK(BM_WindowUltimateBatches)->Unit(benchmark::kMillisecond);

// Every data access of the loop and every instruction call the module once.
void BM_WindowUltimateOneQuietModule(benchmark::State& state) {
  corvanta::set_module_trial_program(MODULE_TRIAL_PROGRAM);
  corvanta::SettingsStore& store = corvanta::SettingsStore::instance();
  store.save_subkey_setting(QLatin1String(corvanta::module_libraries_subkey), QStringLiteral("TestModule"),
                            QStringLiteral(QUIET_MODULE_PATH));
  store.save_setting(QStringLiteral("External Module 1"), QStringLiteral("TestModule.Quiet"));
  {
    corvanta::MainWindow window;
    window.show();
    load(window.context().machine);
    run_ticks(state, window, corvanta::rate_ultimate);
  }
  store.save_setting(QStringLiteral("External Module 1"), QStringLiteral("OFF"));
}
BENCHMARK(BM_WindowUltimateOneQuietModule)->Unit(benchmark::kMillisecond);

// The Extremely Fast rate with the register panel live (texts set after every instruction, the
// window painted once per tick); the goal is at least 20,000 instructions per second.
void BM_WindowExtremelyFastTicks(benchmark::State& state) { run_window_at(state, corvanta::rate_extremely_fast); }
BENCHMARK(BM_WindowExtremelyFastTicks)->Unit(benchmark::kMillisecond);

void BM_WindowUltimateWithMachineViews(benchmark::State& state) {
  corvanta::SettingsStore& store = corvanta::SettingsStore::instance();
  store.save_setting(QStringLiteral("Device 1"), QStringLiteral("ON"));
  store.save_setting(QStringLiteral("Device 1 Port Number"), QStringLiteral("32"));
  store.save_setting(QStringLiteral("Device 5"), QStringLiteral("ON"));
  store.save_setting(QStringLiteral("Device 5 Port Number"), QStringLiteral("33"));
  store.save_setting_num(QStringLiteral("Prompt Before IN New"), 1);
  store.save_setting_num(QStringLiteral("Video Addr"), 0x4000);
  corvanta::MainWindow window;
  window.show();
  load(window.context().machine, device_loop);
  for (corvanta::ToolWindow view : {corvanta::ToolWindow::memory_editor, corvanta::ToolWindow::memory_editor_2,
                                    corvanta::ToolWindow::memory_editor_3, corvanta::ToolWindow::peripheral_devices,
                                    corvanta::ToolWindow::video_memory_screen, corvanta::ToolWindow::io_ports_editor})
    window.peripheral_windows().open_window(view);
  run_ticks(state, window, corvanta::rate_ultimate);
}
BENCHMARK(BM_WindowUltimateWithMachineViews)->Unit(benchmark::kMillisecond);

// A tool window that wants every step and does nothing with it.
struct BusyTool : corvanta::ToolWindows {
  bool idle_between_instructions() const override { return false; }
};

void BM_WindowUltimateBusyTool(benchmark::State& state) {
  corvanta::MainWindow window;
  window.show();
  BusyTool busy;
  window.add_tool_windows(&busy);
  load(window.context().machine);
  run_ticks(state, window, corvanta::rate_ultimate);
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
  listing.write(
      "0001   0000 21 00 40    LD HL,4000H\r\n0002   0003 06 00       LD B,0\r\n"
      "0003   0005 7E          LD A,(HL)\r\n0004   0006 80          ADD A,B\r\n"
      "0005   0007 77          LD (HL),A\r\n0006   0008 23          INC HL\r\n"
      "0007   0009 10 FA       DJNZ 0005H\r\n0008   000B 18 F3       JR 0000H\r\n");
  listing.close();
  corvanta::MainWindow window;
  window.show();
  window.context().last_path = folder.path() + QStringLiteral("/");
  window.load_program_file(QStringLiteral("loop.obj"));
  window.debug_link().menubreak_Click();
  run_ticks(state, window, corvanta::rate_ultimate);
}
BENCHMARK(BM_WindowUltimateBreakpointsManager)->Unit(benchmark::kMillisecond);

// Integers over the loop's memory and far beyond: the loop hits a new entry every other write,
// and the display scrolls whenever the written entry leaves the rows.
void watch_integers(corvanta::MainWindow& window, int32_t count) {
  corvanta::WatchList& list = window.debug_link().watch_lists().watch_all;
  for (int32_t i = 0; i < count; ++i) list.push_back({"v(" + std::to_string(i) + ")", 3, 0x4000 + 2 * i, 0});
}

void BM_WindowUltimateWatchVariables(benchmark::State& state) {
  corvanta::MainWindow window;
  window.show();
  watch_integers(window, 10000);
  window.debug_link().menuwatch_Click();
  load(window.context().machine);
  run_ticks(state, window, corvanta::rate_ultimate);
}
BENCHMARK(BM_WindowUltimateWatchVariables)->Unit(benchmark::kMillisecond);

// One redraw and the rows it builds: 10 entries fill part of the display, 100 and 10,000 all of it.
void BM_WatchVariablesRedraw(benchmark::State& state) {
  corvanta::MainWindow window;
  watch_integers(window, static_cast<int32_t>(state.range(0)));
  window.debug_link().menuwatch_Click();
  corvanta::WatchWindow& watch = *window.debug_link().watch_window();
  for (auto _ : state) {
    watch.refreshwatch();
    benchmark::DoNotOptimize(watch.shown_lines());
  }
}
BENCHMARK(BM_WatchVariablesRedraw)->Arg(10)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Arg 1: the viewer's buffer was filled once before (a later run), so its memory is in place;
// arg 0: the first run fills fresh memory.
void BM_WindowUltimateLogViewer(benchmark::State& state) {
  corvanta::MainWindow window;
  window.show();
  load(window.context().machine);
  window.debug_link().menulogviewer_Click();
  if (state.range(0) == 1) {
    const std::string row(corvanta::log_row_length, ' ');
    for (int32_t n = 0; n < corvanta::log_row_limit; ++n) window.debug_link().logadd(row);
  }
  run_ticks(state, window, corvanta::rate_ultimate);
}
BENCHMARK(BM_WindowUltimateLogViewer)->Arg(0)->Arg(1)->ArgNames({"warm"})->Unit(benchmark::kMillisecond);

void BM_WindowUltimateWritingLogTxt(benchmark::State& state) {
  QTemporaryDir folder;
  corvanta::MainWindow window;
  window.show();
  window.context().last_path = folder.path() + QStringLiteral("/");
  window.context().options.logging_enabled = 1;
  load(window.context().machine);
  run_ticks(state, window, corvanta::rate_ultimate);
}
BENCHMARK(BM_WindowUltimateWritingLogTxt)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv); }
