// The kernel benchmarks' common steps: assemble <name>.asm (or lines written as it) in a folder
// with our assembler, load the object at 0, run it on the engine to HALT, and report the cycles
// of a run with the measured code less those of a run without it as the counter t_states.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assembler/assembler.h"
#include "engine/machine_state.h"
#include "engine/z80_step.h"

namespace corvanta {

// Clock cycles and instructions up to HALT; both -1 when the text does not assemble.
struct RunCost {
  int64_t cycles = -1;
  int64_t instructions = -1;
};

inline RunCost assembled_run_cost(const std::filesystem::path& folder, const std::string& name) {
  MemoryAssemblerHost host;
  host.text_settings["Last Path 2"] = folder.string();
  Assembler assembler(host);
  int32_t mode = kQuietMode;
  assembler.assemble_file(name + ".asm", mode);
  if (mode != 0) return {};
  std::ifstream object(folder / (name + ".obj"), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(object), std::istreambuf_iterator<char>()};
  Machine m;
  std::copy(bytes.begin(), bytes.end(), m.memory.begin());
  m.settings.make_mnemonic = false;
  m.settings.halt_stops = true;
  z80_run(m, 10'000'000);
  return {m.clock_cycles, m.instruction_count};
}

// The lines written as <name>.asm (CR LF line ends) in the folder, then run as above.
inline RunCost run_asm_lines(const std::filesystem::path& folder, const std::string& name,
                             const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  std::ofstream(folder / (name + ".asm"), std::ios::binary) << text;
  return assembled_run_cost(folder, name);
}

// Clock cycles up to HALT; -1 when the text does not assemble.
inline int64_t assembled_run_cycles(const std::filesystem::path& folder, const std::string& name) {
  return assembled_run_cost(folder, name).cycles;
}

// cycles(measured) runs the kernel with or without the measured code; -1 when it could not.
template <typename Cycles>
void report_t_states(benchmark::State& state, Cycles cycles) {
  int64_t t_states = 0;
  for (auto _ : state) {
    const int64_t without = cycles(false);
    const int64_t with = cycles(true);
    if (without < 0 || with < 0) {
      state.SkipWithError("the kernel did not compile or assemble");
      break;
    }
    t_states = with - without;
  }
  state.counters["t_states"] = static_cast<double>(t_states);
}

}  // namespace corvanta
