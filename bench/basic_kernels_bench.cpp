// T-states of compiled BASIC statements on the engine: each kernel program is compiled,
// assembled and run to HALT twice, with and without the measured line, and the difference is
// reported as the counter t_states. The code is fixed by the compiler and its run-time
// library, so a changed figure means changed output.
#include "basic_bench_support.h"

namespace corvanta {
namespace {

void BM_IntegerMultiplyDivide(benchmark::State& state) {
  run_kernel(state,
             "Dim x As Integer\r\nDim a As Integer\r\nDim b As Integer\r\nDim c As Integer\r\na = -300\r\nb = 77\r\n"
             "c = 13\r\n",
             "x = a * b / c");
}
BENCHMARK(BM_IntegerMultiplyDivide)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LongDivide(benchmark::State& state) {
  run_kernel(state, "Dim x As Long\r\nDim a As Long\r\nDim b As Long\r\na = -2000000000\r\nb = 7\r\n", "x = a / b");
}
BENCHMARK(BM_LongDivide)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Concatenation10(benchmark::State& state) {
  run_kernel(state, "Dim r As String\r\nDim s[5] As String\r\nDim t[5] As String\r\ns = \"ABCDE\"\r\nt = \"FGHIJ\"\r\n",
             "r = s + t");
}
BENCHMARK(BM_Concatenation10)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PrintInteger(benchmark::State& state) { run_kernel(state, "Dim a As Integer\r\na = -32768\r\n", "Print 1, a"); }
BENCHMARK(BM_PrintInteger)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PrintLong(benchmark::State& state) { run_kernel(state, "Dim l As Long\r\nl = -2147483648\r\n", "Print 1, l"); }
BENCHMARK(BM_PrintLong)->Iterations(1)->Unit(benchmark::kMillisecond);

// The library routines held as BASIC source.
void BM_StrValS(benchmark::State& state) {
  run_kernel(state, "Dim s As String\r\nDim x As Single\r\ns = \"-123.456\"\r\n", "x = StrValS(s)");
}
BENCHMARK(BM_StrValS)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_HexStr(benchmark::State& state) {
  run_kernel(state, "Dim s As String\r\nDim w As Word\r\nw = 48879\r\n", "s = HexStr(w)");
}
BENCHMARK(BM_HexStr)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvanta
