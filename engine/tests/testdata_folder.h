// Where the shared test data (the exercisers, the Fuse core tests) lives. A clone on its own has
// no such folder: its tests skip with a message naming the folder, unless the environment sets
// CORVANTA_REQUIRE_TESTDATA=1 (as the CI does), where a missing folder fails the test.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace corvanta::testing {

// The folder `sub` under the shared test data ("" for the top), with no trailing slash.
std::string testdata_path(const std::string& sub);

// Whether that folder holds the file `name`.
bool testdata_file_exists(const std::string& sub, const std::string& name);

// Whether CORVANTA_REQUIRE_TESTDATA=1 is set.
bool testdata_required();

}  // namespace corvanta::testing

// Skips (or, when the data is required, fails) the current test when the file is missing.
#define CORVANTA_NEED_TESTDATA(sub, name)                                                \
  do {                                                                                   \
    if (!corvanta::testing::testdata_file_exists(sub, name)) {                           \
      const std::string missing_ = corvanta::testing::testdata_path(sub) + "/" + (name); \
      if (corvanta::testing::testdata_required())                                        \
        FAIL() << "test data missing: " << missing_ << " (CORVANTA_REQUIRE_TESTDATA=1)"; \
      GTEST_SKIP() << "test data missing: " << missing_ << "; skipped";                  \
    }                                                                                    \
  } while (false)
