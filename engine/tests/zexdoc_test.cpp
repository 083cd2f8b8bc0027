// The documented-flags instruction exerciser must report no error. It runs the undocumented
// instructions too (index halves, SLL), so they are enabled.
#include <gtest/gtest.h>

#include "exerciser_check.h"

TEST(InstructionExerciser, ZexdocReportsNoError) {
  corvanta::testing::expect_exerciser_run({"zexdoc.com", true, "", 5'764'172'224, 46'734'975'782});
}
