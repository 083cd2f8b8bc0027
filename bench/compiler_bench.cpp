// Both runs of a BASIC compile, <name>.asm written, of a generated program: declarations,
// constants, line labels, inline assembly using them, and two included files. The argument is
// the number of source lines of the main file (each included file holds a tenth as many).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "compile_driver.h"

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
  const auto folder = std::filesystem::temp_directory_path() /
                      ("corvanta_bas_bench_" + std::to_string(::getpid()) + "_" + std::to_string(lines));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "one.bas", std::ios::binary) << program_text("i", lines / 10);
  std::ofstream(folder / "two.asm", std::ios::binary) << " nop\r\n ld a,1\r\n";
  const std::string source =
      "#define RAMEND = 0FFFFh\r\nInclude \"one.bas\"\r\nIncludeASM \"two.asm\"\r\n" + program_text("m", lines);
  MemoryCompilerHost host;
  CompileContext context(host);
  for (auto _ : state) {
    const std::string result = compile_basic(context, folder, "bench.bas", source);
    if (result.empty()) state.SkipWithError(host.messages.empty() ? "compile failed" : host.messages.front().c_str());
    benchmark::DoNotOptimize(result);
  }
  state.SetComplexityN(lines);
  std::filesystem::remove_all(folder);
}

BENCHMARK(BM_CompileBasic)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace corvanta
