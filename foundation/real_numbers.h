// Decimal real constants and the IEEE 754 single-precision bit pattern. A pattern travels as
// a double holding the unsigned 32-bit number (sign × 2^31 + exponent field × 2^23 + fraction),
// so that the same double can also carry the failure marker.
#pragma once

#include <cstdint>
#include <string_view>

namespace corvanta {

// No pattern or constant of at most ten characters reaches it; every result at or above it
// is a failure.
constexpr double invalid_real = 1e10;

// The value of a decimal real constant, or invalid_real. A leading "-" is the sign; leading
// zeros, trailing zeros after the point and a trailing point do not count; "." alone is 0.
// What remains must be at most 10 characters of digits with at most one point.
double parse_real_value(std::string_view text);

// The single-precision pattern of the constant, or invalid_real when the text is none.
double real_text_to_ieee754(std::string_view text);

// The pattern of x rounded to single precision; a remainder of exactly half a unit rounds
// toward the smaller magnitude, not to even. Zero of either sign gives 0. Magnitudes below the
// normal range give subnormal patterns. invalid_real when x has no single-precision pattern
// near it: infinite, not a number, too large, or so small it would round to zero.
double real_to_ieee754(double x);

// The bytes of real_to_ieee754(x), byte 3 the sign and exponent byte; 0 when x has no pattern.
int32_t pb_getbyte0(double x);
int32_t pb_getbyte1(double x);
int32_t pb_getbyte2(double x);
int32_t pb_getbyte3(double x);

// The exact value of a pattern 0..4294967295, following IEEE 754 also for subnormal patterns,
// negative zero, infinities and not-a-number. Not-a-number when the double holds no 32-bit
// pattern (negative, fractional or above 4294967295).
double ieee754_to_real(double pattern);

}  // namespace corvanta
