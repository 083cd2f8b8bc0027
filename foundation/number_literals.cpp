#include "number_literals.h"

#include <algorithm>
#include <optional>
#include <string>

#include "number_texts.h"
#include "plain_text.h"
#include "windows_1252_table.h"

namespace corvanta {
namespace {

// How many significant digits each notation may hold, and the fixed-width readers that
// take them once they are left-padded with zeros.
struct LiteralWidth {
  size_t hex_digits;
  double (*read_hex)(std::string_view);
  size_t binary_digits;
  double (*read_binary)(std::string_view);
  size_t decimal_digits;
  uint64_t max_decimal;
};

constexpr LiteralWidth width_16{4,  [](std::string_view d) -> double { return parse_hex4(d); },
                                16, [](std::string_view d) -> double { return parse_bin16(d); },
                                5,  65535};
constexpr LiteralWidth width_32{8, parse_hex8, 32, parse_bin32, 10, 4294967295};

std::string_view without_hash(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  return text;
}

// The text between prefix and suffix, when t is wrapped by both (they may not overlap).
std::optional<std::string_view> between(std::string_view t, std::string_view prefix, std::string_view suffix) {
  if (t.size() < prefix.size() + suffix.size() || !t.starts_with(prefix) || !t.ends_with(suffix)) return std::nullopt;
  return t.substr(prefix.size(), t.size() - prefix.size() - suffix.size());
}

std::optional<std::string_view> after_prefix(std::string_view t, std::string_view prefix) {
  if (!t.starts_with(prefix)) return std::nullopt;
  return t.substr(prefix.size());
}

std::optional<std::string_view> before_suffix(std::string_view t, std::string_view suffix) {
  if (!t.ends_with(suffix)) return std::nullopt;
  return t.substr(0, t.size() - suffix.size());
}

// The order of these tests fixes the meaning of texts that fit several notations.
std::optional<std::string_view> hex_digits(std::string_view t) {
  if (auto d = between(t, "H'", "'")) return d;
  if (auto d = after_prefix(t, "0X")) return d;
  if (auto d = after_prefix(t, "$")) return d;
  if (auto d = before_suffix(t, "H")) return d;
  if (auto d = after_prefix(t, "&H")) return d;
  return after_prefix(t, "&");
}

std::optional<std::string_view> binary_digits(std::string_view t) {
  if (auto d = between(t, "B'", "'")) return d;
  if (auto d = after_prefix(t, "%")) return d;
  if (auto d = after_prefix(t, "0B")) return d;
  return before_suffix(t, "B");
}

std::string_view decimal_digits(std::string_view t) {
  if (auto d = between(t, "D'", "'")) return *d;
  if (auto d = after_prefix(t, ".")) return *d;
  return t;
}

std::string_view without_leading_zeros(std::string_view digits) {
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  return digits;
}

// A bare prefix or suffix (no digits at all) is no number.
std::optional<double> read_padded(std::string_view digits, size_t width, double (*read)(std::string_view)) {
  digits = without_leading_zeros(digits);
  if (digits.empty() || digits.size() > width) return std::nullopt;
  const double value = read(std::string(width - digits.size(), '0') + std::string(digits));
  if (value < 0) return std::nullopt;
  return value;
}

// Plain digits only: no sign, blank, point or exponent.
std::optional<double> read_decimal(std::string_view digits, size_t max_digits, uint64_t max_value) {
  digits = without_leading_zeros(digits);
  if (!is_plain_decimal(digits) || digits.size() > max_digits) return std::nullopt;
  uint64_t value = 0;
  for (char c : digits) value = value * 10 + static_cast<uint64_t>(c - '0');
  if (value > max_value) return std::nullopt;
  return static_cast<double>(value);
}

// t is the upper-case text; nullopt when it is no valid literal of that width.
std::optional<double> read_numeric_literal(std::string_view t, const LiteralWidth& width) {
  if (auto d = hex_digits(t)) return read_padded(*d, width.hex_digits, width.read_hex);
  if (auto d = binary_digits(t)) return read_padded(*d, width.binary_digits, width.read_binary);
  return read_decimal(decimal_digits(t), width.decimal_digits, width.max_decimal);
}

// The code of exactly one character. Texts are UTF-8; a character beyond ASCII takes its byte
// in the Western Windows code page, the one the editors read and save, and is no literal
// when that page has none.
int32_t single_character_code(std::string_view inner) {
  if (inner.empty()) return invalid_literal_16;
  const Utf8Char character = utf8_char_at(inner, 0);
  if (character.length != inner.size()) return invalid_literal_16;
  const int32_t byte = windows_1252_byte_of(character);
  return byte < 0 ? invalid_literal_16 : byte;
}

// nullopt when the text is not written as a character literal at all. The inner text is taken
// from the text as typed, so 'a' and 'A' differ.
std::optional<int32_t> character_literal(std::string_view typed, std::string_view t) {
  constexpr std::pair<std::string_view, std::string_view> forms[] = {{"'", "'"}, {"A'", "'"}, {"\"", "\""}};
  for (const auto& [prefix, suffix] : forms) {
    if (between(t, prefix, suffix)) {
      return single_character_code(typed.substr(prefix.size(), typed.size() - prefix.size() - suffix.size()));
    }
  }
  return std::nullopt;
}

// parse_number without the "#" step, so that the 32-bit reader drops only one "#" in all.
int32_t read_literal_16(std::string_view typed) {
  const std::string t = to_upper(typed);
  if (auto code = character_literal(typed, t)) return *code;
  const auto value = read_numeric_literal(t, width_16);
  return value ? static_cast<int32_t>(*value) : invalid_literal_16;
}

}  // namespace

bool is_plain_decimal(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), is_ascii_digit);
}

int32_t parse_number(std::string_view text) { return read_literal_16(without_hash(text)); }

double parse_number_padded(std::string_view text) {
  const std::string_view typed = without_hash(text);
  // Plain digits, by far the commonest literal (a DB line holds dozens), are read at once: the
  // 32-bit reading of them is the 16-bit one wherever that holds.
  if (is_plain_decimal(typed)) {
    return read_decimal(typed, width_32.decimal_digits, width_32.max_decimal).value_or(invalid_literal_32);
  }
  const int32_t short_value = read_literal_16(typed);
  if (short_value < invalid_literal_16) return short_value;
  return read_numeric_literal(to_upper(typed), width_32).value_or(invalid_literal_32);
}

}  // namespace corvanta
