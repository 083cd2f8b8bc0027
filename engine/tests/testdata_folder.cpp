/*
 * Joins paths to the compiled-in test data directory, asks through an error code so that a missing
 * folder gives false instead of throwing, and reads the environment switch.
 */
#include "testdata_folder.h"

#include <cstdlib>
#include <filesystem>

namespace corvanta::testing {

std::string testdata_path(const std::string& sub) {
  std::string top = CORVANTA_TESTDATA_DIR;
  return sub.empty() ? top : top + "/" + sub;
}

bool testdata_file_exists(const std::string& sub, const std::string& name) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(testdata_path(sub) + "/" + name, ignored);
}

bool testdata_required() {
  const char* value = std::getenv("CORVANTA_REQUIRE_TESTDATA");
  return value && std::string(value) == "1";
}

}  // namespace corvanta::testing
