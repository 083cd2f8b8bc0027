// The run-time library's routine groups held as line tables, each under its request flag, in
// the order they are appended.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime_listing.h"

namespace corvanta {

struct RoutineGroup {
  int32_t flag;
  RoutineLines lines;
};

// Flags 1..8 and 15..17: integer, Short and Long arithmetic.
const std::vector<RoutineGroup>& arithmetic_groups();
// Flags 40..44: the print buffer and the Integer, Short, Bit and Long print routines.
const std::vector<RoutineGroup>& print_groups();

}  // namespace corvanta
