// The all-flags instruction exerciser must report no error with the undocumented behaviour on.
#include <gtest/gtest.h>

#include "exerciser_check.h"

TEST(InstructionExerciser, ZexallReportsNoErrorWithUnofficialInstructions) {
  corvanta::testing::expect_exerciser_passes("zexall.com", true);
}
