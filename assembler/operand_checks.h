// Range checks of instruction operands, with the error texts that name the valid range.
#pragma once

#include <cstdint>
#include <string>

#include "instruction_patterns.h"

namespace corvanta {

class AsmSymbolTable;

// "-C8h" for -200, "12Ch" for 300, "0h" for 0.
std::string hex_value_text(int32_t value);

struct CheckedOperand {
  int32_t value = 0;  // the unsigned form when valid, else 0
  std::string error;  // empty when valid
};
// v is the operand value; for a relative jump, the distance from the jump's first byte.
CheckedOperand check_operand(OperandCheck check, int32_t v);

// True when the expression starts with a symbol or with $+ $- *+ *- PC+ PC-, or is a lone
// $, * or PC: the value is then a target address rather than a distance.
bool is_absolute_jump_target(const std::string& text, const AsmSymbolTable& symbols);

}  // namespace corvanta
