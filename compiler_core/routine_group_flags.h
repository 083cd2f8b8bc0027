// The request flags of the run-time library's routine groups: each group's index in
// routine_used_flags, named once here for every emitter that requests a group and for the
// library that appends it. The library appends the requested groups in kAppendOrder, the order
// of their flags; both come from one list, and the check below keeps every group on a flag of
// its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace corvanta {

// routine_used_flags holds one flag per index; index 0 is never used.
inline constexpr size_t kRoutineFlagCount = 101;

namespace routine_group {

// Every group with its flag, in the order the library appends them: the one list that both
// the flags and the append order are made from, so that no group can have a flag and yet never
// be appended. print_routines is the print buffer and the output of text to a port.
#define CORVANTA_ROUTINE_GROUPS(GROUP) \
  GROUP(integer_multiplication, 1)     \
  GROUP(integer_division, 2)           \
  GROUP(integer_comparison, 3)         \
  GROUP(long_addition, 4)              \
  GROUP(long_subtraction, 5)           \
  GROUP(long_multiplication, 6)        \
  GROUP(long_division, 7)              \
  GROUP(long_comparison, 8)            \
  GROUP(single_addition, 9)            \
  GROUP(single_subtraction, 10)        \
  GROUP(single_multiplication, 11)     \
  GROUP(single_division, 12)           \
  GROUP(single_comparison, 13)         \
  GROUP(math_functions, 14)            \
  GROUP(short_multiplication, 15)      \
  GROUP(short_division, 16)            \
  GROUP(short_comparison, 17)          \
  GROUP(single_to_long, 18)            \
  GROUP(long_to_single, 19)            \
  GROUP(print_routines, 40)            \
  GROUP(integer_print, 41)             \
  GROUP(short_print, 42)               \
  GROUP(bit_print, 43)                 \
  GROUP(long_print, 44)                \
  GROUP(single_print, 45)              \
  GROUP(string_routines, 48)

enum Flag : int32_t {
#define CORVANTA_GROUP_FLAG(name, flag) name = flag,
  CORVANTA_ROUTINE_GROUPS(CORVANTA_GROUP_FLAG)
#undef CORVANTA_GROUP_FLAG
};

// Every group, in the order the library appends them.
inline constexpr Flag kAppendOrder[] = {
#define CORVANTA_GROUP_NAME(name, flag) name,
    CORVANTA_ROUTINE_GROUPS(CORVANTA_GROUP_NAME)
#undef CORVANTA_GROUP_NAME
};

#undef CORVANTA_ROUTINE_GROUPS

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
