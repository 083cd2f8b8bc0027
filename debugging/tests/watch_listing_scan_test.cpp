// The watch variables and constants read from a compiled program's listing, and its header
// check.
#include "debugging/watch_listing_scan.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

std::string listing_line(const std::string& source) { return std::string(24, ' ') + source + "\r\n"; }

TEST(WatchListingScan, VariableLinesExpandArraysAndNameLocals) {
  const std::string listing =
      ";       The address of 'a' (array 10) (integer) (global) is 4F00H (IX-20)\r\n"
      ";       The address of 'b' (array 3) (long) (global) is 5000H (IX-12)\r\n"
      ";       The address of 's' (array 17) (string) (global) is 0FEE5H (IX-27)\r\n"
      ";       The address of 'x' (ushort) (main) is 0FEE0H (IX-32)\r\n"
      ";       The address of 'broken (ushort) (global) is 0FEE0H (IX-32)\r\n";
  const WatchListingScan scan = scan_watch_listing(listing);
  ASSERT_EQ(scan.variables.size(), 10u + 3u + 2u);
  EXPECT_EQ(scan.variables[0], (WatchEntry{"a(0)", 3, 0x4F00, 0}));
  EXPECT_EQ(scan.variables[9], (WatchEntry{"a(9)", 3, 0x4F12, 0}));
  EXPECT_EQ(scan.variables[12], (WatchEntry{"b(2)", 4, 0x5008, 0}));
  EXPECT_EQ(scan.variables[13], (WatchEntry{"s", 6, 0xFEE5, 17}));
  EXPECT_EQ(scan.variables[14], (WatchEntry{"x (main)", 12, 0xFEE0, 0}));
  EXPECT_TRUE(scan.constants.empty());
}

TEST(WatchListingScan, ConstantLinesGetTypeAndStringSize) {
  struct Case {
    std::string source;
    WatchEntry expected;
  };
  const Case cases[] = {
      {"REG_R0\t.EQU 0FEFBH", {"REG_R0 (system)", 12, 0xFEFB, 0}},
      {"PRINT_STR .EQU 0FE00H", {"PRINT_STR (system)", 6, 0xFE00, 12}},
      {"PRINT_IND .EQU 0FE0CH", {"PRINT_IND (system)", 12, 0xFE0C, 0}},
      {"quillmoor_temp_string_2[20] .EQU 0FD00H", {"quillmoor_temp_string_2[20] (system)", 6, 0xFD00, 21}},
      {"quillmoor_temp_string_3\t.EQU 0FD20H", {"quillmoor_temp_string_3 (system)", 6, 0xFD20, 17}},
      {"quillmoor_temp_integer_1 .EQU 0FD40H", {"quillmoor_temp_integer_1 (system)", 3, 0xFD40, 0}},
      {"quillmoor_temp_ulong_4 .EQU 0FD42H", {"quillmoor_temp_ulong_4 (system)", 14, 0xFD42, 0}},
      {"quillmoor_temp_uinteger_5 .EQU 0FD46H", {"quillmoor_temp_uinteger_5 (system)", 13, 0xFD46, 0}},
      {"quillmoor_temp_boolean_6 .EQU 0FD48H", {"quillmoor_temp_boolean_6 (system)", 1, 0xFD48, 0}},
      {"LIMIT .EQU 1+2", {"LIMIT (system)", 12, 100000, 0}},
  };
  for (const Case& c : cases) {
    const WatchListingScan scan = scan_watch_listing(listing_line(c.source));
    ASSERT_EQ(scan.constants.size(), 1u) << c.source;
    EXPECT_EQ(scan.constants[0], c.expected) << c.source;
  }
}

TEST(WatchListingScan, StringTemporaryWithoutLengthTakesLastStringSizeAbove) {
  const std::string listing = ";       The address of 's' (array 9) (string) (global) is 0FEE5H (IX-9)\r\n" +
                              listing_line("quillmoor_temp_string_1 .EQU 0FD00H");
  const WatchListingScan scan = scan_watch_listing(listing);
  ASSERT_EQ(scan.constants.size(), 1u);
  EXPECT_EQ(scan.constants[0].extra, 9);
}

TEST(WatchListingScan, HeaderOfThisVersionOnly) {
  EXPECT_TRUE(listing_header_matches("0000  ; Compiled with: Corvanta v14.92\r\n"));
  EXPECT_FALSE(listing_header_matches("; Compiled with: Corvanta v14.91\r\n"));
}

}  // namespace
}  // namespace corvanta
