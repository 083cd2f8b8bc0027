// One Z80 instruction per call: fetch, decode, execute, count, then the services that run
// between instructions. The only entry point the run loop and the test harnesses use.
#pragma once

#include <string>

#include "machine_state.h"

namespace corvanta {

// Executes one instruction (or consumes one prefix byte), advances the counters, builds the
// next instruction's text when texts are on, then runs the attached after-instruction services.
void z80_step(Machine& m);

// Sets IFF1 = IFF2 = 1 and opens the INT gate (EI taking effect).
void apply_ei(Machine& m);

// `instruction_count` as exactly 7 characters: below 1,000,000 the digits padded with blanks,
// from then on the last six digits and one blank.
std::string counter_text(int64_t instruction_count);

}  // namespace corvanta
