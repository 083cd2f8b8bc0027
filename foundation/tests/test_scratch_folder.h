// A scratch folder in the temporary folder named after the running test. A parameterised
// test's names hold a "/" ("Images/SourceLayoutRoundTrip", "AssemblesToTheSameBytes/0"), which
// would name a folder inside a folder, and removing the inner one would leave the outer behind.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace corvanta {

inline std::filesystem::path test_scratch_folder(const std::string& prefix) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "_" + test->name();
  std::ranges::replace(name, '/', '_');
  return std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()) + "_" + name);
}

}  // namespace corvanta
