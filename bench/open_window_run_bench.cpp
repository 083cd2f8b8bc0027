// A run at the Extremely Fast and the Ultimate rate with one tool window open (or 50,000
// machine-code breakpoints set) against the same run with none, in the same main window: the
// ratio of the CPU time an instruction takes, which a loaded machine leaves alone. The goal: at
// most 2 for Watch Variables tracking the writes of a loop of INC (HL) over 10 and 10,000
// Integers, for 50,000 breakpoints never hit with the Breakpoints Manager closed and open, for
// the Simulation Log Viewer once full, and for a memory editor, Peripheral Devices, the I/O Ports
// Editor and the Video Memory Screen. The viewer while it fills stores and colours a row for each
// instruction; its row shows that cost, which ends at its 450,000 rows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <ctime>
#include <functional>
#include <string>

#include "foundation/number_texts.h"
#include "foundation/windows/window_manager.h"
#include "mainwindow/main_window.h"
#include "qt_bench_main.h"

namespace {

using corvanta::MainWindow;
using corvanta::ToolWindow;

// INC (HL) over 8000h..FFFFh, then again from 8000h: a new write address every third
// instruction, each Integer of the watch list written twice.
constexpr std::array<uint8_t, 12> inc_loop = {
    0x21, 0x00, 0x80,  // 0000 LD HL,8000H
    0x34,              // 0003 INC (HL)
    0x2C,              // 0004 INC L
    0x20, 0xFC,        // 0005 JR NZ,0003H
    0x24,              // 0007 INC H
    0x20, 0xF9,        // 0008 JR NZ,0003H
    0x18, 0xF4,        // 000A JR 0000H
};

// JP START over 50,000 NOPs that never run, then a loop that counts BC down for ever.
constexpr int32_t nop_count = 50000;
constexpr int32_t loop_start = 3 + nop_count;  // C353h
constexpr std::array<uint8_t, 10> count_loop = {
    0x01, 0x00, 0x00,  // LD BC,0
    0x0B,              // DEC BC
    0x78,              // LD A,B
    0xB1,              // OR C
    0x20, 0xFB,        // JR NZ,DEC BC
    0x18, 0xF6,        // JR LD BC,0
};

double thread_cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The CPU seconds an instruction takes over a run of about `seconds` at the rate, ticked as the
// event loop would tick it, the views repainted after each tick.
double cpu_per_instruction(MainWindow& window, int32_t rate, double seconds,
                           const std::function<void(MainWindow&)>& after_start) {
  window.run().select_rate(rate);
  window.run().start_run();
  after_start(window);
  const int64_t before = window.context().machine.instruction_count;
  const double start = thread_cpu_seconds();
  double now = start;
  while (now - start < seconds) {
    window.run().tick();
    window.peripheral_windows().repaint_views();
    QApplication::processEvents();
    now = thread_cpu_seconds();
  }
  const int64_t executed = window.context().machine.instruction_count - before;
  window.run().stop_run();
  QApplication::processEvents();
  return (now - start) / static_cast<double>(std::max<int64_t>(executed, 1));
}

struct Scenario {
  std::function<void(MainWindow&)> prepare;                           // once, before the first run
  std::function<void(MainWindow&)> open;                              // before each run with the window
  std::function<void(MainWindow&)> close;                             // after it
  std::function<void(MainWindow&)> after_start = [](MainWindow&) {};  // each run with the window
};

void close_window(ToolWindow number) {
  if (QWidget* w = corvanta::window_registry().window(number)) w->close();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs without and with the scenario by turns, arg 0 at Extremely Fast, arg 1 at Ultimate.
void measure(benchmark::State& state, const Scenario& scenario) {
  const int32_t rate = state.range(0) == 0 ? corvanta::rate_extremely_fast : corvanta::rate_ultimate;
  const double seconds = 0.5;
  MainWindow window;
  window.show();
  scenario.prepare(window);
  double without = 0;
  double with = 0;
  for (auto _ : state) {
    without += cpu_per_instruction(window, rate, seconds, [](MainWindow&) {});
    scenario.open(window);
    with += cpu_per_instruction(window, rate, seconds, scenario.after_start);
    scenario.close(window);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["no_window_Minstr/s"] = n / without * 1e-6;
  state.counters["window_Minstr/s"] = n / with * 1e-6;
  state.counters["ratio"] = with / without;
}

void load_code(MainWindow& window, int32_t at, const auto& code) {
  std::copy(code.begin(), code.end(), window.context().machine.memory.begin() + at);
}

void load_inc_loop(MainWindow& window) {
  window.context().machine.memory.fill(0);
  load_code(window, 0, inc_loop);
}

void watch_integers(MainWindow& window, int32_t count) {
  corvanta::WatchList& list = window.debug_link().watch_lists().watch_all;
  list.clear();
  for (int32_t i = 0; i < count; ++i) list.push_back({"v(" + std::to_string(i) + ")", 3, 0x8000 + 2 * i, 0});
}

void BM_WatchVariables(benchmark::State& state) {
  const auto count = static_cast<int32_t>(state.range(1));
  measure(state, {[count](MainWindow& w) {
                    load_inc_loop(w);
                    watch_integers(w, count);
                  },
                  [](MainWindow& w) { w.debug_link().menuwatch_Click(); },
                  [](MainWindow&) { close_window(ToolWindow::watch_variables); }});
}
BENCHMARK(BM_WatchVariables)
    ->ArgsProduct({{0, 1}, {10, 10000}})
    ->ArgNames({"ultimate", "variables"})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The program of 50,000 NOPs and its listing, loaded as a program file; the saved form of a
// breakpoint on every NOP.
struct NopProgram {
  QTemporaryDir folder;
  std::string breakpoints;

  NopProgram() {
    std::string bytes = {'\xC3', static_cast<char>(loop_start & 0xFF), static_cast<char>(loop_start >> 8)};
    bytes.append(nop_count, '\0');
    bytes.append(count_loop.begin(), count_loop.end());
    QFile program(folder.filePath(QStringLiteral("nops.obj")));
    program.open(QIODevice::WriteOnly);
    program.write(bytes.data(), static_cast<qint64>(bytes.size()));
    std::string listing = "0001   0000 C3 53 C3    JP START\r\n";
    for (int32_t i = 0; i < nop_count; ++i) {
      const std::string address = corvanta::hex4(static_cast<uint32_t>(3 + i));
      listing += corvanta::hex4(static_cast<uint32_t>((i + 2) % 10000)) + "   " + address + " 00          NOP\r\n";
      breakpoints += address;
    }
    listing +=
        "0000   C353 01 00 00    START: LD BC,0\r\n0000   C356 0B          L1: DEC BC\r\n"
        "0000   C357 78          LD A,B\r\n0000   C358 B1          OR C\r\n"
        "0000   C359 20 FB       JR NZ,L1\r\n0000   C35B 18 F6       JR START\r\n";
    QFile file(folder.filePath(QStringLiteral("nops.lst")));
    file.open(QIODevice::WriteOnly);
    file.write(listing.data(), static_cast<qint64>(listing.size()));
  }

  void load(MainWindow& window) {
    window.context().last_path = folder.path() + QStringLiteral("/");
    window.load_program_file(QStringLiteral("nops.obj"));
  }
};

void set_breakpoints(MainWindow& window, const std::string& saved) {
  corvanta::MachineCodeBreakpointList& list = window.context().machine_code_breakpoints;
  list.reset_breakpoint_list();
  if (!saved.empty()) list.load_saved_form(saved);
  list.sort_addresses();
}

// Arg breakpoints: 0 with the Breakpoints Manager open, 50,000 with it closed or open (manager 1).
void BM_Breakpoints(benchmark::State& state) {
  const bool manager = state.range(2) == 1;
  const bool set = state.range(1) > 0;
  NopProgram program;
  const std::string saved = set ? program.breakpoints : std::string();
  measure(state, {[&program](MainWindow& w) { program.load(w); },
                  [&](MainWindow& w) {
                    if (manager) w.debug_link().menubreak_Click();
                    set_breakpoints(w, saved);
                  },
                  [manager](MainWindow& w) {
                    set_breakpoints(w, {});
                    if (manager) close_window(ToolWindow::breakpoints_manager);
                  }});
}
BENCHMARK(BM_Breakpoints)
    ->Args({0, 0, 1})
    ->Args({0, 50000, 0})
    ->Args({0, 50000, 1})
    ->Args({1, 0, 1})
    ->Args({1, 50000, 0})
    ->Args({1, 50000, 1})
    ->ArgNames({"ultimate", "breakpoints", "manager"})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Arg full 1: the viewer takes its 450,000 rows as the run starts (Start empties it), so that the
// run goes on with it full; 0: it fills during the run.
void BM_LogViewer(benchmark::State& state) {
  Scenario scenario{load_inc_loop, [](MainWindow& w) { w.debug_link().menulogviewer_Click(); },
                    [](MainWindow&) { close_window(ToolWindow::simulation_log_viewer); }};
  if (state.range(1) == 1) {
    scenario.after_start = [](MainWindow& w) {
      const std::string row(corvanta::log_row_length, ' ');
      for (int32_t n = 0; n < corvanta::log_row_limit; ++n) w.debug_link().logadd(row);
    };
  }
  measure(state, scenario);
}
BENCHMARK(BM_LogViewer)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"ultimate", "full"})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_MachineView(benchmark::State& state) {
  const auto view = static_cast<ToolWindow>(state.range(1));
  measure(state, {load_inc_loop, [view](MainWindow& w) { w.peripheral_windows().open_window(view); },
                  [view](MainWindow&) { close_window(view); }});
}
BENCHMARK(BM_MachineView)
    ->ArgsProduct(
        {{0, 1},
         {static_cast<int64_t>(ToolWindow::memory_editor), static_cast<int64_t>(ToolWindow::peripheral_devices),
          static_cast<int64_t>(ToolWindow::io_ports_editor), static_cast<int64_t>(ToolWindow::video_memory_screen)}})
    ->ArgNames({"ultimate", "window"})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv); }
