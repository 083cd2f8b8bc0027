// The single precision groups of the run-time library, arithmetic, comparison and conversions: A201, S201,
// M201, D201, C201/C202 take the first operand on the stack and the second in BCDE; X001,
// X101 and X111 convert BCDE in place. The multiplication and division write their error word
// at the IX base.
#pragma once

#include <cstdint>

#include "asm_output.h"

namespace corvanta {

void emit_single_addition(AsmOutput& out);
void emit_single_subtraction(AsmOutput& out);
void emit_single_multiplication(AsmOutput& out, int32_t ix_base);
void emit_single_division(AsmOutput& out, int32_t ix_base);
void emit_single_comparison(AsmOutput& out);
void emit_single_to_long(AsmOutput& out);
void emit_long_to_single(AsmOutput& out);

}  // namespace corvanta
