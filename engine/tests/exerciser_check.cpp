#include "exerciser_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "cpm_runner.h"
#include "testdata_folder.h"

namespace corvanta::testing {

void expect_exerciser_passes(const std::string& program, bool unofficial_instructions) {
  CORVANTA_NEED_TESTDATA("", program);
  CORVANTA_NEED_TESTDATA("", "zex.expected-stdout.txt");
  const std::string dir = testdata_path("");
  auto m = std::make_unique<Machine>();
  m->settings.make_mnemonic = false;
  m->settings.halt_stops = false;
  m->settings.unofficial_instructions = unofficial_instructions;
  ASSERT_TRUE(load_cpm_program(*m, dir + "/" + program));
  std::string output = run_cpm_program(*m, 6'000'000'000ULL);

  std::ifstream expected_file(dir + "/zex.expected-stdout.txt", std::ios::binary);
  std::string expected((std::istreambuf_iterator<char>(expected_file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(output, expected);
  EXPECT_EQ(m->reg_pc, 0x0000) << "the program did not finish";
}

}  // namespace corvanta::testing
