#include "leading_decimal.h"

#include <cmath>

#include "decimal_text.h"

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
  std::string_view number = text.substr(start, end - start);
  if (number.starts_with('+')) number.remove_prefix(1);
  // Not strtod: under a comma-decimal locale it would stop at the point ("7.5" read as 7).
  const double value = decimal_real(number).value_or(0.0);
  return std::isfinite(value) ? value : 0.0;
}

}  // namespace corvanta
