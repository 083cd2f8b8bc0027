// The companions of a loaded program found with letter case ignored, where no file has the
// exact name; two files whose names differ only in letter case stay two.
#include "foundation/program_companions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "test_scratch_folder.h"

namespace corvanta {
namespace {

class ProgramCompanionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "other");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  void make(const std::vector<std::string>& names) const {
    for (const std::string& name : names) std::ofstream(folder_ / name) << "x";
  }
  // The name of what was found, "" for nothing.
  std::string found(const std::string& wanted, const std::string& preferred = "") const {
    return program_companion(folder_ / wanted, preferred.empty() ? std::filesystem::path() : folder_ / preferred)
        .lexically_relative(folder_)
        .string();
  }

  std::filesystem::path folder_ = test_scratch_folder("corvanta_companions_");
};

TEST_F(ProgramCompanionsTest, FoundAsWrittenElseInAnyLetterCase) {
  struct Case {
    const char* what;
    std::vector<std::string> files;
    const char* preferred;
    const char* found;  // for Prog.bas
    bool present;
  };
  const Case cases[] = {
      {"exact", {"Prog.bas"}, "", "Prog.bas", true},
      {"extension in capitals", {"Prog.BAS"}, "", "Prog.BAS", true},
      {"every letter", {"PROG.bas"}, "", "PROG.bas", true},
      {"exact beside another case", {"Prog.bas", "Prog.BAS"}, "Prog.BAS", "Prog.bas", true},
      {"two in other cases", {"prog.bas", "Prog.BAS"}, "", "", true},
      {"two in other cases, one open", {"prog.bas", "Prog.BAS"}, "Prog.BAS", "Prog.BAS", true},
      {"the open one in another folder", {"Prog.BAS", "other/Prog.bas"}, "other/Prog.bas", "Prog.BAS", true},
      {"the open one of another name", {"prog.bas", "Prog.BAS", "Other.bas"}, "Other.bas", "", true},
      {"none", {"Prog.asm", "Prog.bas.txt"}, "", "", false},
  };
  for (const Case& c : cases) {
    SetUp();
    make(c.files);
    EXPECT_EQ(found("Prog.bas", c.preferred), c.found) << c.what;
    EXPECT_EQ(program_companion_present(folder_ / "Prog.bas"), c.present) << c.what;
  }
}

// A folder of the name is no companion.
TEST_F(ProgramCompanionsTest, AFolderIsNone) {
  std::filesystem::create_directories(folder_ / "Prog.LST");
  EXPECT_EQ(found("Prog.lst"), "");
  EXPECT_FALSE(program_companion_present(folder_ / "Prog.lst"));
}

}  // namespace
}  // namespace corvanta
