// How many bytes a line and its edited form share at their start and at their end, cut back to
// whole UTF-8 characters: an edit of the editors' own (Comment/Uncomment, Auto Case, Auto Format)
// replaces only the bytes between, so that a long line is not laid out and coloured anew whole.
#pragma once

#include <cstddef>
#include <string_view>

namespace corvanta {

struct SharedEnds {
  size_t head = 0, tail = 0;  // head + tail never exceeds the shorter text
};

SharedEnds shared_ends(std::string_view before, std::string_view after);

}  // namespace corvanta
