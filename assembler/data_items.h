// DB and DW item lists: the rewrite that turns strings into one item per character, and the
// walk over the items that pass 1 counts and pass 2 encodes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvanta {

// Joins the three operand fields into one list and splits every string of two or more characters
// into one character item each.
std::string rewrite_data_list(const std::string& arg1, const std::string& arg2, const std::string& arg3);

// The items of a list, front to back. The quotes are masked once and the walk keeps a position,
// so a line of many thousand items costs no more per item than a short one.
class DataItems {
 public:
  explicit DataItems(std::string list);
  // The next item: trimmed, "0" for an empty one, an empty string "" passed over; the empty
  // string when the list is exhausted.
  std::string next();

 private:
  std::string list_;
  std::string masked_;
  size_t position_ = 0;
};

int32_t count_data_items(const std::string& list);

}  // namespace corvanta
