// Programs with jumps, decisions and loops compiled, assembled and run on the engine; each
// case gives the bytes the program writes to port 1.
#include "program_cases.h"

namespace corvanta::testing {
namespace {

const RunCase kRuns[] = {
    {"ForDownWithNegativeStep", "Dim i As Integer\nFor i = 5 To 1 Step -2\nPrint 1, i, \" \"\nNext i\nPrint 1, i",
     "5 3 1 -1"},
    {"ForUpWithDefaultStep", "Dim i As Integer\nFor i = 1 To 3\nPrint 1, i\nNext i", "123"},
};

INSTANTIATE_TEST_SUITE_P(ControlFlow, ExpressionRuns, ::testing::ValuesIn(kRuns), case_name<RunCase>);

}  // namespace
}  // namespace corvanta::testing
