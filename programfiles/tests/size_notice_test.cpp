// The byte counts of the load and save notices and their kilobyte figure.
#include "programfiles/size_notice.h"

#include <gtest/gtest.h>

#include <string>

namespace corvanta {
namespace {

// Digits are cut, not rounded: 65535 / 1024 is 63.999, which gives "63.9". The point counts as one
// of the four characters, and the leading zero goes before the cut, so 1023 keeps three decimals
// as ".999". Whole results such as 2048 show no point.
TEST(KilobytesText, FirstFourCharactersWithoutLeadingZero) {
  const struct {
    int32_t bytes;
    std::string expected;
  } cases[] = {
      {2048, "2"},    {1536, "1.5"},   {12345, "12.0"}, {65536, "64"},  {100, ".097"},
      {300, ".292"},  {8208, "8.01"},  {1, ".000"},     {1023, ".999"}, {1024, "1"},
      {1025, "1.00"}, {33024, "32.2"}, {65535, "63.9"}, {10240, "10"},  {0, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(kilobytes_text(c.bytes), c.expected) << c.bytes;
}

TEST(BytesLoadedNotice, NamesBothFigures) {
  EXPECT_EQ(bytes_loaded_notice(300), "Operation completed.\r\nTotal 300 (.292K) bytes loaded.");
  EXPECT_EQ(bytes_loaded_notice(65536), "Operation completed.\r\nTotal 65536 (64K) bytes loaded.");
}

// 6 / 1024 is 0.00586, cut to ".005".
TEST(BytesSavedNotice, SaysSaved) {
  EXPECT_EQ(bytes_saved_notice(6), "Operation completed.\r\nTotal 6 (.005K) bytes saved.");
}

}  // namespace
}  // namespace corvanta
