// T-states of compiled BASIC statements on the engine: each kernel program is compiled,
// assembled and run to HALT twice, with and without the measured line, and the difference is
// reported as the counter t_states. The code is fixed by the compiler and its run-time
// library, so a changed figure means changed output.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "compile_driver.h"
#include "object_cycles.h"

namespace corvanta {
namespace {

// Clock cycles of the whole program up to HALT; -1 when it does not compile or assemble.
int64_t run_cycles(const std::filesystem::path& folder, const std::string& source) {
  MemoryCompilerHost host;
  CompileContext context(host);
  std::ofstream(folder / "kernel.bas", std::ios::binary) << source;
  if (compile_basic(context, folder, "kernel.bas", source).empty()) return -1;
  return assembled_run_cycles(folder, "kernel");
}

void run_kernel(benchmark::State& state, const std::string& setup, const std::string& line) {
  const auto folder = std::filesystem::temp_directory_path() / ("corvanta_kernel_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  report_t_states(state, [&](bool measured) { return run_cycles(folder, measured ? setup + line + "\r\n" : setup); });
  std::filesystem::remove_all(folder);
}

void BM_IntegerMultiplyDivide(benchmark::State& state) {
  run_kernel(state,
             "Dim x As Integer\r\nDim a As Integer\r\nDim b As Integer\r\nDim c As Integer\r\na = -300\r\nb = 77\r\n"
             "c = 13\r\n",
             "x = a * b / c");
}
BENCHMARK(BM_IntegerMultiplyDivide)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LongDivide(benchmark::State& state) {
  run_kernel(state, "Dim x As Long\r\nDim a As Long\r\nDim b As Long\r\na = -2000000000\r\nb = 7\r\n", "x = a / b");
}
BENCHMARK(BM_LongDivide)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Concatenation10(benchmark::State& state) {
  run_kernel(state, "Dim r As String\r\nDim s[5] As String\r\nDim t[5] As String\r\ns = \"ABCDE\"\r\nt = \"FGHIJ\"\r\n",
             "r = s + t");
}
BENCHMARK(BM_Concatenation10)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PrintInteger(benchmark::State& state) { run_kernel(state, "Dim a As Integer\r\na = -32768\r\n", "Print 1, a"); }
BENCHMARK(BM_PrintInteger)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PrintLong(benchmark::State& state) { run_kernel(state, "Dim l As Long\r\nl = -2147483648\r\n", "Print 1, l"); }
BENCHMARK(BM_PrintLong)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvanta
