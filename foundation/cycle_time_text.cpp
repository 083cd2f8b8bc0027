#include "cycle_time_text.h"

#include <charconv>
#include <cmath>

namespace corvanta {
namespace {

// Decimal digits of a whole, non-negative double of any size, without converting it to an
// integer type it might not fit.
std::string whole_number_digits(double value) {
  char buffer[400];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0).ptr;
  return std::string(buffer, end);
}

}  // namespace

std::string cycles_to_us_text(int64_t cycles, float clock_mhz) {
  const double magnitude = std::fabs(static_cast<double>(cycles));
  const double hundredths = magnitude * 100.0 / clock_mhz;
  // nearbyint rounds a half to the even neighbour in the default rounding mode.
  const double whole = magnitude < 10'000'000 ? std::nearbyint(hundredths) : std::floor(hundredths);
  std::string digits = whole_number_digits(whole);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  const std::string sign = cycles < 0 && whole != 0 ? "-" : "";
  return sign + digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2) + "\u00B5s";
}

}  // namespace corvanta
