// Whole programs through the compiler, our assembler and the engine.
#include "basic_program_fixture.h"

namespace corvanta::testing {
namespace {

using CompileRunTest = BasicProgramTest;

TEST_F(CompileRunTest, ByteVariableSentToPortThroughInlineAssembly) {
  const ProgramRun run = compile_and_run(
      "Dim count As Byte\r\n"
      "ASM: ld a,5\r\n"
      "ASM: ld (count),a\r\n"
      "ASM: ld a,(count)\r\n"
      "ASM: out (1),a\r\n");
  EXPECT_TRUE(run.halted);
  ASSERT_EQ(run.port_writes.size(), 1u);
  EXPECT_EQ(run.port_writes[0], std::make_pair(uint8_t{1}, uint8_t{5}));
  EXPECT_EQ(run.machine->memory[0xFEFF], 5);
}

}  // namespace
}  // namespace corvanta::testing
