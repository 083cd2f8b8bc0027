// Operand texts shared by the disassembler and the engine's own instruction texts, so that both
// write index displacements and relative jumps the same way.
#pragma once

#include <cstdint>
#include <string>

namespace corvanta {

// Displacement byte of (IX+d)/(IY+d) as a sign and two hex digits: 05h "+05", FFh "-01",
// 80h "-80". The caller appends "H" and the rest of the operand.
std::string displacement_text(int32_t byte);

// Distance of JR/DJNZ from the jump's own first byte (signed byte + 2): "+5", "-126", "+0" in
// decimal; with relative_branch_hex non-zero the magnitude is written "+05H", "-7EH".
std::string relative_jump_text(int32_t byte, int32_t relative_branch_hex);

}  // namespace corvanta
