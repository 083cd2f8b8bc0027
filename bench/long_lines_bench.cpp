// One very long line: a DB line of many items through the assembler, and an assignment of many
// nested parentheses or calls through the BASIC compiler (both runs). Time must grow with the line's
// length, not with its square: the complexity fit should read O(N). The last argument of each
// is a line of about 1 MB. And one expression line of 10 MB that fails at its end
// ("LD A,1+1+...+QQQ"): its message, with the expression evaluation log, must come within a few
// seconds, with the process's peak memory (run it alone under /usr/bin/time -v) within a small
// multiple of the file.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "assembler/assembler.h"
#include "basic_bench_support.h"

namespace corvanta {
namespace {

// " DB 1,2,...": items of one to three digits, about 4 bytes each.
std::string data_line(int items) {
  std::string line = " DB ";
  for (int i = 0; i < items; ++i) line += (i ? "," : "") + std::to_string(i & 0xFF);
  return line + "\r\n";
}

void BM_AssembleLongDataLine(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  const auto folder = bench_folder("asm_db", items);
  const std::string line = data_line(items);
  std::ofstream(folder / "data.asm", std::ios::binary) << " ORG 0\r\n" << line;
  MemoryAssemblerHost host;
  host.text_settings["Last Path 2"] = folder.string();
  Assembler assembler(host);
  for (auto _ : state) {
    int32_t mode = kQuietMode;
    assembler.assemble_file("data.asm", mode);
    // Past 64K items the code image is full: the line ends in an error, after all its items.
    if (mode != 0 && items <= 65536) state.SkipWithError("the data line did not assemble cleanly");
  }
  state.counters["line_bytes"] = static_cast<double>(line.size());
  state.SetComplexityN(items);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AssembleLongDataLine)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(262144)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_AssembleLongFailingExpression(benchmark::State& state) {
  const auto bytes = static_cast<size_t>(state.range(0));
  const auto folder = bench_folder("asm_expression", static_cast<int>(bytes));
  std::string line = " LD A,";
  line.reserve(bytes + 16);
  while (line.size() < bytes) line += "1+";
  line += "QQQ\r\n";
  std::ofstream(folder / "long.asm", std::ios::binary) << line;
  const auto line_bytes = static_cast<double>(line.size());
  std::string().swap(line);  // the peak measured is the assembler's own
  MemoryAssemblerHost host;
  host.text_settings["Last Path 2"] = folder.string();
  size_t message_bytes = 0;
  for (auto _ : state) {
    Assembler assembler(host);
    int32_t mode = kQuietMode;
    assembler.assemble_file("long.asm", mode);
    if (host.messages.empty()) state.SkipWithError("the undefined symbol gave no message");
    message_bytes = host.messages.empty() ? 0 : host.messages.front().size();
    host.messages.clear();
  }
  state.counters["line_bytes"] = line_bytes;
  state.counters["message_bytes"] = static_cast<double>(message_bytes);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AssembleLongFailingExpression)->Arg(10 << 20)->Iterations(1)->Unit(benchmark::kMillisecond);

// "a = ((...(b + 1)...))" with the given depth: two bytes a level. (A line holds at most 300
// words, so the levels cannot carry operators of their own.)
void BM_CompileNestedParentheses(benchmark::State& state) {
  const int levels = static_cast<int>(state.range(0));
  const std::string source = "Dim a As Integer\r\nDim b As Integer\r\na = " + std::string(levels, '(') + "b + 1" +
                             std::string(levels, ')') + "\r\n";
  state.counters["line_bytes"] = static_cast<double>(source.size());
  compile_repeatedly(state, bench_folder("parentheses", levels), source);
}
BENCHMARK(BM_CompileNestedParentheses)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(262144)
    ->Arg(524288)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// "a = CInteger(CInteger(...(b + 1)...))": parentheses that are calls, each with code of its own,
// as deep as the code still fits in memory (about 8,000 levels).
void BM_CompileNestedCalls(benchmark::State& state) {
  const int levels = static_cast<int>(state.range(0));
  std::string calls;
  calls.reserve(static_cast<size_t>(levels) * 9);
  for (int i = 0; i < levels; ++i) calls += "CInteger(";
  const std::string source =
      "Dim a As Integer\r\nDim b As Integer\r\na = " + calls + "b + 1" + std::string(levels, ')') + "\r\n";
  state.counters["line_bytes"] = static_cast<double>(source.size());
  compile_repeatedly(state, bench_folder("calls", levels), source);
}
BENCHMARK(BM_CompileNestedCalls)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace corvanta
