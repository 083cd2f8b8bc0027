// Programs calling the math functions, run on the engine: the group is appended with the Single
// groups it stands beside, the argument goes in through any type and the variables after the
// call are still reached through IX.
#include "program_cases.h"

namespace corvanta::testing {
namespace {

const RunCase kMathRuns[] = {
    {"SqrOfASingle", "Dim a As Single\na = Sqr(2)\nPrint 1, a", "1.414"},
    {"SqrOfAnIntegerIntoALong", "Dim i As Integer\nDim x As Long\ni = 10000\nx = Sqr(i)\nPrint 1, x", "100"},
    {"SinAndCosAfterEachOther", "Dim a As Single\nDim b As Single\na = Sin(1)\nb = Cos(2)\nPrint 1, a\nPrint 1, b",
     "0.841-0.416"},
    {"TanOfOne", "Dim a As Single\na = Tan(1)\nPrint 1, a", "1.557"},
    {"ExpAndLnOfASingle", "Dim a As Single\nDim b As Single\na = 2.5\nb = Ln(Exp(a))\nPrint 1, b", "2.500"},
    {"LogOfAConstant", "Dim a As Single\na = Log(100)\nPrint 1, a", "2.000"},
    {"VariablesAfterTheCall",
     "Dim x As Integer\nDim a As Single\nx = 7\na = Sqr(16)\nx = x + 1\nPrint 1, x\nPrint 1, a", "84.000"},
};

INSTANTIATE_TEST_SUITE_P(MathFunctions, ExpressionRuns, ::testing::ValuesIn(kMathRuns), case_name<RunCase>);

}  // namespace
}  // namespace corvanta::testing
