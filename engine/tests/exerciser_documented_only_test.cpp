// The exercisers with the undocumented behaviour off: the undocumented instructions (index
// halves, SLL) do not act as such, and flags 5 and 3 are forced after every step, so both print
// errors. Their output and their counts are fixed all the same: any change in what a batch or a
// step does with the option off shows here.
#include <gtest/gtest.h>

#include "exerciser_check.h"

namespace {

using corvanta::testing::ExerciserRun;

class DocumentedOnlyExerciser : public ::testing::TestWithParam<ExerciserRun> {};

TEST_P(DocumentedOnlyExerciser, PrintsTheKnownRun) { corvanta::testing::expect_exerciser_run(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    InstructionExerciser, DocumentedOnlyExerciser,
    ::testing::Values(ExerciserRun{"zexdoc.com", false, "zexdoc_documented_only.txt", 5'764'579'556, 46'735'024'865},
                      ExerciserRun{"zexall.com", false, "zexall_documented_only.txt", 5'764'610'275, 46'735'331'383}),
    [](const auto& info) {
      return info.param.program == "zexdoc.com" ? std::string("Zexdoc") : std::string("Zexall");
    });

}  // namespace
