// The port log io.txt: one line per logged IN or OUT, appended in the folder of the last
// loaded program. A failed write is ignored: the log must never stop the simulation.
#pragma once

#include <string>

namespace corvanta {

// Appends `line` and CR LF to io.txt in `folder` (which ends in a separator); false on failure.
bool append_port_log(const std::string& folder, const std::string& line);

// "<date> <time>\t<addr>H: <instruction>\tData <vv>H received on port <pp>H" (or "sent to port").
std::string port_log_line(int step_start_pc, const std::string& instruction, int value, int port, bool input);

}  // namespace corvanta
