// The number texts and literal readers on the input as one text, with the round trips that
// must hold: what a reader accepts is written back the same, a literal's value reads back from
// its decimal and hexadecimal forms, and a single-precision pattern survives real and back.
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/checked_number.h"
#include "foundation/number_literals.h"
#include "foundation/number_texts.h"
#include "foundation/real_numbers.h"
#include "fuzz_input.h"

namespace {

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvanta;
  FuzzInput input(data, size);
  const std::string_view text = input.rest();

  if (const int32_t v = parse_hex2(text); v >= 0) fuzz_check(hex2(v) == upper(text));
  if (const int32_t v = parse_hex4(text); v >= 0) fuzz_check(hex4(v) == upper(text));
  if (const double v = parse_hex8(text); v >= 0) fuzz_check(hex8(v) == upper(text));
  if (const int32_t v = parse_bin16(text); v >= 0) fuzz_check(bin8(v >> 8) + bin8(v & 0xFF) == text);
  if (const double v = parse_bin32(text); v >= 0) fuzz_check(v <= 4294967295.0 && text.size() == 32);

  const int32_t literal = parse_number(text);
  if (literal < invalid_literal_16) {
    fuzz_check(literal >= 0 && literal <= 0xFFFF);
    fuzz_check(parse_number(num_text(literal)) == literal);
    fuzz_check(parse_number(hex4_asm(literal) + "H") == literal);
  }
  const double padded = parse_number_padded(text);
  if (padded < invalid_literal_32)
    fuzz_check(padded >= 0 && padded <= 4294967295.0 && whole_int32(padded - 2147483648.0));

  const double pattern = real_text_to_ieee754(text);
  if (pattern < invalid_real && pattern != 0 && pattern != 2147483648.0) {
    fuzz_check(real_to_ieee754(ieee754_to_real(pattern)) == pattern);
  }
  parse_real_value(text);

  // The first four bytes as a pattern: every finite non-zero one is its own round trip.
  uint32_t word = 0;
  std::memcpy(&word, data, size < 4 ? size : 4);
  const double real = ieee754_to_real(word);
  if (std::isfinite(real) && real != 0) fuzz_check(real_to_ieee754(real) == word);

  const std::string c_text(text.substr(0, 64));
  nearest_int32(std::strtod(c_text.c_str(), nullptr));
  return 0;
}
