// Typed bytes, byte lists and addresses of the machine views, under any locale.
#include <gtest/gtest.h>

#include "foundation/tests/comma_decimal_locale.h"
#include "peripherals/byte_entries.h"

namespace corvanta {
namespace {

// Feeds tables of typed text to the parsers and compares each answer, giving the text as the
// failure message. A refused byte or address comes back as -1, a refused list as nullopt.
TEST(ByteEntries, OneOrTwoHexDigits) {
  const std::vector<std::pair<std::string, int32_t>> cases = {
      {"a", 0x0A}, {"7", 0x07}, {"ff", 0xFF}, {"3C", 0x3C}, {"", -1}, {"123", -1}, {"1G", -1}, {"XY", -1}, {" 1", -1}};
  for (const auto& [text, value] : cases) EXPECT_EQ(hex_byte_entry(text), value) << text;
  // An empty cell entry means 0, while hex_byte_entry refuses the same empty text with -1.
  EXPECT_EQ(cell_entry(""), 0);
  EXPECT_EQ(cell_entry("g1"), -1);
}

struct ListCase {
  const char* text;
  bool hex;
  std::optional<std::string> bytes;
};

TEST(ByteEntries, ByteListsAreAllOrNothing) {
  // Blank items at either end are dropped, so " ,41, 4,  " gives 41h 04h, but a blank between two
  // items refuses the whole list. Decimal items round a half to the even number, 66.5 to 66 ("B"),
  // and "abc" counts as 0.
  const std::vector<ListCase> cases = {
      {" ,41, 4,  ", true, std::string("\x41\x04")},
      {"41,,42", true, std::nullopt},
      {"41,xz", true, std::nullopt},
      {",", true, std::nullopt},
      {"", true, std::nullopt},
      {"0D", true, std::string("\x0D")},
      {"2C", true, std::string(",")},
      {"100", true, std::nullopt},
      {"65,66.5", false, std::string("AB")},
      {"65,256", false, std::nullopt},
      {"abc", false, std::string(1, '\0')},
      {"-1", false, std::nullopt},
      {"10", false, std::string("\x0A")},
  };
  for (const ListCase& c : cases)
    EXPECT_EQ(c.hex ? hex_byte_list(c.text) : decimal_byte_list(c.text), c.bytes) << c.text;
}

// Send Dec Bytes under LANG=de_DE: "255.5" is 256 and refused, not 255.
TEST(ByteEntries, DecimalBytesKeepTheirPointUnderACommaLocale) {
  // Named so that it lives until the end of the test; a nameless temporary would be gone before
  // the loop parses anything.
  const CommaDecimalLocale locale;
  const std::vector<std::pair<const char*, std::optional<std::string>>> cases = {
      {"255.5", std::nullopt}, {"65,66.5", std::string("AB")}, {"7.5,40.6", std::string("\x08\x29")}};
  for (const auto& [text, bytes] : cases) EXPECT_EQ(decimal_byte_list(text), bytes) << text;
}

// An empty entry and a lone "h" count as not answered. "g" and "12345" count as answered but still
// give address -1, so a caller has to look at both fields.
TEST(ByteEntries, AddressesOfUpToFourDigitsWithAnOptionalH) {
  const std::vector<std::tuple<std::string, bool, int32_t>> cases = {
      {"c000", true, 0xC000}, {"C000h", true, 0xC000}, {"8000H", true, 0x8000},
      {"5", true, 5},         {"12345", true, -1},     {"g", true, -1},
      {"h", false, -1},       {"", false, -1},         {"FFFFh", true, 0xFFFF}};
  for (const auto& [text, answered, address] : cases) {
    const AddressEntry entry = address_entry(text);
    EXPECT_EQ(entry.answered, answered) << text;
    EXPECT_EQ(entry.address, address) << text;
  }
}

}  // namespace
}  // namespace corvanta
