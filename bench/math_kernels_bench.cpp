// T-states and instructions of one call of each math function of the run-time library on the
// engine: a caller pushes the argument, calls the function and drops the argument; the run is
// measured with and without the call and the difference is reported as the counters t_states
// and instructions. The code is fixed by the library's text, so a changed figure means changed
// output.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <bit>
#include <cstdio>
#include <filesystem>
#include <string>

#include "codegen/asm_output.h"
#include "codegen/runtime_math.h"
#include "object_cycles.h"

namespace corvanta {
namespace {

// The cost of "push the argument, [call], drop it" with the math group behind it.
RunCost run_call(const std::filesystem::path& folder, const std::string& entry, float argument, bool with_call) {
  const uint32_t value = std::bit_cast<uint32_t>(argument);
  char load_bc[16], load_de[16];
  std::snprintf(load_bc, sizeof load_bc, "LD BC,0%04XH", value >> 16);
  std::snprintf(load_de, sizeof load_de, "LD DE,0%04XH", value & 0xFFFF);
  AsmOutput out;
  for (const char* line : {".ORG 0000H", "LD SP,0F000H", "LD IX,0FF00H", static_cast<const char*>(load_bc),
                           static_cast<const char*>(load_de)})
    out.emit_instruction(line);
  for (const char* line : {"PUSH BC", "PUSH DE"}) out.emit_instruction(line);
  if (with_call) out.emit_instruction("CALL " + entry);
  for (const char* line : {"POP HL", "POP HL", "HALT"}) out.emit_instruction(line);
  emit_single_math_functions(out, 0xFF00);
  out.emit_instruction(".END");
  return run_asm_lines(folder, "math", out.asm_lines);
}

void run_math_kernel(benchmark::State& state, const std::string& entry, float argument) {
  const auto folder = std::filesystem::temp_directory_path() / ("corvanta_math_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  int64_t instructions = 0;
  report_t_states(state, [&](bool measured) {
    const RunCost cost = run_call(folder, entry, argument, measured);
    instructions = measured ? instructions + cost.instructions : instructions - cost.instructions;
    return cost.cycles;
  });
  state.counters["instructions"] = static_cast<double>(instructions);
  std::filesystem::remove_all(folder);
}

#define MATH_KERNEL(name, entry, argument)                                             \
  void BM_##name(benchmark::State& state) { run_math_kernel(state, entry, argument); } \
  BENCHMARK(BM_##name)->Iterations(1)->Unit(benchmark::kMillisecond)

MATH_KERNEL(Sqr2, "F001", 2.0f);
MATH_KERNEL(Sqr12345, "F001", 12345.0f);
MATH_KERNEL(Sin1, "F002", 1.0f);
MATH_KERNEL(Sin100, "F002", 100.0f);
MATH_KERNEL(Cos0, "F003", 0.0f);
MATH_KERNEL(Cos1, "F003", 1.0f);
MATH_KERNEL(Cos4, "F003", 4.0f);
MATH_KERNEL(Tan1, "F004", 1.0f);
MATH_KERNEL(Tan1_5, "F004", 1.5f);
MATH_KERNEL(Exp1, "F005", 1.0f);
MATH_KERNEL(ExpMinus10, "F005", -10.0f);
MATH_KERNEL(Ln2, "F006", 2.0f);
MATH_KERNEL(Ln0_1, "F006", 0.1f);
MATH_KERNEL(Log100, "F007", 100.0f);

#undef MATH_KERNEL

}  // namespace
}  // namespace corvanta
