// Number fields of the watch files and the listing: a leading decimal number, rounded.
#pragma once

#include <cstdint>
#include <string_view>

namespace corvanta {

// The decimal number the text begins with, rounded half to even and kept within 32 bits; 0
// when the text begins with none.
int32_t leading_whole_number(std::string_view text);

}  // namespace corvanta
