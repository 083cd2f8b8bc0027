// Runs a CP/M program (such as the instruction exercisers) on the engine: loads it at 0100h,
// serves the console calls at 0005h (C = 2 prints E, C = 9 prints the "$"-terminated text at
// DE) and ends when the program jumps to 0000h. Everything else runs in batches of z80_run.
#pragma once

#include <cstdint>
#include <string>

#include "engine/machine_state.h"

namespace corvanta::testing {

// Reads a file into memory at 0100h; false when it cannot be read.
bool load_cpm_program(Machine& m, const std::string& path);

// Steps until PC = 0000h or `max_instructions` ran; returns the console output.
std::string run_cpm_program(Machine& m, uint64_t max_instructions);

}  // namespace corvanta::testing
