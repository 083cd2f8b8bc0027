// Instructions per second of z80_step on ZEXDOC: the whole run with nothing attached and no
// instruction texts, and a fixed slice of it with the texts built as at the slower rates.
#include <benchmark/benchmark.h>

#include <memory>

#include "disassembler/machine_texts.h"
#include "engine/tests/cpm_runner.h"
#include "engine/z80_step.h"

namespace {

using corvanta::Machine;

// The disassembler's texts, attached as the simulator attaches them.
corvanta::MachineTexts machine_texts;

std::unique_ptr<Machine> zexdoc_machine(bool texts) {
  auto m = std::make_unique<Machine>();
  m->settings.make_mnemonic = texts;
  m->texts = &machine_texts;
  m->settings.unofficial_instructions = true;
  m->settings.halt_stops = false;
  if (!corvanta::testing::load_cpm_program(*m, std::string(CORVANTA_TESTDATA_DIR) + "/zexdoc.com")) return nullptr;
  return m;
}

void run_zexdoc(benchmark::State& state, bool texts, uint64_t instructions) {
  int64_t executed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto m = zexdoc_machine(texts);
    if (!m) {
      state.SkipWithError("zexdoc.com not found");
      return;
    }
    state.ResumeTiming();
    corvanta::testing::run_cpm_program(*m, instructions);
    executed += m->instruction_count;
  }
  state.counters["instructions_per_second"] =
      benchmark::Counter(static_cast<double>(executed), benchmark::Counter::kIsRate);
}

// The whole exerciser (about 5.76 G instructions), step only.
void BM_ZexdocBare(benchmark::State& state) { run_zexdoc(state, false, UINT64_MAX); }
BENCHMARK(BM_ZexdocBare)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Its first 400 M instructions, step only: a quick figure while tuning.
void BM_ZexdocSliceBare(benchmark::State& state) { run_zexdoc(state, false, 400'000'000); }
BENCHMARK(BM_ZexdocSliceBare)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Its first 20 M instructions, step only: short enough to count host instructions under callgrind.
void BM_ZexdocShortSliceBare(benchmark::State& state) { run_zexdoc(state, false, 20'000'000); }
BENCHMARK(BM_ZexdocShortSliceBare)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Its first 20 M instructions with the last and next instruction texts built every step.
void BM_ZexdocSliceTexts(benchmark::State& state) { run_zexdoc(state, true, 20'000'000); }
BENCHMARK(BM_ZexdocSliceTexts)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
