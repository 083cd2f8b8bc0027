// Shared by the BASIC benchmarks: compiling a program repeatedly (both runs, <name>.asm
// written) in a temporary folder, and the T-states of a kernel program run on the engine.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "assembler.h"
#include "compile_driver.h"
#include "machine_state.h"
#include "z80_step.h"

namespace corvanta {

inline std::filesystem::path bench_folder(const std::string& kind, int lines) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("corvanta_bas_" + kind + "_" + std::to_string(::getpid()) + "_" + std::to_string(lines));
  std::filesystem::create_directories(folder);
  return folder;
}

// Compiles the source (both runs) once per iteration in the folder, which it removes at the end.
inline void compile_repeatedly(benchmark::State& state, const std::filesystem::path& folder,
                               const std::string& source) {
  MemoryCompilerHost host;
  CompileContext context(host);
  for (auto _ : state) {
    const std::string result = compile_basic(context, folder, "bench.bas", source);
    if (result.empty()) state.SkipWithError(host.messages.empty() ? "compile failed" : host.messages.front().c_str());
    benchmark::DoNotOptimize(result);
  }
  state.SetComplexityN(state.range(0));
  std::filesystem::remove_all(folder);
}

// Clock cycles of the whole program up to HALT; -1 when it does not compile or assemble.
inline int64_t run_cycles(const std::filesystem::path& folder, const std::string& source) {
  MemoryCompilerHost host;
  CompileContext context(host);
  std::ofstream(folder / "kernel.bas", std::ios::binary) << source;
  if (compile_basic(context, folder, "kernel.bas", source).empty()) return -1;
  MemoryAssemblerHost asm_host;
  asm_host.text_settings["Last Path 2"] = folder.string();
  Assembler assembler(asm_host);
  int32_t mode = kQuietMode;
  assembler.assemble_file("kernel.asm", mode);
  if (mode != 0) return -1;
  std::ifstream object(folder / "kernel.obj", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(object), std::istreambuf_iterator<char>()};
  Machine m;
  std::copy(bytes.begin(), bytes.end(), m.memory.begin());
  m.settings.make_mnemonic = false;
  m.settings.halt_stops = true;
  z80_run(m, 10'000'000);
  return m.clock_cycles;
}

// The program is run with and without the measured lines; the difference is reported as the
// counter t_states.
inline void run_kernel(benchmark::State& state, const std::string& setup, const std::string& line) {
  const auto folder = std::filesystem::temp_directory_path() / ("corvanta_kernel_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  int64_t t_states = 0;
  for (auto _ : state) {
    const int64_t without = run_cycles(folder, setup);
    const int64_t with = run_cycles(folder, setup + line + "\r\n");
    if (without < 0 || with < 0) {
      state.SkipWithError("the kernel program did not compile or assemble");
      break;
    }
    t_states = with - without;
  }
  state.counters["t_states"] = static_cast<double>(t_states);
  std::filesystem::remove_all(folder);
}

}  // namespace corvanta
