// The instruction texts a running machine shows, made by the disassembler under the machine's
// own options (undocumented instructions, relative jump distances in hexadecimal). Whoever
// runs the machine owns one and attaches it as the machine's `texts`.
#pragma once

#include <cstdint>
#include <string>

#include "disassembler.h"
#include "engine/instruction_text.h"

namespace corvanta {

class MachineTexts final : public InstructionTexts {
 public:
  const std::string& text_at(const Machine& m, uint16_t address) override;

 private:
  // Kept from call to call, so that its text buffer is reused.
  Disassembler disassembler_;
};

}  // namespace corvanta
