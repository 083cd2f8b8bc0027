// The run-time library's groups under their request flags: each flag alone appends one group
// of its own, opened by the group's comment line, and all flags together append the groups in
// the order of their flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "codegen/runtime_library.h"
#include "compiler_core/routine_group_flags.h"

namespace corvanta::testing {
namespace {

// The library's lines for the flags, without the two protection markers it ends with.
std::vector<std::string> library_lines(const RoutineFlags& flags) {
  AsmOutput out;
  emit_runtime_routines(flags, StringPartFlags{}, out);
  out.asm_lines.resize(out.asm_lines.size() - 2);
  return out.asm_lines;
}

TEST(RoutineGroupFlags, EachFlagAppendsAGroupOfItsOwnInFlagOrder) {
  std::set<std::string> comment_lines;
  std::vector<std::string> one_by_one;
  RoutineFlags all{};
  for (const routine_group::Flag flag : routine_group::kAppendOrder) {
    SCOPED_TRACE("flag " + std::to_string(flag));
    RoutineFlags flags{};
    flags[flag] = all[flag] = true;
    const std::vector<std::string> lines = library_lines(flags);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("; "); }),
              1);
    EXPECT_TRUE(lines[0].starts_with("; ")) << lines[0];
    EXPECT_TRUE(comment_lines.insert(lines[0]).second) << lines[0];
    one_by_one.insert(one_by_one.end(), lines.begin(), lines.end());
  }
  EXPECT_EQ(library_lines(all), one_by_one);
}

}  // namespace
}  // namespace corvanta::testing
