// Shared body of the exerciser tests: run one exerciser on a fresh machine with texts off and
// compare its console output with the output of a correct Z80.
#pragma once

#include <string>

namespace corvanta::testing {

void expect_exerciser_passes(const std::string& program, bool unofficial_instructions);

}  // namespace corvanta::testing
