// The texts of a run: the rows and lines of the simulation log, the elapsed time and the
// summary that Stop shows.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include "engine/machine_state.h"

namespace corvanta {

// The 105-character column header of the log and of the Simulation Log Viewer.
extern const char* const log_column_header;

// One row: counter, the PC column, the instruction text padded to 16 (a longer text shifts
// the rest), then the main and alternate registers and flags as the machine holds them now.
std::string log_row(const Machine& m, uint16_t pc_column, const std::string& instruction);

// Whole seconds, ".", hundredths as two digits: 2.05, 12.50, 0.50.
std::string elapsed_text(double seconds);

// "Real-time duration of the simulation is ... clock cycles or ...µs at ...MHz."
QString duration_line(int64_t clock_cycles, float clock_mhz);

// The three lines Stop shows, joined by CR LF.
QString stop_summary(int64_t instruction_count, double elapsed_seconds, int64_t clock_cycles, float clock_mhz);

}  // namespace corvanta
