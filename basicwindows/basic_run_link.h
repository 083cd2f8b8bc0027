// What the BASIC Compiler window asks of the simulator beyond the run commands every editing
// window uses: the BASIC line map of the loaded program, the breakpoint list the run stops at,
// the tracking switch and the run to the next BASIC statement. The main window implements it; tests give a stand-in.
#pragma once

#include <cstdint>

#include "run/basic_breakpoint_list.h"
#include "run/basic_line_map.h"

namespace corvanta {

class BasicRunLink {
 public:
  virtual ~BasicRunLink() = default;
  virtual const BasicLineMap& basic_map() const = 0;
  // The stop addresses of the window's breakpoints, which the run tests after every step.
  virtual BasicBreakpointList& bas_breakpoints() = 0;
  // The loader built the map for the BASIC source the window had open when it loaded.
  virtual bool basic_map_ready() const = 0;
  virtual int32_t basic_tracking() const = 0;    // "Basic Program Tracking", 0/1
  virtual int32_t basic_tracked_pc() const = 0;  // the address whose line was marked last
  virtual void menutracking_Click() = 0;         // toggles tracking in the main window
  virtual void run_to_next_basic_statement() = 0;
};

}  // namespace corvanta
