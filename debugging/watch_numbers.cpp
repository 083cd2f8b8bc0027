#include "watch_numbers.h"

#include <cmath>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <string>

namespace corvanta {

double leading_decimal_value(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const size_t start = i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.')) ++i;
  const std::string number(text.substr(start, i - start));
  return std::strtod(number.c_str(), nullptr);
}

int32_t leading_decimal(std::string_view text) {
  const double rounded = std::nearbyint(leading_decimal_value(text));  // default rounding mode: halves to even
  if (!(rounded >= std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (!(rounded <= std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(rounded);
}

}  // namespace corvanta
