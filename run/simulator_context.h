// Everything one simulated system holds: the machine, the run state, the options read at
// load, the directive table, the BASIC line map of the loaded program, the Fast Debugger's
// breakpoint list, which the step tests whether or not its window is open, and the stop
// addresses of the BASIC Compiler window's breakpoints.
#pragma once

#include <QString>

#include "basic_breakpoint_list.h"
#include "basic_line_map.h"
#include "engine/machine_state.h"
#include "machine_code_breakpoints.h"
#include "run_state.h"
#include "simulation_directives.h"
#include "simulator_options.h"

namespace corvanta {

struct SimulatorContext {
  Machine machine;
  RunState run;
  SimulatorOptions options;
  SimDirectives directives;
  BasicLineMap basic_map;
  MachineCodeBreakpointList machine_code_breakpoints;
  BasicBreakpointList bas_breakpoints;
  QString last_path;  // folder of the loaded program (log.txt, io.txt), ending in "/"
};

}  // namespace corvanta
