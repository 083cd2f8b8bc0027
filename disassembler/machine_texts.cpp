/*
 * Copies the machine's options before each decode, so a changed setting shows in the next text.
 */
#include "machine_texts.h"

namespace corvanta {

const std::string& MachineTexts::text_at(const Machine& m, uint16_t address) {
  disassembler_.unofficial_instructions = m.settings.unofficial_instructions;
  disassembler_.relative_branch_hex = m.settings.relative_branch_hex;
  // The casts wrap the address: at FFFFh the operands come from 0000h onwards.
  return disassembler_.disasm_instruction(m.memory[address], m.memory[static_cast<uint16_t>(address + 1)],
                                          m.memory[static_cast<uint16_t>(address + 2)],
                                          m.memory[static_cast<uint16_t>(address + 3)]);
}

}  // namespace corvanta
