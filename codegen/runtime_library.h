// The run-time library appended after the user code: each routine group whose request flag is
// set, once, in the fixed order 1..19, 40..45, 48, then the two protection marker lines.
// Groups of the string routine (flag 48) always hold SG01, SG01A and SG03; the optional parts
// follow their part flags 0..20.
#pragma once

#include <array>
#include <cstdint>

#include "asm_output.h"

namespace corvanta {

using RoutineFlags = std::array<bool, 101>;
using StringPartFlags = std::array<int32_t, 21>;

constexpr int32_t kStringRoutinesFlag = 48;
constexpr int32_t kPrintRoutinesFlag = 40;

void emit_string_routines(const StringPartFlags& parts, AsmOutput& out);
void emit_runtime_routines(const RoutineFlags& flags, const StringPartFlags& parts, AsmOutput& out);

}  // namespace corvanta
