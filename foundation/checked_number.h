// Numbers read from texts arrive as doubles; these turn them into 32-bit integers without an
// unchecked cast. A text such as "1e99", "inf" or "nan" gives nothing here, and each reader
// applies its own rule for a text that is not a number.
#pragma once

#include <cstdint>
#include <optional>

namespace corvanta {

// The nearest integer, a half going to the even neighbour; nothing when the value is not a
// number, is infinite or rounds outside the 32-bit range.
std::optional<int32_t> nearest_int32(double value);

// The value when it is a whole number in the 32-bit range; nothing otherwise ("2.5" too).
std::optional<int32_t> whole_int32(double value);

// Nearest integer, a half going to the even neighbour; clamped to the 32-bit range, 0 for NaN.
int32_t round_half_even(double value);

}  // namespace corvanta
