/*
 * Runs one exerciser on a new machine until it jumps to 0000h or the limit is reached, then
 * compares the text and both counters with the known run.
 */
#include "exerciser_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "cpm_runner.h"
#include "testdata_folder.h"

namespace corvanta::testing {

namespace {

// A file that can not be opened gives an empty text, which the caller has to check for.
std::string file_text(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

void expect_exerciser_run(const ExerciserRun& run) {
  CORVANTA_NEED_TESTDATA("", run.program);
  CORVANTA_NEED_TESTDATA("", "zex.expected-stdout.txt");
  const std::string dir = testdata_path("");
  auto m = std::make_unique<Machine>();
  m->settings.make_mnemonic = false;
  m->settings.halt_stops = false;
  m->settings.unofficial_instructions = run.unofficial_instructions;
  ASSERT_TRUE(load_cpm_program(*m, dir + "/" + run.program));
  // The limit lies above the roughly 5.76 thousand million instructions of the documented-only
  // runs, yet still ends a program that loops forever.
  std::string output = run_cpm_program(*m, 6'000'000'000ULL);

  const std::string expected = run.expected_output.empty()
                                   ? file_text(dir + "/zex.expected-stdout.txt")
                                   : file_text(std::string(CORVANTA_EXERCISER_DATA_DIR) + "/" + run.expected_output);
  ASSERT_FALSE(expected.empty()) << "no expected output for " << run.program;
  EXPECT_EQ(output, expected);
  EXPECT_EQ(m->reg_pc, 0x0000) << "the program did not finish";
  EXPECT_EQ(m->instruction_count, run.instruction_count);
  EXPECT_EQ(m->clock_cycles, run.clock_cycles);
}

}  // namespace corvanta::testing
