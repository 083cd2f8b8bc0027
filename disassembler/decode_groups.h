// The decoders of the opcode groups behind Disassembler::disasm_instruction. Each one reads
// disasm_bytes and either appends the instruction's text to disasm_text and sets disasm_length,
// or leaves disasm_text empty: the bytes are no instruction of that group under the settings.
#pragma once

#include <cstdint>
#include <string>

#include "disassembler.h"

namespace corvanta::disasm_groups {

// Names an index register takes in the texts of its prefix group.
struct IndexRegister {
  const char* name;  // "IX"
  const char* high;  // "IXh"
  const char* low;   // "IXl"
};

inline constexpr IndexRegister ix{"IX", "IXh", "IXl"};
inline constexpr IndexRegister iy{"IY", "IYh", "IYl"};

void decode_unprefixed(Disassembler& d);
void decode_cb_group(Disassembler& d);
void decode_ed_group(Disassembler& d);
void decode_index_group(Disassembler& d, const IndexRegister& x);      // DD/FD op
void decode_index_bit_group(Disassembler& d, const IndexRegister& x);  // DD/FD CB d op

}  // namespace corvanta::disasm_groups
