// The all-flags instruction exerciser must report no error with the undocumented behaviour on.
// It runs the same instructions as the documented-flags one, so it takes as many steps.
#include <gtest/gtest.h>

#include "exerciser_check.h"

TEST(InstructionExerciser, ZexallReportsNoErrorWithUnofficialInstructions) {
  corvanta::testing::expect_exerciser_run({"zexall.com", true, "", 5'764'172'224, 46'734'975'782});
}
