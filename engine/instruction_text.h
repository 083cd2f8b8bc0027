// Instruction texts of the machine ("LD A,05H"), which the step and the bus show: the engine
// asks the maker its owner attaches (the simulator attaches the disassembler's), so that the
// CPU stands without a disassembler of its own.
#pragma once

#include <cstdint>
#include <string>

#include "machine_state.h"

namespace corvanta {

class InstructionTexts {
 public:
  virtual ~InstructionTexts() = default;
  // The text of the four bytes at `address` (wrapping at FFFFh) under the machine's current
  // options, so that a prefix the step consumes alone reads "UNRECOGNIZED" or "DD NOP" exactly
  // as the step executes it. The text stays valid until the next call.
  virtual const std::string& text_at(const Machine& m, uint16_t address) = 0;
};

// The text of the instruction at `address`; empty while no maker is attached.
inline const std::string& instruction_text_at(const Machine& m, uint16_t address) {
  static const std::string none;
  return m.texts ? m.texts->text_at(m, address) : none;
}

}  // namespace corvanta
