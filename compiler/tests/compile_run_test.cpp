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

// A first compile stores every option it reads with the default the listings were made with.
TEST_F(CompileRunTest, AFirstCompileStoresEachOptionWithItsDefault) {
  const std::pair<std::string, int32_t> defaults[] = {
      {"Show Warnings", 1},
      {"Do Not Compile Unused", 0},
      {"Initialize Variables", 0},
      {"Optimize Variables", 1},
      {"Dynamic Temporary Variables Management", 0},
      {"TASM Compatible Listing", 0},
      {"Complex Expressions - Allow Multiple Assignment Operators", 0},
      {"Complex Expressions - Post-increment Returns Temp Var", 1},
      {"Complex Expressions - Ascii Print # Returns String Temp Var", 1},
      {"Complex Expressions - Use Result As Temp Var", 0},
      {"Complex Expressions - Allow 1-Byte Math Temp Results", 1},
      {"Complex Expressions - Optimize String Temp Vars", 1},
      {"Complex Expressions - Allow Arbitrary Use of User Function Name", 0},
      {"Allow Arbitrary Use of Official Bit Names", 0},
      {"Absolute to Relative Jump/Call Optimization", 1},
      {"Basic Compiler - Use Wide Bit Fields", 0},
      {"Stack Usage Optimization in I2C Routines", 1},
      {"Print Debug Comment Lines in Compiler Listing", 0},
      {"Execution Time Popup - Compiler", 0},
  };
  ASSERT_FALSE(compile("Dim v As Byte\r\nv = 7\r\n").empty());
  for (const auto& [name, value] : defaults) {
    const auto stored = host_.number_settings.find(name);
    ASSERT_NE(stored, host_.number_settings.end()) << name;
    EXPECT_EQ(stored->second, value) << name;
  }
}

}  // namespace
}  // namespace corvanta::testing
