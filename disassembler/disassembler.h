// One-instruction Z80 disassembler: up to four bytes to Zilog mnemonic text and a length.
// The texts are an interface: the simulator's displays, its logs and the disassembly listing
// show them verbatim, and the engine writes the same texts for the instructions it executes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace corvanta {

// One disassembler context: the two settings it reads, the listing mode and the result of the
// last call. Reusing a context keeps the result text's buffer, so a call allocates nothing.
struct Disassembler {
  // Non-zero shows the undocumented instructions; zero treats them as undefined.
  int32_t unofficial_instructions = 0;
  // Non-zero writes relative-jump distances in hexadecimal.
  int32_t relative_branch_hex = 0;
  // 1 while a listing's first pass runs: undefined prefixed opcodes get a leading .DB of their
  // bytes, so the listing reassembles to the same bytes.
  int32_t disasm_listing_mode = 0;

  std::array<int32_t, 4> disasm_bytes{};  // bytes of the last call, each 0..255
  std::string disasm_text;                // text of the last call
  int32_t disasm_length = 0;              // bytes of the last decoded instruction, 1..4

  // b0 is the byte at the instruction's address, b1..b3 the three that follow (always pass all
  // four, even near the end of a buffer; only the low eight bits of each are used).
  const std::string& disasm_instruction(int32_t b0, int32_t b1, int32_t b2, int32_t b3);
};

// Convenience for callers without a context: the text of one instruction outside listing mode.
std::string disasm_instruction(int32_t b0, int32_t b1, int32_t b2, int32_t b3, int32_t unofficial_instructions,
                               int32_t relative_branch_hex);

}  // namespace corvanta
