// The run-time library appended after the user code: each routine group whose request flag is
// set, once, in the fixed order of routine_group::kAppendOrder, then the two protection marker
// lines. The string routine group always holds SG01, SG01A and SG03; the optional parts follow
// their part flags 0..20.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "asm_output.h"
#include "compiler_core/routine_group_flags.h"

namespace corvanta {

// The most of the stack one use of a run-time routine takes: what the compiled code pushes for
// it, its return address and what it and the routines it calls push. Tan takes the most: its
// argument (4 bytes pushed before the call), its return address and 40 bytes below that while it
// works out the sine. The appended routines take less (their call, a Gosub and the routines they
// call: at most 10 bytes).
inline constexpr int32_t kRuntimeStackBytes = 46;

using RoutineFlags = std::array<bool, kRoutineFlagCount>;
using StringPartFlags = std::array<int32_t, kStringPartCount>;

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
