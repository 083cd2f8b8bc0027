// The automation class `server` as the trial process hands it to a module's maker: every entry
// answers as a machine whose memory, ports, registers and counters are all zero and whose texts
// are empty, and changes nothing, so that a maker that calls back while it makes its object
// runs as it will in the program without the trial touching anything.
#pragma once

#include "z80module.h"

namespace corvanta {

const z80mod_server* trial_server_table();

}  // namespace corvanta
