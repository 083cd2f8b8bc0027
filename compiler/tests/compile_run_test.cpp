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

// A program of about 3 KB of code: lines that each compile to a few instructions.
std::string long_program(const std::string& head) {
  std::string program = head + "Dim v As Word\r\nv = 1\r\n";
  for (int k = 0; k < 150; ++k) program += "v = v * 3 + 1\r\n";
  return program + "Print 1, v\r\n";
}

// With the RAM from 0400h to 07FFh the variables lie from 06FFh down, on the program's own code:
// the compile is refused, and no <name>.asm is written.
TEST_F(CompileRunTest, CodeThatReachesTheVariablesIsRefused) {
  EXPECT_EQ(compile(long_program("#define ROMEND = 03FFh\r\n#define RAMSTART = 0400h\r\n#define RAMEND = 07FFh\r\n")),
            "");
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_TRUE(host_.messages[0].starts_with("The program's code ends at ")) << host_.messages[0];
  EXPECT_NE(host_.messages[0].find(" and reaches its variables, the lowest of which is at 06EBh.\r\n#define RAMSTART "
                                   "(or ROMEND) above "),
            std::string::npos)
      << host_.messages[0];
  EXPECT_FALSE(exists("prog.asm"));
}

// Code past ROMEND that ends below every variable builds, runs, and leaves a warning.
TEST_F(CompileRunTest, CodePastRomendBelowTheVariablesIsWarnedAbout) {
  const ProgramRun run = compile_and_run(long_program("#define ROMEND = 03FFh\r\n"));
  EXPECT_TRUE(run.halted);
  EXPECT_FALSE(run.port_writes.empty());
  EXPECT_TRUE(context_.warnings_text.starts_with("The program's code ends at ")) << context_.warnings_text;
  EXPECT_NE(context_.warnings_text.find(", past ROMEND (03FFh), below its variables (the lowest at FEEBh); the stack "
                                        "grows down from there toward the code."),
            std::string::npos)
      << context_.warnings_text;
}

TEST_F(CompileRunTest, CodeBelowRomendGivesNoWarning) {
  compile_and_run("Dim v As Byte\r\nv = 7\r\nPrint 1, v\r\n");
  EXPECT_EQ(context_.warnings_text, "");
}

}  // namespace
}  // namespace corvanta::testing
