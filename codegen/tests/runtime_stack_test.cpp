// The most of the stack one use of a run-time routine takes, the figure the compiler's warning
// about deep calls counts with: walked through every branch of every routine group, and measured
// on the engine for Tan, the routine that takes it.
#include "codegen/runtime_library.h"
#include "codegen/runtime_math.h"
#include "routine_runner.h"
#include "stack_walk.h"

namespace corvanta::testing {
namespace {

// Compiled code pushes at most a 4-byte argument for a routine before it calls it.
constexpr int32_t kArgumentBytes = 4;

class RuntimeStack : public RoutineRunner {};

TEST_F(RuntimeStack, NoRoutineTakesMoreThanTheFigureTheCompilerWarnsWith) {
  RoutineFlags flags{};
  for (const routine_group::Flag flag : routine_group::kAppendOrder) flags[flag] = true;
  StringPartFlags parts;
  parts.fill(1);
  AsmOutput out;
  for (const char* equate : {"REG_R0\t.EQU 0A000H", "REG_R1\t.EQU 0A001H", "REG_R2\t.EQU 0A002H", "REG_R3\t.EQU 0A003H",
                             "PRINT_IND\t.EQU 0A010H", "PRINT_STR\t.EQU 0A011H"})
    out.emit_line(equate);
  emit_runtime_routines(flags, parts, out);
  Assembler assembler(host_);
  assemble_output(out, "library", assembler);

  // Every label is walked as an entry: the routines' own and those a jump enters by.
  int32_t most = 0;
  std::string taker;
  for (const auto& [label, taken] : stack_taken_from_labels(assembler)) {
    if (kArgumentBytes + taken <= most) continue;
    most = kArgumentBytes + taken;
    taker = label;
  }
  EXPECT_EQ(most, kRuntimeStackBytes);
  EXPECT_EQ(taker, "F004");  // Tan
}

// Tan of 0.5 from a caller whose stack starts at F000h: the bytes below that which the run
// wrote, found on stacks painted with two different bytes.
TEST_F(RuntimeStack, TanTakesTheFigureOnTheEngine) {
  int32_t lowest_written = 0xF000;
  for (const uint8_t paint : {0x55, 0xAA}) {
    const Machine m = run_caller(
        {}, "LD BC,3F00H\nLD DE,0000H\nPUSH BC\nPUSH DE\nCALL F004\nPOP HL\nPOP HL",
        [](AsmOutput& routines) { emit_single_math_functions(routines, 0xFF00); },
        [paint](Machine& machine) { std::fill(&machine.memory[0xE000], &machine.memory[0xF000], paint); });
    for (int32_t address = 0xE000; address < 0xF000; ++address) {
      if (m.memory[address] != paint) {
        lowest_written = std::min(lowest_written, address);
        break;
      }
    }
  }
  EXPECT_EQ(0xF000 - lowest_written, kRuntimeStackBytes);
}

}  // namespace
}  // namespace corvanta::testing
