// The checksum of Intel HEX records.
#include "foundation/intel_hex_checksum.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/number_texts.h"

namespace corvanta {
namespace {

TEST(IntelHexChecksum, KnownRecords) {
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {"00000001", "FF"},  // the end record
      {"", "00"},
      {"0100000000", "FF"},                                // one byte 00h at 0000h
      {"10010000214601360121470136007EFE09D21901", "40"},  // a full 16-byte data record
      {"0200000400FF", "FB"},                              // extended linear address
      {"8080", "00"},                                      // sum a multiple of 256
      {"FF", "01"},
      {"ab", "55"},  // lower-case digits count alike
      {"AB", "55"},
      {"FF0", "01"},  // an odd last digit is ignored
      {"ZZ", "01"},   // a bad pair counts as -1
  };
  for (const auto& c : cases) EXPECT_EQ(intel_hex_checksum(c.text), c.expected) << c.text;
}

TEST(IntelHexChecksum, RecordAndChecksumSumToZero) {
  for (uint32_t value = 0; value < 256; ++value) {
    const uint32_t other = (value * 7 + 3) & 0xFF;
    for (uint32_t address : {0x0000u, 0x1234u, 0xFFFFu}) {
      const std::string text = "02" + hex4(address) + "00" + hex2(value) + hex2(other);
      const uint32_t bytes = 2 + (address >> 8) + (address & 0xFF) + value + other;
      const auto checksum = static_cast<uint32_t>(parse_hex2(intel_hex_checksum(text)));
      EXPECT_EQ((bytes + checksum) % 256, 0u) << text;
    }
  }
}

}  // namespace
}  // namespace corvanta
