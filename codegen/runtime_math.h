// The math functions group of the run-time library: Sqr F001, Sin F002, Cos F003,
// Tan F004, Exp F005, Ln F006 and Log F007 on a Single pushed before the call (F001 also takes
// it in BCDE), the result in BCDE, IX kept. The group carries its own copies of the Single
// blocks and keeps its intermediate values in a work area at the IX base, whose first word is
// the error word (1: argument out of the domain, 2: result out of range).
#pragma once

#include <cstdint>

#include "asm_output.h"

namespace corvanta {

void emit_single_math_functions(AsmOutput& out, int32_t ix_base);

}  // namespace corvanta
