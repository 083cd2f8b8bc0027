// The RAM occupancy map of one compile run. Variables are placed downward from the IX base
// and named by their negative offset from it; the 256 bytes from the IX base up and the lowest
// 256 bytes of RAM (the stack's room) are never handed out. Only the second run places.
#pragma once

#include <cstdint>

#include "compile_state.h"

namespace corvanta {

// The bytes kept for the stack, which grows down from below the variables: the lowest of RAM are
// never handed out, and the code has to end this far below the lowest variable.
inline constexpr int32_t kStackRoom = 256;

// RAMSTART above ROMEND, at least 1 KB of RAM, the IX base 255 below RAMEND.
void apply_ram_bounds(CompileState& state);
void init_ram_map(CompileState& state);
// The offset of a block of `size` bytes, -1 in the first run, 0 when it does not fit. Blocks
// are never given back (a routine's dynamic temporaries keep their cells for its next
// statements), so the addresses are those of a plain downward stack.
int32_t alloc_ram(CompileState& state, int32_t size);

}  // namespace corvanta
