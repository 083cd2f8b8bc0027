// Timing both runs of a BASIC compile of a generated program, <name>.asm written.
#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "compile_driver.h"

namespace corvanta {

// A fresh temporary folder for one benchmark and size.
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

}  // namespace corvanta
