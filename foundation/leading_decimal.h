// The number a typed answer or a stored text begins with: blanks skipped, an optional sign,
// digits with an optional fraction and exponent; a text without a number gives 0. The whole
// number of it rounds a half to the even neighbour. Plain C++ for the models; the windows use
// the QString form in leading_number.h.
#pragma once

#include <cstdint>
#include <string_view>

namespace corvanta {

double leading_decimal(std::string_view text);

// Nearest integer, a half going to the even neighbour; clamped to the 32-bit range.
int32_t round_to_even(double value);

}  // namespace corvanta
