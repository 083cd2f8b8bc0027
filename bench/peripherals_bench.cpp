// The terminals and the ZX Spectrum ROM Interface at the Ultimate rate, in the main window with
// its run loop, next to the bare engine on the same program. A program sending a million bytes
// of text lines to the port terminal should keep at least a quarter of the bare engine's rate,
// and its last 10,000 bytes should come no slower than its first; with the ZX Spectrum
// interface open, a program halting for its frame interrupts, whose handler writes bitmap and
// attribute bytes, should keep at least a quarter of the bare rate too. A million bytes pasted
// into the port terminal's queue, or queued for device 6, should be read by a program in well
// under a second, the queue box repainted as the run goes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <chrono>
#include <vector>

#include "engine/z80_step.h"
#include "foundation/settings_store.h"
#include "mainwindow/main_window.h"
#include "peripherals/device_model.h"
#include "qt_bench_main.h"

namespace {

// Polls the transmit bit of port FEh, then sends the next character of a 56-byte line to
// port FFh, forever.
std::vector<uint8_t> terminal_program() {
  std::vector<uint8_t> code = {
      0x21, 0x20, 0x00,  // 0000 LD HL,0020H
      0xDB, 0xFE,        // 0003 IN A,(FEH)
      0xCB, 0x4F,        // 0005 BIT 1,A
      0x28, 0xFA,        // 0007 JR Z,0003H
      0x7E,              // 0009 LD A,(HL)
      0xB7,              // 000A OR A
      0x28, 0xF3,        // 000B JR Z,0000H
      0xD3, 0xFF,        // 000D OUT (FFH),A
      0x23,              // 000F INC HL
      0x18, 0xF1,        // 0010 JR 0003H
  };
  code.resize(0x20);
  for (char c : std::string("The quick brown fox jumps over the lazy dog 0123456789\r\n")) code.push_back(c);
  code.push_back(0);
  return code;
}

// IM 1, EI and a HALT loop; the handler at 0038h fills 32 bitmap bytes from a moving address
// and one attribute byte.
std::vector<uint8_t> zx_program() {
  std::vector<uint8_t> code = {
      0x31, 0x00, 0xFF,  // 0000 LD SP,FF00H
      0xED, 0x56,        // 0003 IM 1
      0xFB,              // 0005 EI
      0x76,              // 0006 HALT
      0x18, 0xFD,        // 0007 JR 0006H
  };
  code.resize(0x38);
  const std::vector<uint8_t> handler = {
      0xF5, 0xE5, 0xC5,  // PUSH AF, PUSH HL, PUSH BC
      0x2A, 0x00, 0x80,  // LD HL,(8000H)
      0x7C,              // LD A,H
      0xE6, 0x17,        // AND 17H
      0xF6, 0x40,        // OR 40H
      0x67,              // LD H,A      (stays within 4000H-57FFH)
      0x06, 0x20,        // LD B,32
      0x75,              // LD (HL),L
      0x23,              // INC HL
      0x10, 0xFC,        // DJNZ -4
      0x22, 0x00, 0x80,  // LD (8000H),HL
      0x7D,              // LD A,L
      0x32, 0x00, 0x58,  // LD (5800H),A
      0xC1, 0xE1, 0xF1,  // POP BC, POP HL, POP AF
      0xFB,              // EI
      0xC9,              // RET
  };
  code.insert(code.end(), handler.begin(), handler.end());
  return code;
}

void load(corvanta::Machine& m, const std::vector<uint8_t>& code) {
  for (size_t i = 0; i < code.size(); ++i) m.memory[i] = code[i];
}

void bare_run(benchmark::State& state, const std::vector<uint8_t>& code) {
  auto m = std::make_unique<corvanta::Machine>();
  m->settings.make_mnemonic = false;
  m->settings.halt_stops = false;
  load(*m, code);
  for (auto _ : state)
    for (int i = 0; i < 100000; ++i) corvanta::z80_step(*m);
  state.counters["instructions/s"] =
      benchmark::Counter(static_cast<double>(m->instruction_count), benchmark::Counter::kIsRate);
}

void BM_BareTerminalProgram(benchmark::State& state) { bare_run(state, terminal_program()); }
BENCHMARK(BM_BareTerminalProgram)->Unit(benchmark::kMillisecond);

void BM_BareZxProgram(benchmark::State& state) { bare_run(state, zx_program()); }
BENCHMARK(BM_BareZxProgram)->Unit(benchmark::kMillisecond);

// One run of a million bytes; the first and the last 10,000 bytes timed by the ticks they span.
void BM_PortTerminalMillionBytes(benchmark::State& state) {
  using clock = std::chrono::steady_clock;
  corvanta::SettingsStore::instance().save_setting_num(QStringLiteral("Prompt Before IN New"), 0);
  corvanta::MainWindow window;
  window.show();
  load(window.context().machine, terminal_program());
  window.peripheral_windows().open_window(corvanta::ToolWindow::port_terminal);
  corvanta::TerminalWindow* terminal = window.peripheral_windows().terminal_window(corvanta::Terminal::port_mapped);
  constexpr size_t total = 1000000;
  constexpr size_t span = 10000;
  double first_ms = 0;
  double last_ms = 0;
  int64_t executed = 0;
  for (auto _ : state) {
    window.run().select_rate(corvanta::rate_ultimate);
    window.run().start_run();
    const int64_t before = window.context().machine.instruction_count;
    clock::time_point last_start{};
    size_t last_start_bytes = 0;
    const clock::time_point start = clock::now();
    for (;;) {
      const size_t bytes_before = terminal->model().outterm_text.size();
      const clock::time_point tick_start = clock::now();
      window.run().tick();
      window.peripheral_windows().repaint_views();
      QApplication::processEvents();
      const size_t bytes = terminal->model().outterm_text.size();
      if (first_ms == 0 && bytes >= span)
        first_ms = std::chrono::duration<double, std::milli>(clock::now() - start).count() * span / bytes;
      if (last_start_bytes == 0 && bytes >= total - span) {
        last_start = tick_start;
        last_start_bytes = bytes_before;
      }
      if (bytes >= total) {
        last_ms = std::chrono::duration<double, std::milli>(clock::now() - last_start).count() * span /
                  static_cast<double>(bytes - last_start_bytes);
        break;
      }
    }
    window.run().stop_run();
    executed += window.context().machine.instruction_count - before;
  }
  state.counters["instructions/s"] = benchmark::Counter(static_cast<double>(executed), benchmark::Counter::kIsRate);
  state.counters["first_10000_bytes_ms"] = first_ms;
  state.counters["last_10000_bytes_ms"] = last_ms;
}
BENCHMARK(BM_PortTerminalMillionBytes)->Iterations(1)->Unit(benchmark::kMillisecond);

// Runs until the queue is empty; the milliseconds from the start of the run.
template <class QueueEmpty>
double run_until_taken(corvanta::MainWindow& window, QueueEmpty queue_empty) {
  using clock = std::chrono::steady_clock;
  window.run().select_rate(corvanta::rate_ultimate);
  window.run().start_run();
  const clock::time_point start = clock::now();
  while (!queue_empty()) {
    window.run().tick();
    window.peripheral_windows().repaint_views();
    QApplication::processEvents();
  }
  const double ms = std::chrono::duration<double, std::milli>(clock::now() - start).count();
  window.run().stop_run();
  return ms;
}

constexpr size_t pasted_bytes = 1000000;

// Waits for Receive Data Register Full on port FEh and reads port FFh, forever.
const std::vector<uint8_t> terminal_reader = {
    0xDB, 0xFE,  // 0000 IN A,(FEH)
    0xE6, 0x01,  // 0002 AND 01H
    0x28, 0xFA,  // 0004 JR Z,0000H
    0xDB, 0xFF,  // 0006 IN A,(FFH)
    0x18, 0xF6,  // 0008 JR 0000H
};

void BM_PortTerminalPastedMillionBytes(benchmark::State& state) {
  corvanta::SettingsStore::instance().save_setting_num(QStringLiteral("Prompt Before IN New"), 0);
  corvanta::MainWindow window;
  window.show();
  load(window.context().machine, terminal_reader);
  window.peripheral_windows().open_window(corvanta::ToolWindow::port_terminal);
  corvanta::TerminalWindow* terminal = window.peripheral_windows().terminal_window(corvanta::Terminal::port_mapped);
  double ms = 0;
  for (auto _ : state) {
    QApplication::clipboard()->setText(QString(pasted_bytes, QLatin1Char('x')));
    terminal->paste();
    ms += run_until_taken(window, [terminal] { return terminal->model().interm_queue.empty(); });
  }
  state.counters["take_all_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PortTerminalPastedMillionBytes)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Device6QueuedMillionBytes(benchmark::State& state) {
  corvanta::SettingsStore& store = corvanta::SettingsStore::instance();
  store.save_setting_num(QStringLiteral("Prompt Before IN New"), 0);
  store.save_setting(QStringLiteral("Device 6"), QStringLiteral("ON"));
  store.save_setting(QStringLiteral("Device 6 Port Number"), QStringLiteral("64"));
  corvanta::MainWindow window;
  window.show();
  load(window.context().machine, {0xDB, 0x40, 0x18, 0xFC});  // IN A,(40H); JR 0000H
  window.peripheral_windows().open_window(corvanta::ToolWindow::peripheral_devices);
  corvanta::PeripheralState& devices = window.context().machine.devices;
  double ms = 0;
  for (auto _ : state) {
    window.peripheral_windows().devices_window()->redraw(
        corvanta::queue_bytes(devices, std::string(pasted_bytes, 'x'), corvanta::typed_text));
    ms += run_until_taken(window, [&devices] { return devices.device_input_queue.empty(); });
  }
  state.counters["take_all_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Device6QueuedMillionBytes)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ZxInterfaceFrames(benchmark::State& state) {
  corvanta::MainWindow window;
  window.show();
  load(window.context().machine, zx_program());
  window.peripheral_windows().open_window(corvanta::ToolWindow::zx_spectrum);
  window.run().select_rate(corvanta::rate_ultimate);
  window.run().start_run();
  int64_t executed = 0;
  for (auto _ : state) {
    const int64_t before = window.context().machine.instruction_count;
    window.run().tick();
    QApplication::processEvents();
    executed += window.context().machine.instruction_count - before;
  }
  window.run().stop_run();
  state.counters["instructions/s"] = benchmark::Counter(static_cast<double>(executed), benchmark::Counter::kIsRate);
  state.counters["frames"] = window.peripheral_windows().zx_state().zx_frame_count;
}
BENCHMARK(BM_ZxInterfaceFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv); }
