#include "ieee754_conversion.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "foundation/decimal_text.h"
#include "foundation/number_texts.h"
#include "foundation/plain_text.h"
#include "foundation/real_numbers.h"

namespace corvanta {
namespace {

constexpr int mantissa_bits = 23;
constexpr int min_normal_exponent = -126;

std::string bit_row(uint32_t pattern) {
  const auto byte = [pattern](int shift) { return bin8(static_cast<int32_t>(pattern >> shift & 0xFF)); };
  return byte(24) + "  " + byte(16) + "  " + byte(8) + "  " + byte(0);
}

std::string byte_row(uint32_t pattern) {
  return hex2(pattern >> 24) + ' ' + hex2(pattern >> 16) + ' ' + hex2(pattern >> 8) + ' ' + hex2(pattern);
}

// The number an answer begins with.
struct EnteredNumber {
  double value = 0;
  std::string_view beyond_double;  // the number as typed when a double cannot hold it
};

// A decimal number a double cannot hold: infinity when it is too large, the smallest double
// when it is too small (so that it rounds to zero with its sign).
double beyond_double_value(std::string_view number) {
  const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
  const double value = strtod_l(std::string(number).c_str(), nullptr, c_locale);
  freelocale(c_locale);
  if (value == 0) return std::copysign(std::numeric_limits<double>::denorm_min(), number.starts_with('-') ? -1 : 1);
  return value;
}

EnteredNumber read_entered(std::string_view answer) {
  while (!answer.empty() && (answer.front() == ' ' || answer.front() == '\t')) answer.remove_prefix(1);
  if (answer.starts_with('+')) answer.remove_prefix(1);
  // A number begins with a digit or a point: "nan" and "inf" are words, not numbers.
  const std::string_view unsigned_part = answer.substr(answer.starts_with('-') ? 1 : 0);
  if (unsigned_part.empty() || !(is_ascii_digit(unsigned_part.front()) || unsigned_part.front() == '.')) return {};
  double value = 0;
  const auto [end, error] = std::from_chars(answer.data(), answer.data() + answer.size(), value);
  if (error == std::errc::result_out_of_range) {
    const std::string_view number = answer.substr(0, static_cast<size_t>(end - answer.data()));
    return {beyond_double_value(number), number};
  }
  return {error == std::errc{} ? value : 0.0, {}};
}

Ieee754Conversion zero_conversion() {
  return Ieee754Conversion{"0", std::string(ieee754_bit_header) + "\r\n" + bit_row(0), "00 00 00 00", "0", "0"};
}

// An infinity has no last mantissa bit, so no resolution.
Ieee754Conversion infinity_conversion(double value) {
  const uint32_t pattern = (std::signbit(value) ? 0x80000000u : 0u) | 0x7F800000u;
  return Ieee754Conversion{ieee754_decimal_text(value), std::string(ieee754_bit_header) + "\r\n" + bit_row(pattern),
                           byte_row(pattern), ieee754_decimal_text(std::copysign(HUGE_VAL, value)), ""};
}

}  // namespace

std::string ieee754_decimal_text(double value) {
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return std::signbit(value) ? "-Infinity" : " Infinity";
  return (std::signbit(value) ? "" : " ") + general_decimal(value, 15);
}

double ieee754_entered_value(std::string_view answer) { return read_entered(answer).value; }

Ieee754Conversion convert_to_ieee754(double value) {
  if (value == 0 || std::isnan(value)) return zero_conversion();
  if (std::isinf(value)) return infinity_conversion(value);
  const double x = std::fabs(value);
  // The exponent straight from the double's own: a logarithm ratio comes out one too large just
  // below some powers of two.
  int frexp_exponent = 0;
  std::frexp(x, &frexp_exponent);
  // The weight of the last mantissa bit: 2^(e-23) for a normal single, 2^-149 for every
  // subnormal and for what rounds to zero.
  int unit_exponent = std::max(frexp_exponent - 1, min_normal_exponent) - mantissa_bits;
  const double unit = std::ldexp(1.0, unit_exponent);
  double significand = std::floor(x / unit);
  const double remainder = x - significand * unit;
  const double resolution = remainder == 0 ? 0.0 : unit;
  if (remainder > unit / 2) significand += 1;  // a tie stays toward zero
  if (significand == std::ldexp(1.0, mantissa_bits + 1)) {
    significand /= 2;
    ++unit_exponent;
  }
  const bool normal = significand >= std::ldexp(1.0, mantissa_bits);
  const int biased_exponent = normal ? unit_exponent + mantissa_bits + 127 : 0;
  if (biased_exponent >= 255) return infinity_conversion(value);
  const uint32_t pattern = (value < 0 ? 0x80000000u : 0u) | static_cast<uint32_t>(biased_exponent) << mantissa_bits |
                           (static_cast<uint32_t>(significand) & 0x7FFFFFu);
  const double represented = std::copysign(significand * std::ldexp(1.0, unit_exponent), value);
  return Ieee754Conversion{ieee754_decimal_text(value), std::string(ieee754_bit_header) + "\r\n" + bit_row(pattern),
                           byte_row(pattern), ieee754_decimal_text(represented), ieee754_decimal_text(resolution)};
}

Ieee754Conversion convert_answer_to_ieee754(std::string_view answer) {
  const EnteredNumber entered = read_entered(answer);
  Ieee754Conversion conversion = convert_to_ieee754(entered.value);
  if (!entered.beyond_double.empty())
    conversion.entered = (entered.beyond_double.starts_with('-') ? "" : " ") + std::string(entered.beyond_double);
  return conversion;
}

std::optional<double> ieee754_bytes_to_real(std::string_view typed) {
  std::string digits;
  for (char c : typed) {
    if (c != ' ') digits += ascii_upper(c);
  }
  if (digits.size() != 8) return std::nullopt;
  const double pattern = parse_hex8(digits);
  if (pattern < 0 || hex8(pattern) != digits) return std::nullopt;
  return ieee754_to_real(pattern);
}

std::string ieee754_exact_notice(double value) {
  return "The exact represented real number is: " + trim_left(ieee754_decimal_text(value));
}

}  // namespace corvanta
