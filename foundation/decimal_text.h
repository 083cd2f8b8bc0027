// Decimal numbers read from and written to text with "." as the point, whatever the C library's
// locale says: Qt sets that locale from the environment, and under de_DE strtod and printf read
// and write a decimal comma. None of these throws, whatever the text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvanta {

// The whole text as a decimal integer with an optional leading "-": "-12" is -12; "", "-",
// "--1", "1-", "+1", " 1" and values beyond 64 bits give nothing.
std::optional<int64_t> whole_decimal(std::string_view text);

// The whole text as a decimal real: optional "-", digits with an optional "." and exponent
// ("1.5", "-.25", "2e3"); nothing for any other text ("1,5" too) or a value beyond a double.
std::optional<double> decimal_real(std::string_view text);

// printf's "%.<decimals>f": fixed notation, rounded to that many fraction digits.
std::string fixed_decimal(double value, int decimals);

// printf's "%.<digits>G": the shorter of fixed and exponent notation for that many significant
// digits, trailing zeros dropped, exponent letter and INF/NAN in capitals.
std::string general_decimal(double value, int digits);

}  // namespace corvanta
