// DB and DW item lists: the rewrite that turns strings into one item per character, and the
// walk over the items that pass 1 counts and pass 2 encodes.
#pragma once

#include <cstdint>
#include <string>

namespace corvanta {

// Joins the operand parts into one list and splits every string of two or more characters
// into one character item each.
std::string rewrite_data_list(const std::string& arg1, const std::string& arg2, const std::string& arg3);
// Takes the next item off the front of the list; the empty string when the list is exhausted.
std::string next_data_item(std::string& list);
int32_t count_data_items(std::string list);

}  // namespace corvanta
