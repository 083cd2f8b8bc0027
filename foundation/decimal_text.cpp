/*
 * Reads and writes numbers through from_chars and to_chars, which ignore the locale; failure comes
 * back as an empty optional or string.
 */
#include "decimal_text.h"
#include "plain_text.h"

#include <charconv>

namespace corvanta {

namespace {

template <typename Number>
std::optional<Number> read_whole(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Reading stops at the first character that does not fit: "1,5" stops at the comma, short of the
  // end, and is refused.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int64_t> whole_decimal(std::string_view text) { return read_whole<int64_t>(text); }

std::optional<double> decimal_real(std::string_view text) {
  // from_chars reads "inf", "nan" and hexadecimal-free general notation; only digit forms count.
  for (const char ch : text)
    if (is_ascii_letter(ch) && ch != 'e' && ch != 'E') return std::nullopt;
  return read_whole<double>(text);
}

std::string fixed_decimal(double value, int decimals) {
  // The largest double has 309 integer digits.
  char buffer[400];
  // Beside 309 digits, a sign and the point, 89 decimals still fit; a longer text comes back
  // empty.
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return error == std::errc{} ? std::string(buffer, end) : std::string();
}

std::string general_decimal(double value, int digits) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
  std::string text = error == std::errc{} ? std::string(buffer, end) : std::string();
  // to_chars writes small letters: 1234567 with 3 digits is 1.23e+06, returned as 1.23E+06.
  return to_upper(text);
}

}  // namespace corvanta
