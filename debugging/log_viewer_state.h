// What the Simulation Log Viewer keeps while its window is closed: the rows, whether a log file
// is shown instead of the live log, and that file's name.
#pragma once

#include <string>

#include "log_rows.h"

namespace corvanta {

struct LogViewerState {
  LogRowStore rows;
  bool log_file_open = false;
  std::string log_file_name;
};

}  // namespace corvanta
