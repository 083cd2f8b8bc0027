// The main window at the Ultimate rate against the bare engine on the same long loop: the
// run controller's batches with the window's bus and services attached, in instructions per
// second. The window should reach at least half the bare engine's rate. Beside them the
// Extremely Fast rate, whose panel follows every instruction.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <array>

#include "form1.h"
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

// Runs the long loop in the window at the rate, one run-loop tick and the events after it per
// iteration, and reports the instructions executed per second.
void run_window_at(benchmark::State& state, int32_t rate) {
  corvanta::Form1 window;
  window.show();
  load(window.context().machine);
  window.run().menuspeed_Click(rate);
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

void BM_WindowUltimateBatches(benchmark::State& state) { run_window_at(state, corvanta::rate_ultimate); }
BENCHMARK(BM_WindowUltimateBatches)->Unit(benchmark::kMillisecond);

// The Extremely Fast rate with the register panel live (texts set after every instruction, the
// window painted once per tick); the goal is at least 20,000 instructions per second.
void BM_WindowExtremelyFastTicks(benchmark::State& state) { run_window_at(state, corvanta::rate_extremely_fast); }
BENCHMARK(BM_WindowExtremelyFastTicks)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir settings;
  qputenv("CORVANTA_SETTINGS_FILE", settings.filePath(QStringLiteral("settings.ini")).toUtf8());
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
