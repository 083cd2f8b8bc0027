// Routines and calls: the T-states of a Proc call with two ByVal Integer arguments and of a
// Function call in an assignment (run_kernel), and both runs of a compile of a generated
// program of procedures, functions and subroutines calling each other, and of a chain of Procs
// each calling the next. The argument of the routines benchmark is the number of source lines,
// of the chain benchmark the number of Procs.
#include <string>

#include "basic_bench_support.h"

namespace corvanta {
namespace {

// The measured call ends the main program and its routine follows: the program without it
// ends at the final HALT instead, so the difference is the call alone.
const std::string kTwoIntegers = "Dim a As Integer\r\nDim b As Integer\r\nDim x As Integer\r\na = 3\r\nb = -4\r\n";

void BM_ProcCallTwoByValIntegers(benchmark::State& state) {
  run_kernel(state, kTwoIntegers, "p a, b\r\nEnd\r\nProc p(ByVal u As Integer, ByVal v As Integer)\r\nEnd Proc");
}
BENCHMARK(BM_ProcCallTwoByValIntegers)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FunctionCall(benchmark::State& state) {
  run_kernel(state, kTwoIntegers,
             "x = f(a)\r\nEnd\r\nFunction f(ByVal v As Integer) As Integer\r\nReturnValue v\r\nEnd Function");
}
BENCHMARK(BM_FunctionCall)->Iterations(1)->Unit(benchmark::kMillisecond);

// A short main program calling the first routines, then groups of twenty lines: a Proc with
// ByVal, ByRef and ByRefOut arguments calling the previous group's Function, the Function,
// and a Sub.
std::string routines_program(int lines) {
  std::string text = "Dim g As Integer\r\nDim h As Long\r\np0 g, h, g\r\ng = f0(g) + 1\r\nEnd\r\n";
  for (int i = 0; i < (lines - 5) / 20; ++i) {
    const std::string n = std::to_string(i);
    const std::string callee = "f" + std::to_string(i > 0 ? i - 1 : 0);
    text += "Proc p" + n + "(ByVal a As Integer, ByRef b As Long, ByRefOut c As Integer)\r\n" + "Dim t" + n +
            " As Integer\r\n" + "t" + n + " = a * 3 + " + callee + "(a)\r\n" + "b = b + t" + n + "\r\n" +
            "c = " + callee + "(t" + n + ") - " + callee + "(a)\r\n" + "Print 1, a, \" \", b\r\n" + "Exit\r\n" +
            "End Proc\r\n" + "Function f" + n + "(ByVal v As Integer) As Integer\r\n" + "ReturnValue v + " + n +
            "\r\n" + "ReturnValue v * 2\r\n" + "End Function\r\n" + "Sub s" + n + "\r\n" + "Call p" + n +
            "(g, h, g)\r\n" + "g = f" + n + "(g)\r\n" + "p" + n + " 1, h, g\r\n" + "Exit Sub\r\n" + "End Sub\r\n" +
            "' group " + n + "\r\n" + "\r\n";
  }
  return text;
}

void BM_CompileRoutines(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  compile_repeatedly(state, bench_folder("routines", lines), routines_program(lines));
}
// Sizes whose code still fits in memory: a larger program is refused as too large.
BENCHMARK(BM_CompileRoutines)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();

// The main program calls p0, and each Proc the next: at every header the search for a way back
// walks the whole rest of the chain.
std::string chain_program(int procs) {
  std::string text = "p0\r\nEnd\r\n";
  for (int i = 0; i < procs; ++i) {
    text += "Proc p" + std::to_string(i) + "()\r\n";
    if (i + 1 < procs) text += "p" + std::to_string(i + 1) + "\r\n";
    text += "End Proc\r\n";
  }
  return text;
}

void BM_CompileProcChain(benchmark::State& state) {
  const int procs = static_cast<int>(state.range(0));
  compile_repeatedly(state, bench_folder("chain", procs), chain_program(procs));
}
BENCHMARK(BM_CompileProcChain)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace corvanta
