// Watch Variables costs: a redraw builds only the rows that fit, so 10 and 10,000 entries cost
// the same; the write tracking after every step at the Ultimate rate, with 10,000 watched
// entries, against the same engine loop calling an empty per-step service.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "debugging/watch_value_text.h"
#include "debugging/watch_write_history.h"
#include "engine/z80_step.h"

namespace {

// Reads, adds and writes back 256 bytes from 4000h, then starts again.
constexpr std::array<uint8_t, 13> long_loop = {0x21, 0x00, 0x40, 0x06, 0x00, 0x7E, 0x80,
                                               0x77, 0x23, 0x10, 0xFA, 0x18, 0xF3};

corvanta::WatchList integers(int32_t count) {
  corvanta::WatchList list;
  for (int32_t i = 0; i < count; ++i) list.push_back({"v(" + std::to_string(i) + ")", 3, 0x4000 + 2 * i, 0});
  return list;
}

void BM_RedrawRows(benchmark::State& state) {
  const corvanta::WatchList list = integers(static_cast<int32_t>(state.range(0)));
  std::array<uint8_t, 0x10000> memory{};
  for (auto _ : state) benchmark::DoNotOptimize(corvanta::render_watch_rows(list, 0, memory, 0, 40));
}
BENCHMARK(BM_RedrawRows)->Arg(10)->Arg(10000);

// A per-step service the compiler cannot drop, as a busy tool window would be.
[[gnu::noinline]] void idle_service(int32_t) { benchmark::ClobberMemory(); }

void run_loop(benchmark::State& state, bool tracking) {
  auto m = std::make_unique<corvanta::Machine>();
  m->settings.make_mnemonic = false;
  std::copy(long_loop.begin(), long_loop.end(), m->memory.begin());
  corvanta::WatchWriteHistory history;
  history.rebuild_index(integers(10000));
  for (auto _ : state) {
    for (int i = 0; i < 100000; ++i) {
      corvanta::z80_step(*m);
      if (tracking) {
        benchmark::DoNotOptimize(history.note_write(m->last_write_address));
      } else {
        idle_service(m->last_write_address);
      }
    }
  }
  state.counters["instructions/s"] =
      benchmark::Counter(static_cast<double>(m->instruction_count), benchmark::Counter::kIsRate);
}

void BM_BusyServiceEveryStep(benchmark::State& state) { run_loop(state, false); }
void BM_WriteTrackingEveryStep(benchmark::State& state) { run_loop(state, true); }
BENCHMARK(BM_BusyServiceEveryStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteTrackingEveryStep)->Unit(benchmark::kMillisecond);

}  // namespace
