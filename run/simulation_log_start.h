// How the simulation log log.txt begins: its first line says when the run started. The line tells
// the log from the Simulation Log Viewer's log files, which hold rows alone. Plain C++, for the
// viewer's file reader too.
#pragma once

#include <string_view>

namespace corvanta {

inline constexpr std::string_view log_started_text = "Simulation started at ";

}  // namespace corvanta
