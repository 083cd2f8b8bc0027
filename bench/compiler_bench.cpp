// Both runs of a BASIC compile, <name>.asm written, of generated programs: declarations,
// constants, line labels, inline assembly using them, and two included files; and straight-line
// expressions of every type with string functions. The argument is the number of source lines
// of the main file (each included file holds a tenth as many). Also the largest shipped example,
// whole and the check of where its code ends alone; and one file included 2,000 and 20,000 times,
// whose compile time should grow no faster than its lines.
#include "basic_bench_support.h"
#include "compiler/code_end_check.h"

namespace corvanta {
namespace {

// Ten lines per group: two declarations, a constant, a label and six inline assembly lines.
std::string group(const std::string& prefix, int i) {
  const std::string n = prefix + std::to_string(i);
  return "Dim b" + n +
         " As Byte\r\n"
         "Dim w" +
         n + ", v" + n +
         " As Word\r\n"
         "Const K" +
         n + " = " + std::to_string(i % 1000) +
         "\r\n"
         "lab" +
         n +
         ": ' a line label\r\n"
         "ASM: ld a,K" +
         n +
         "\r\n"
         "ASM: ld (b" +
         n +
         "),a\r\n"
         "ASM: ld hl,(w" +
         n +
         ")\r\n"
         "ASM: ld (v" +
         n +
         "),hl\r\n"
         "ASM:x" +
         n +
         ": nop\r\n"
         "ASM: djnz x" +
         n + "\r\n";
}

std::string program_text(const std::string& prefix, int lines) {
  std::string text;
  for (int i = 0; i < lines / 10; ++i) text += group(prefix, i);
  return text;
}

void BM_CompileBasic(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const auto folder = bench_folder("bench", lines);
  std::ofstream(folder / "one.bas", std::ios::binary) << program_text("i", lines / 10);
  std::ofstream(folder / "two.asm", std::ios::binary) << " nop\r\n ld a,1\r\n";
  compile_repeatedly(
      state, folder,
      "#define RAMEND = 0FFFFh\r\nInclude \"one.bas\"\r\nIncludeASM \"two.asm\"\r\n" + program_text("m", lines));
}

BENCHMARK(BM_CompileBasic)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// With CR LF line ends, as the editor hands it to the compiler.
std::string shipped_example() {
  std::ifstream file(std::filesystem::path(CORVANTA_EXAMPLES_DIR) / "squares.bas", std::ios::binary);
  std::string text;
  for (std::string line; std::getline(file, line);) text += line + "\r\n";
  return text;
}

// The largest shipped example compiled whole, the check of where its code ends included.
void BM_CompileShippedExample(benchmark::State& state) {
  const auto folder = bench_folder("example", 0);
  MemoryCompilerHost host;
  CompileContext context(host);
  for (auto _ : state)
    if (!compile_basic(context, folder, "squares.bas", shipped_example()).succeeded)
      state.SkipWithError("compile failed");
  std::filesystem::remove_all(folder);
}

BENCHMARK(BM_CompileShippedExample)->Unit(benchmark::kMicrosecond);

// That check alone: pass 1 of the assembler over the example's compiled lines.
void BM_CodeEndCheckOfShippedExample(benchmark::State& state) {
  const auto folder = bench_folder("example_end", 0);
  MemoryCompilerHost host;
  CompileContext context(host);
  if (!compile_basic(context, folder, "squares.bas", shipped_example()).succeeded)
    state.SkipWithError("compile failed");
  for (auto _ : state) benchmark::DoNotOptimize(compiled_code(context, context.out.asm_text, folder / "squares.asm"));
  std::filesystem::remove_all(folder);
}

BENCHMARK(BM_CodeEndCheckOfShippedExample)->Unit(benchmark::kMicrosecond);

// A straight-line program of assignments in every numeric type and with the string functions,
// cycling through a few variables of each type, and Print.
std::string expression_program(int lines) {
  static const char* const kDeclarations[] = {
      "Dim b1, b2 As Byte", "Dim s1, s2 As Short",  "Dim i1, i2, i3 As Integer",
      "Dim w1 As Word",     "Dim l1, l2 As Long",   "Dim u1 As ULong",
      "Dim f1 As Bit",      "Dim t1, t2 As String", "Dim t3[8] As String",
  };
  static const char* const kStatements[] = {
      "i1 = i2 * 3 + i3 / 7 - 11", "l1 = l2 * i1 + 100000",
      "b1 = b2 + s1 Mod 5",        "f1 = i1 < i2",
      "u1 = u1 / 10 + w1",         "t1 = LeftStr(t2, 3) + MidStr(t2, 2, 4)",
      "t3 = RightStr(t1, 5)",      "b1 = Len(t1) + InStr(t2, 65)",
      "t2 = UCase(t1) + #i1",      "Print 1, i1, \" \", t1",
  };
  std::string text;
  for (const char* line : kDeclarations) text += std::string(line) + "\r\n";
  for (int i = 0; i < lines; ++i) text += std::string(kStatements[i % std::size(kStatements)]) + "\r\n";
  return text;
}

void BM_CompileExpressions(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  compile_repeatedly(state, bench_folder("expr_bench", lines), expression_program(lines));
}

// About 1,000 of these lines fill the 64 K: a longer program is refused, its code leaving the stack too
// little room below the variables.
BENCHMARK(BM_CompileExpressions)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

// One small assembly file included as often as the argument after End, a hundred to a line:
// every line of each copy asks which file it comes from.
void BM_CompileOneFileIncludedOften(benchmark::State& state) {
  const int copies = static_cast<int>(state.range(0));
  const auto folder = bench_folder("include_often", copies);
  std::ofstream(folder / "lib.asm", std::ios::binary) << " nop\r\n";
  std::string source = "Print 1, \"a\"\r\nEnd\r\n";
  for (int line = 0; line < copies / 100; ++line) {
    source += "IncludeASM \"lib.asm\"";
    for (int copy = 1; copy < 100; ++copy) source += ", \"lib.asm\"";
    source += "\r\n";
  }
  compile_repeatedly(state, folder, source);
}

BENCHMARK(BM_CompileOneFileIncludedOften)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace corvanta
