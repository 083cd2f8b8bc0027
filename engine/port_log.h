// The port log io.txt: one line per logged IN or OUT, appended in the folder of the last
// loaded program. A line that cannot be written never stops the simulation: the first failure
// of a run ends the port log for that run, and its message waits for the run to show it.
#pragma once

#include <string>

#include "peripheral_state.h"

namespace corvanta {

// Appends `line` and CR LF to io.txt in `folder` (which ends in a separator): "" when it was
// written, else why not, in the system's words. Only a regular file is written: a named pipe at
// the name would stop the program. A disk that fills leaves the file as it was before the line.
std::string append_port_log(const std::string& folder, const std::string& line);

// One line of the run's port log in `s.last_path`. After a failure no more lines are tried
// until `s.io_log_failed` is cleared at the next Start; the message goes to `s.io_log_error`
// and, for Stop's summary, the failure to `s.io_log_failure`.
void log_port_line(PeripheralState& s, const std::string& line);

// "<date> <time>\t<addr>H: <instruction>\tData <vv>H received on port <pp>H" (or "sent to port").
std::string port_log_line(int step_start_pc, const std::string& instruction, int value, int port, bool input);

}  // namespace corvanta
