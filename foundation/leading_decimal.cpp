#include "leading_decimal.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace corvanta {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double leading_decimal(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  const size_t start = i;
  if (i < n && (text[i] == '-' || text[i] == '+')) ++i;
  bool digits = false;
  while (i < n && is_digit(text[i])) {
    ++i;
    digits = true;
  }
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && is_digit(text[i])) {
      ++i;
      digits = true;
    }
  }
  if (!digits) return 0.0;
  size_t end = i;
  // An exponent counts only when digits follow it ("2e" reads as 2).
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < n && (text[j] == '-' || text[j] == '+')) ++j;
    if (j < n && is_digit(text[j])) {
      while (j < n && is_digit(text[j])) ++j;
      end = j;
    }
  }
  const std::string number(text.substr(start, end - start));
  const double value = std::strtod(number.c_str(), nullptr);
  return std::isfinite(value) ? value : 0.0;
}

}  // namespace corvanta
