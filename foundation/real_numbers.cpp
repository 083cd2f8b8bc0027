#include "real_numbers.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace corvanta {
namespace {

constexpr double two_to_23 = 8388608.0;
constexpr double two_to_31 = 2147483648.0;

std::optional<double> read_real(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  // A second point would otherwise vanish with the trailing-zero and trailing-point rules:
  // "1.2.0" is no constant.
  if (std::count(text.begin(), text.end(), '.') > 1) return std::nullopt;
  while (text.size() >= 2 && text.front() == '0') text.remove_prefix(1);
  if (text.find('.') != std::string_view::npos) {
    while (text.size() >= 2 && text.back() == '0') text.remove_suffix(1);
  }
  if (text == ".") text = "0";
  if (text.ends_with('.')) text.remove_suffix(1);
  if (text.empty() || text.size() > 10) return std::nullopt;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; }))
    return std::nullopt;
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return negative ? -value : value;
}

}  // namespace

double parse_real_value(std::string_view text) { return read_real(text).value_or(invalid_real); }

double real_text_to_ieee754(std::string_view text) {
  const auto value = read_real(text);
  return value ? real_to_ieee754(*value) : invalid_real;
}

namespace {

int32_t pattern_byte(double x, int32_t n) {
  const double pattern = real_to_ieee754(x);
  return pattern >= invalid_real ? 0 : static_cast<int32_t>((static_cast<uint32_t>(pattern) >> (8 * n)) & 0xFF);
}

}  // namespace

int32_t pb_getbyte0(double x) { return pattern_byte(x, 0); }
int32_t pb_getbyte1(double x) { return pattern_byte(x, 1); }
int32_t pb_getbyte2(double x) { return pattern_byte(x, 2); }
int32_t pb_getbyte3(double x) { return pattern_byte(x, 3); }

double real_to_ieee754(double x) {
  if (x == 0) return 0;
  if (!std::isfinite(x)) return invalid_real;
  const double a = std::fabs(x);
  int frexp_exponent = 0;
  std::frexp(a, &frexp_exponent);
  // Below 2^-126 the unit stays that of the smallest exponent and the significand loses its
  // leading one: the subnormal patterns, whose exponent field is 0.
  const bool subnormal = frexp_exponent - 1 < -126;
  const int e = subnormal ? -126 : frexp_exponent - 1;
  const double unit = std::ldexp(1.0, e - 23);
  double m = std::floor(a / unit);
  if (a - m * unit > unit / 2) m += 1;
  if (m == 0) return invalid_real;
  // A carry out of the significand (m = 2^24, or 2^23 from a subnormal) moves into the
  // exponent field by the addition itself.
  const double magnitude_bits = subnormal ? m : (e + 127) * two_to_23 + (m - two_to_23);
  if (magnitude_bits >= 255 * two_to_23) return invalid_real;
  return (x < 0 ? two_to_31 : 0) + magnitude_bits;
}

double ieee754_to_real(double pattern) {
  if (!(pattern >= 0 && pattern <= 4294967295.0) || pattern != std::floor(pattern))
    return std::numeric_limits<double>::quiet_NaN();
  return std::bit_cast<float>(static_cast<uint32_t>(pattern));
}

}  // namespace corvanta
