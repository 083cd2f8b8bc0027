// The run-time library's routine groups held as line tables, each under its request flag, in
// the order they are appended.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "compiler_core/routine_group_flags.h"
#include "runtime_listing.h"

namespace corvanta {

struct RoutineGroup {
  routine_group::Flag flag;
  RoutineLines lines;
};

// Integer, Short and Long arithmetic.
const std::vector<RoutineGroup>& arithmetic_groups();
// The print buffer and the Integer, Short, Bit and Long print routines.
const std::vector<RoutineGroup>& print_groups();
// The single_print group: the Single print routine, its fraction scaled by 10^decimals (scale_hex: the
// eight hexadecimal digits of that Single).
void emit_single_print_routine(AsmOutput& out, int32_t decimals, const std::string& scale_hex);

}  // namespace corvanta
