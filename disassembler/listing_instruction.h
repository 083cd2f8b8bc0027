// The text one instruction gets in a disassembly listing: jumps and calls name their target's
// label. For the source layout every form the assembler would encode differently (and in both
// layouts an instruction cut off by the end of the data) becomes a .DB of its bytes with the
// instruction as comment, so that the source assembles back to the same bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace corvanta {

// The target of a jump or call with a label, or none.
struct BranchTarget {
  int32_t address = -1;  // 0..65535; -1 when the instruction names no label
  std::string prefix;    // "JP NZ,", "CALL ", ...: the text before the label's name
};

// The label target of the instruction starting with these bytes at address. A relative jump
// past either end of the 64K wraps round to its target when wrap is true (the listing
// layout); otherwise it keeps its distance text, since an assembler label cannot reach it.
BranchTarget branch_target(const std::array<int32_t, 4>& bytes, int32_t address, bool wrap);

// Whether the assembler encodes the disassembler's text for these bytes with other bytes:
// the four-byte HL loads, the repeated NEG, RETN and IM opcodes and the index BIT forms with a
// register field.
bool reassembles_differently(const std::array<int32_t, 4>& bytes);

// ".DB 0EDH, 63H ;" + the comment; a comment that is itself a .DB line gives only its text.
std::string data_bytes_text(const int32_t* bytes, int32_t count, const std::string& comment);

}  // namespace corvanta
