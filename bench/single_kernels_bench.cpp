// T-states of the run-time library's Single routines on the engine: a caller loads the
// operands and calls one routine; the program runs to HALT with and without the call and the
// difference is reported as the counter t_states.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "codegen/asm_output.h"
#include "codegen/runtime_library.h"
#include "compiler_core/routine_group_flags.h"
#include "object_cycles.h"

namespace corvanta {
namespace {

using namespace routine_group;

// Clock cycles of the caller up to HALT with every Single and print group appended; -1 when
// the text does not assemble.
int64_t run_cycles(const std::filesystem::path& folder, const std::string& caller, int32_t decimals,
                   const std::string& scale_hex) {
  AsmOutput out;
  for (const char* line :
       {"REG_R0\t.EQU 0A000H", "REG_R1\t.EQU 0A001H", "PRINT_IND\t.EQU 0A010H", "PRINT_STR\t.EQU 0A011H"})
    out.emit_line(line);
  out.emit_instruction(".ORG 0000H");
  out.emit_instruction("LD SP,0F000H");
  for (size_t start = 0; start < caller.size();) {
    const size_t end = caller.find('\n', start);
    out.emit_instruction(caller.substr(start, end - start));
    start = end == std::string::npos ? caller.size() : end + 1;
  }
  out.emit_instruction("HALT");
  RoutineFlags flags{};
  for (int flag : {long_division, single_addition, single_subtraction, single_multiplication, single_division,
                   single_comparison, single_to_long, long_to_single, print_routines, long_print, single_print})
    flags[flag] = true;
  RuntimeSettings settings;
  settings.single_print_decimals = decimals;
  settings.single_print_scale_hex = scale_hex;
  emit_runtime_routines(flags, StringPartFlags{}, out, settings);
  out.emit_instruction(".END");
  return run_asm_lines(folder, "kernel", out.asm_lines).cycles;
}

// setup loads the operands; call is the measured line.
void run_kernel(benchmark::State& state, const std::string& setup, const std::string& call, int32_t decimals = 3,
                const std::string& scale_hex = "447A0000") {
  const auto folder = std::filesystem::temp_directory_path() / ("corvanta_single_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  report_t_states(
      state, [&](bool measured) { return run_cycles(folder, measured ? setup + call : setup, decimals, scale_hex); });
  std::filesystem::remove_all(folder);
}

// 1.5 pushed, 2.25 in BCDE; the call removes the pushed operand, so the run without it pops it.
constexpr const char* kOperands = "LD BC,3FC0H\nLD DE,0000H\nPUSH BC\nPUSH DE\nLD BC,4010H\nLD DE,0000H\n";

void BM_SingleAdd(benchmark::State& state) { run_kernel(state, kOperands, "CALL A201"); }
BENCHMARK(BM_SingleAdd)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SingleSubtract(benchmark::State& state) { run_kernel(state, kOperands, "CALL S201"); }
BENCHMARK(BM_SingleSubtract)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SingleMultiply(benchmark::State& state) { run_kernel(state, kOperands, "CALL M201"); }
BENCHMARK(BM_SingleMultiply)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SingleDivide(benchmark::State& state) { run_kernel(state, kOperands, "CALL D201"); }
BENCHMARK(BM_SingleDivide)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SingleCompare(benchmark::State& state) { run_kernel(state, kOperands, "CALL C202"); }
BENCHMARK(BM_SingleCompare)->Iterations(1)->Unit(benchmark::kMillisecond);

// -12345.5 to Long.
void BM_SingleToLong(benchmark::State& state) { run_kernel(state, "LD BC,0C640H\nLD DE,0E600H\n", "CALL X001"); }
BENCHMARK(BM_SingleToLong)->Iterations(1)->Unit(benchmark::kMillisecond);

// -12345 and 16777217 to Single: a small integer takes the longest normalization.
void BM_LongToSingleSmall(benchmark::State& state) { run_kernel(state, "LD BC,0FFFFH\nLD DE,0CFC7H\n", "CALL X101"); }
BENCHMARK(BM_LongToSingleSmall)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LongToSingleLarge(benchmark::State& state) { run_kernel(state, "LD BC,0100H\nLD DE,0001H\n", "CALL X101"); }
BENCHMARK(BM_LongToSingleLarge)->Iterations(1)->Unit(benchmark::kMillisecond);

// -12345.5 formatted with 6 and with 3 decimals.
void BM_PrintSingle6(benchmark::State& state) {
  run_kernel(state, "LD BC,0C640H\nLD DE,0E600H\n", "CALL P501", 6, "49742400");
}
BENCHMARK(BM_PrintSingle6)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PrintSingle3(benchmark::State& state) { run_kernel(state, "LD BC,0C640H\nLD DE,0E600H\n", "CALL P501"); }
BENCHMARK(BM_PrintSingle3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvanta
