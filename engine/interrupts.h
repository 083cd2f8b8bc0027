// Acceptance of the non-maskable and the maskable interrupt between two instructions. The main
// window's NMI and INT commands call these; the request flags and the prompts stay theirs.
#pragma once

#include <cstdint>
#include <functional>

#include "machine_state.h"

namespace corvanta {

// Pushes the return address (behind a HALT that was executing), jumps to 0066h, clears IFF1,
// counts one instruction and 11 clock cycles, closes the NMI and INT gates.
void accept_nmi(Machine& m);

// The byte the interrupting device puts on the data bus: in mode 0 an RST instruction
// (C7h + 8 x n), in mode 2 the low byte of the vector address. Not asked in mode 1.
using InterruptDataBus = std::function<uint8_t()>;

// Accepts a maskable interrupt when IFF1 = 1 and returns true; otherwise changes nothing and
// returns false, so the request stays pending.
bool accept_int(Machine& m, const InterruptDataBus& data_bus);

}  // namespace corvanta
