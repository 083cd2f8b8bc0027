// The power-on reset of the processor state: registers and flags by "FF Power On Defaults",
// PC at the starting address, interrupts off, counters and texts cleared. Memory, ports, the
// EI deferral and the run's request flags are left as they are.
#pragma once

#include "machine_state.h"

namespace corvanta {

void clean(Machine& m);

}  // namespace corvanta
