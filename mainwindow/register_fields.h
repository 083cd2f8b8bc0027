// The values of the register panel that the user may overwrite while a run waits in step
// mode: the registers, each flag on its own, IFF1, IFF2 and the interrupt mode. An entry is
// hexadecimal; one that is empty, not hexadecimal or out of the field's range stores nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/machine_state.h"

namespace corvanta {

// The widest entry of a field: 1 digit (flags, IFF1, IFF2, IM), 2 (bytes) or 4 (words).
int32_t register_field_width(std::string_view field);

// Stores the entry into the field's cell (and nothing else). Returns whether it stored.
bool commit_register_field(Machine& m, std::string_view field, std::string_view entry);

}  // namespace corvanta
