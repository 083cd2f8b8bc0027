// The IEEE 754 Conversion Tool's arithmetic: a real number's binary32 bit rows, bytes, the exact
// value the bits stand for and the weight of the last mantissa bit; and four typed bytes back to
// the exact real. Rounding is to nearest with a tie going toward zero, as the BASIC compiler's
// Single constants round, so every normal pattern shown equals real_to_ieee754 of the value.
// Every number converts: below 2^-126 to a subnormal, below half the smallest one (2^-150) to
// zero, and from where rounding passes the largest single on to infinity, each with its sign.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvanta {

inline constexpr std::string_view ieee754_bit_header = "SEEEEEEE  EMMMMMMM  MMMMMMMM  MMMMMMMM";

struct Ieee754Conversion {
  std::string entered;     // Text1
  std::string bits;        // Text2: the header, CR LF, four 8-bit groups two blanks apart
  std::string hex;         // Text3: "3D CC CC CD"
  std::string exact;       // Text4
  std::string resolution;  // Text5: 0 when the value is exact, empty for an infinity
};

// The tool's decimal text of a double: %.15G, with a leading blank when not negative; an
// infinity is " Infinity" or "-Infinity", a NaN " NaN", whichever way the tool converts.
std::string ieee754_decimal_text(double value);

// The number a typed answer begins with (blanks skipped, "." the decimal point): 0 when there is
// none, also for the words "nan" and "inf"; a number beyond a double's range reads as infinity
// (1e400) or as the smallest double (1e-400), with its sign.
double ieee754_entered_value(std::string_view answer);

// The conversion of a value; 0 (and NaN) gives the all-zero pattern with "0" in every text.
Ieee754Conversion convert_to_ieee754(double value);

// The conversion of the number an answer begins with; one beyond a double's range is shown as typed.
Ieee754Conversion convert_answer_to_ieee754(std::string_view answer);

// The exact real of four typed bytes ("3f 80 00 00": any case, blanks anywhere), or nothing
// unless exactly eight hex digits remain.
std::optional<double> ieee754_bytes_to_real(std::string_view typed);

// "The exact represented real number is: " and the value's text without blanks.
std::string ieee754_exact_notice(double value);

}  // namespace corvanta
