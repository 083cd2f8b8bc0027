/*
 * Adds up the digit pairs and negates the total modulo 256.
 */
#include "intel_hex_checksum.h"

#include "number_texts.h"

namespace corvanta {

std::string intel_hex_checksum(std::string_view text) {
  int32_t sum = 0;
  for (size_t i = 0; i + 1 < text.size(); i += 2) sum += parse_hex2(text.substr(i, 2));
  // A sum of 0x1F3 leaves 243, giving "0D".
  return hex2(static_cast<uint32_t>(256 - sum % 256));
}

}  // namespace corvanta
