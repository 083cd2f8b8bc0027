// Jumps, decisions, loops and routines: both runs of a compile of generated programs whose
// procedures nest If, Select Case, While, For and CFor with Goto, Gosub, the Exit statements and
// a function call (the argument is the number of source lines), and the T-states of loop and
// Select Case kernels on the engine.
#include "basic_bench_support.h"

namespace corvanta {
namespace {

// 28 lines per group; every group jumps to its own labels and calls the helper at the top.
std::string group(int n) {
  const std::string id = std::to_string(n);
  return "top" + id +
         ":\r\n"
         "For i = 1 To 10\r\n"
         "If a = 1 And b < 3 Then\r\n"
         "b = b + 1\r\n"
         "Else\r\n"
         "While c < 5 Or d > 7\r\n"
         "c++\r\n"
         "If c = 3 Then Exit For\r\n"
         "Wend\r\n"
         "Endif\r\n"
         "Select Case a\r\n"
         "Case 1, 2\r\n"
         "d = 1\r\n"
         "Case 5 To 3\r\n"
         "d = 2\r\n"
         "Case > 8\r\n"
         "d = 4\r\n"
         "Case Else\r\n"
         "d = 3\r\n"
         "EndSelect\r\n"
         "Next i\r\n"
         "CFor(j = 0, k = 9; j < k; j++, k--)\r\n"
         "If j = 2 Then Goto past" +
         id +
         "\r\n"
         "If k = 7 Then Exit CFor Else Gosub helper\r\n"
         "CNext\r\n"
         "past" +
         id +
         ":\r\n"
         "If a > 200 Then Goto top" +
         id +
         "\r\n"
         "a++\r\n";
}

// Each group is the body of a procedure that also calls a function; the main program calls them.
std::string control_flow_program(int lines) {
  const int groups = lines / 31;
  std::string text =
      "Dim a, b, c, d, j, k As Byte\r\nDim i As Integer\r\nGoto start\r\nhelper:\r\nASM: ret\r\nstart:\r\n";
  for (int n = 0; n < groups; ++n) text += "Call p" + std::to_string(n) + "(" + std::to_string(n) + ")\r\n";
  text += "End\r\nFunction twice(ByVal v As Byte) As Byte\r\nReturnValue v + v\r\nEnd Function\r\n";
  for (int n = 0; n < groups; ++n)
    text += "Proc p" + std::to_string(n) + "(ByVal n As Integer)\r\n" + group(n) + "d = twice(d)\r\nEnd Proc\r\n";
  return text;
}

void BM_CompileControlFlow(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  compile_repeatedly(state, bench_folder("flow_bench", lines), control_flow_program(lines));
}

// Sizes whose code still fits in memory: a larger program is refused as too large.
BENCHMARK(BM_CompileControlFlow)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ForSum1000(benchmark::State& state) {
  run_kernel(state, "Dim s As Integer\r\nDim i As Integer\r\n", "For i = 1 To 1000\r\ns = s + i\r\nNext i");
}
BENCHMARK(BM_ForSum1000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WhileSum1000(benchmark::State& state) {
  run_kernel(state, "Dim s As Integer\r\nDim i As Integer\r\n", "i = 1\r\nWhile i <= 1000\r\ns = s + i\r\ni++\r\nWend");
}
BENCHMARK(BM_WhileSum1000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The selector matches the last of ten cases, so every test runs once.
void BM_SelectCaseOfTen(benchmark::State& state) {
  std::string cases;
  for (int k = 1; k <= 10; ++k) cases += "Case " + std::to_string(k) + "\r\nr = " + std::to_string(k) + "\r\n";
  run_kernel(state, "Dim x As Integer\r\nDim r As Integer\r\nx = 10\r\n", "Select Case x\r\n" + cases + "EndSelect");
}
BENCHMARK(BM_SelectCaseOfTen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvanta
