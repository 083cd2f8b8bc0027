// The number a typed answer or a stored text begins with: blanks skipped, an optional sign,
// digits with an optional fraction and exponent; a text without a number gives 0. The whole
// number of it is round_half_even (checked_number.h). Plain C++ for the models; the windows use
// the QString form in leading_number.h.
#pragma once

#include <cstdint>
#include <string_view>

namespace corvanta {

double leading_decimal(std::string_view text);

}  // namespace corvanta
