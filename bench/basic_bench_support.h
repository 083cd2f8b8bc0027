// Shared by the BASIC benchmarks: compiling a program repeatedly (both runs, <name>.asm
// written) in a temporary folder, and the T-states of a kernel program run on the engine.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "compiler/compile_driver.h"
#include "object_cycles.h"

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
    const CompileResult result = compile_basic(context, folder, "bench.bas", source);
    if (!result.succeeded)
      state.SkipWithError(host.messages.empty() ? "compile failed" : host.messages.front().c_str());
    benchmark::DoNotOptimize(result.report);
  }
  state.SetComplexityN(state.range(0));
  std::filesystem::remove_all(folder);
}

// Clock cycles of the whole program up to HALT; -1 when it does not compile or assemble.
inline int64_t run_cycles(const std::filesystem::path& folder, const std::string& source) {
  MemoryCompilerHost host;
  CompileContext context(host);
  std::ofstream(folder / "kernel.bas", std::ios::binary) << source;
  if (!compile_basic(context, folder, "kernel.bas", source).succeeded) return -1;
  return assembled_run_cycles(folder, "kernel");
}

// The program is run with and without the measured lines; the difference is reported as the
// counter t_states.
inline void run_kernel(benchmark::State& state, const std::string& setup, const std::string& line) {
  const auto folder = std::filesystem::temp_directory_path() / ("corvanta_kernel_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  report_t_states(state, [&](bool measured) { return run_cycles(folder, measured ? setup + line + "\r\n" : setup); });
  std::filesystem::remove_all(folder);
}

}  // namespace corvanta
