// Instruction texts of the machine: the disassembler's text of the four bytes at an address
// (wrapping at FFFFh), under the machine's current options, so that a prefix the step consumes
// alone reads "UNRECOGNIZED" or "DD NOP" exactly as the step executes it.
#pragma once

#include <string>

#include "machine_state.h"

namespace corvanta {

inline const std::string& instruction_text_at(Machine& m, uint16_t address) {
  m.texts.unofficial_instructions = m.settings.unofficial_instructions;
  m.texts.relative_branch_hex = m.settings.relative_branch_hex;
  return m.texts.disasm_instruction(m.memory[address], m.memory[static_cast<uint16_t>(address + 1)],
                                    m.memory[static_cast<uint16_t>(address + 2)],
                                    m.memory[static_cast<uint16_t>(address + 3)]);
}

}  // namespace corvanta
