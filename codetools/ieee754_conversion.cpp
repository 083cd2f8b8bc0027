#include "ieee754_conversion.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "foundation/decimal_text.h"
#include "foundation/number_texts.h"
#include "foundation/plain_text.h"
#include "foundation/real_numbers.h"

namespace corvanta {
namespace {

constexpr int mantissa_bits = 23;

std::string bit_row(uint32_t pattern) {
  const auto byte = [pattern](int shift) { return bin8(static_cast<int32_t>(pattern >> shift & 0xFF)); };
  return byte(24) + "  " + byte(16) + "  " + byte(8) + "  " + byte(0);
}

std::string byte_row(uint32_t pattern) {
  return hex2(pattern >> 24) + ' ' + hex2(pattern >> 16) + ' ' + hex2(pattern >> 8) + ' ' + hex2(pattern);
}

}  // namespace

std::string ieee754_decimal_text(double value) { return (std::signbit(value) ? "" : " ") + general_decimal(value, 15); }

std::optional<double> ieee754_entered_value(std::string_view answer) {
  while (!answer.empty() && (answer.front() == ' ' || answer.front() == '\t')) answer.remove_prefix(1);
  if (answer.starts_with('+')) answer.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(answer.data(), answer.data() + answer.size(), value);
  if (error == std::errc::result_out_of_range) return std::nullopt;
  return error == std::errc{} ? value : 0.0;
}

std::optional<Ieee754Conversion> convert_to_ieee754(double value) {
  if (value == 0) {
    return Ieee754Conversion{"0", std::string(ieee754_bit_header) + "\r\n" + bit_row(0), "00 00 00 00", "0", "0"};
  }
  if (!std::isfinite(value)) return std::nullopt;
  const double x = std::fabs(value);
  // The exponent straight from the double's own: a logarithm ratio comes out one too large just
  // below some powers of two.
  int frexp_exponent = 0;
  std::frexp(x, &frexp_exponent);
  int e = frexp_exponent - 1;
  const double resolution_unit = std::ldexp(1.0, e - mantissa_bits);
  double significand = std::floor(x / resolution_unit);
  const double resolution = x == significand * resolution_unit ? 0.0 : resolution_unit;
  if (x - significand * resolution_unit > resolution_unit / 2) significand += 1;
  if (significand == std::ldexp(1.0, mantissa_bits + 1)) {
    significand /= 2;
    ++e;
  }
  if (e < -126 || e > 127) return std::nullopt;
  const uint32_t pattern = (value < 0 ? 0x80000000u : 0u) | static_cast<uint32_t>(e + 127) << mantissa_bits |
                           (static_cast<uint32_t>(significand) & 0x7FFFFFu);
  const double represented = std::copysign(significand * std::ldexp(1.0, e - mantissa_bits), value);
  return Ieee754Conversion{ieee754_decimal_text(value), std::string(ieee754_bit_header) + "\r\n" + bit_row(pattern),
                           byte_row(pattern), ieee754_decimal_text(represented), ieee754_decimal_text(resolution)};
}

std::string ieee754_range_notice() {
  return "The number is outside the range of the IEEE 754 single precision normal values"
         " (about 1.18E-38 to 3.4E+38).";
}

std::optional<double> ieee754_bytes_to_real(std::string_view typed) {
  std::string digits;
  for (char c : typed) {
    if (c != ' ') digits += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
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
