// The main window at the Ultimate rate against the bare engine on the same long loop: the
// run controller's batches with the window's bus and services attached, in instructions per
// second. The window should reach at least half the bare engine's rate.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <array>

#include "form1.h"
#include "offscreen_bench_main.h"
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

void BM_WindowUltimateBatches(benchmark::State& state) {
  corvanta::Form1 window;
  window.show();
  load(window.context().machine);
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
BENCHMARK(BM_WindowUltimateBatches)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_offscreen_benchmarks(argc, argv); }
