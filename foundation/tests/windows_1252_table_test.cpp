// The Windows-1252 table between bytes and characters, and typed text read against it.
#include <gtest/gtest.h>

#include "foundation/windows_1252_table.h"

namespace corvanta {
namespace {

TEST(Windows1252Table, EveryByteComesBackFromItsCharacter) {
  for (int byte = 0; byte < 256; ++byte)
    EXPECT_EQ(windows_1252_byte(windows_1252_char(static_cast<uint8_t>(byte))), byte) << byte;
  EXPECT_EQ(windows_1252_byte(u'\u4E00'), -1);
}

TEST(Windows1252Table, TypedTextBecomesOneBytePerCharacter) {
  struct Case {
    const char* utf8;
    std::string bytes;
  };
  const Case cases[] = {
      {"Abc 1", "Abc 1"},
      {"caf\xC3\xA9", "caf\xE9"},  // Latin-1 range
      {"\xE2\x82\xAC"
       "5",
       "\x80"
       "5"},                        // euro sign from the 80h-9Fh table
      {"\xE4\xB8\x80x", "?x"},      // outside the code page
      {"\xF0\x9F\x98\x80!", "?!"},  // beyond 16 bits: one character, one "?"
      {"a\xC3", "a?"},              // cut sequence
      {"\x80z", "?z"},              // a stray continuation byte
  };
  for (const Case& c : cases) EXPECT_EQ(utf8_to_windows_1252(c.utf8), c.bytes) << c.utf8;
}

}  // namespace
}  // namespace corvanta
