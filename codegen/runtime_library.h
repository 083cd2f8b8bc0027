// The run-time library appended after the user code: each routine group whose request flag is
// set, once, in the fixed order 1..19, 40..45, 48, then the two protection marker lines.
// Groups of the string routine (flag 48) always hold SG01, SG01A and SG03; the optional parts
// follow their part flags 0..20.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "asm_output.h"

namespace corvanta {

using RoutineFlags = std::array<bool, 101>;
using StringPartFlags = std::array<int32_t, 21>;

constexpr int32_t kStringRoutinesFlag = 48;
constexpr int32_t kPrintRoutinesFlag = 40;

void emit_string_routines(const StringPartFlags& parts, AsmOutput& out);
// What the library text depends on besides the flags.
struct RuntimeSettings {
  int32_t ix_base = 0xFF00;  // the Single routines' error word lies there
  int32_t single_print_decimals = 3;
  std::string single_print_scale_hex = "447A0000";  // 10^decimals as a Single
};

void emit_runtime_routines(const RoutineFlags& flags, const StringPartFlags& parts, AsmOutput& out,
                           const RuntimeSettings& settings = {});

}  // namespace corvanta
