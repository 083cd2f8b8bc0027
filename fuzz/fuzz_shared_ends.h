// The check of an edit of the editors' own that replaces only the bytes between what a line and
// its new form share (foundation/editor/shared_ends.h): those bytes put between the shared ends
// make the new form.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "foundation/editor/shared_ends.h"
#include "fuzz_input.h"

namespace corvanta {

inline void fuzz_check_replacement(std::string_view before, std::string_view after) {
  const SharedEnds same = shared_ends(before, after);
  fuzz_check(same.head + same.tail <= std::min(before.size(), after.size()));
  const std::string rebuilt = std::string(before.substr(0, same.head)) +
                              std::string(after.substr(same.head, after.size() - same.head - same.tail)) +
                              std::string(before.substr(before.size() - same.tail));
  fuzz_check(rebuilt == after);
}

}  // namespace corvanta
