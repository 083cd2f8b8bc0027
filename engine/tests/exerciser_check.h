// Shared body of the exerciser tests: run one exerciser on a fresh machine with texts off and
// compare its console output, and the instructions and T-states it took, with a known run.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace corvanta::testing {

struct ExerciserRun {
  std::string program;  // in the shared test data
  bool unofficial_instructions;
  // The console output: the shared test data's text of a correct Z80 when empty, otherwise a
  // file of this folder's data/ (what the exercisers print with the undocumented behaviour off).
  std::string expected_output;
  int64_t instruction_count;
  int64_t clock_cycles;
};

// The program and the option, as test names show them.
inline void PrintTo(const ExerciserRun& run, std::ostream* out) {
  *out << run.program << (run.unofficial_instructions ? " (undocumented on)" : " (undocumented off)");
}

void expect_exerciser_run(const ExerciserRun& run);

}  // namespace corvanta::testing
