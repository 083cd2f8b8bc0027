// The request flags of the run-time library's routine groups: each group's index in
// routine_used_flags, named once here for every emitter that requests a group and for the
// library that appends it. The library appends the requested groups in kAppendOrder, the order
// of their flags; the checks below keep every group on a flag of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace corvanta {

// routine_used_flags holds one flag per index; index 0 is never used.
inline constexpr size_t kRoutineFlagCount = 101;
// The optional parts of the string routines, one flag each (string_part_flags): the part that
// copies a string, the one that compares two, ... (codegen/runtime_library.cpp), the last of
// them the store of one character while a string of a length known at run time has room.
inline constexpr size_t kStringPartCount = 22;

namespace routine_group {

enum Flag : int32_t {
  integer_multiplication = 1,
  integer_division = 2,
  integer_comparison = 3,
  long_addition = 4,
  long_subtraction = 5,
  long_multiplication = 6,
  long_division = 7,
  long_comparison = 8,
  single_addition = 9,
  single_subtraction = 10,
  single_multiplication = 11,
  single_division = 12,
  single_comparison = 13,
  math_functions = 14,
  short_multiplication = 15,
  short_division = 16,
  short_comparison = 17,
  single_to_long = 18,
  long_to_single = 19,
  print_routines = 40,  // the print buffer and the output of text to a port
  integer_print = 41,
  short_print = 42,
  bit_print = 43,
  long_print = 44,
  single_print = 45,
  string_routines = 48,
};

// Every group, in the order the library appends them.
inline constexpr Flag kAppendOrder[] = {
    integer_multiplication, integer_division, integer_comparison, long_addition,   long_subtraction,
    long_multiplication,    long_division,    long_comparison,    single_addition, single_subtraction,
    single_multiplication,  single_division,  single_comparison,  math_functions,  short_multiplication,
    short_division,         short_comparison, single_to_long,     long_to_single,  print_routines,
    integer_print,          short_print,      bit_print,          long_print,      single_print,
    string_routines,
};

// Rising flags in the append order: no two groups share a flag, and a group's flag says where
// it is appended.
constexpr bool flags_rise_in_append_order() {
  for (size_t i = 0; i < std::size(kAppendOrder); ++i) {
    if (kAppendOrder[i] < 1 || static_cast<size_t>(kAppendOrder[i]) >= kRoutineFlagCount) return false;
    if (i > 0 && kAppendOrder[i] <= kAppendOrder[i - 1]) return false;
  }
  return true;
}
static_assert(flags_rise_in_append_order(), "each routine group takes a flag of its own, in its append order");

}  // namespace routine_group

}  // namespace corvanta
