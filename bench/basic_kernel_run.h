// The T-state kernels of compiled BASIC: a kernel program is compiled, assembled and run to
// HALT on the engine twice, with and without the measured line, and the difference is reported
// as the counter t_states.
#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "assembler.h"
#include "compile_driver.h"
#include "machine_state.h"
#include "z80_step.h"

namespace corvanta {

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

// The line goes between setup and tail (the routines after the main program's End).
inline void run_kernel(benchmark::State& state, const std::string& setup, const std::string& line,
                       const std::string& tail = "") {
  const auto folder = std::filesystem::temp_directory_path() / ("corvanta_kernel_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  int64_t t_states = 0;
  for (auto _ : state) {
    const int64_t without = run_cycles(folder, setup + tail);
    const int64_t with = run_cycles(folder, setup + line + "\r\n" + tail);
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
