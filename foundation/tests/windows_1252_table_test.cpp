// The Windows-1252 table between bytes and characters, and typed text read against it.
#include <gtest/gtest.h>

#include "foundation/source_file_text.h"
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
    std::string without_byte;  // the first character the code page has no byte for
  };
  const Case cases[] = {
      {"Abc 1", "Abc 1", ""},
      {"caf\xC3\xA9", "caf\xE9", ""},  // Latin-1 range
      {"\xE2\x82\xAC"
       "5",
       "\x80"
       "5",
       ""},                                                    // euro sign from the 80h-9Fh table
      {"\xE4\xB8\x80x", "?x", "\xE4\xB8\x80"},                 // outside the code page
      {"\xF0\x9F\x98\x80!", "?!", "\xF0\x9F\x98\x80"},         // beyond 16 bits: one character, one "?"
      {"a\xC3", "a?", "\xC3"},                                 // cut sequence
      {"\x80z", "?z", "\x80"},                                 // a stray continuation byte
      {"\xC3\xA9\xCE\xA9\xE4\xB8\x80", "\xE9??", "\xCE\xA9"},  // the first of two: Ω
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8_to_windows_1252(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(first_character_without_byte(c.utf8), c.without_byte) << c.utf8;
  }
}

// Only the shortest form of a code point up to U+10FFFF that is no surrogate is UTF-8; a file
// holding any other sequence is code page text whose bytes merely look like UTF-8.
// Bytes read as Windows-1252 characters, one each, line ends kept: how a code page file opens.
TEST(Windows1252Table, ReadsEveryByteAsOneCharacter) {
  struct Case {
    unsigned char byte;
    char32_t expected;
  };
  const Case cases[] = {{'A', U'A'},    {0x80, 0x20AC}, {0x85, 0x2026}, {0x81, 0x0081}, {0x9F, 0x0178},
                        {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF}, {0x00, 0x0000}};
  for (const Case& c : cases) {
    const std::string text = windows_1252_to_utf8(std::string(1, static_cast<char>(c.byte)));
    ASSERT_FALSE(text.empty()) << int(c.byte);
    const Utf8Char read = utf8_char_at(text, 0);
    EXPECT_EQ(read.length, text.size()) << int(c.byte);
    EXPECT_EQ(read.code, c.expected) << int(c.byte);
  }
  EXPECT_EQ(windows_1252_to_utf8("caf\xE9\r\n\x93ok\x94"), "caf\xC3\xA9\r\n\xE2\x80\x9Cok\xE2\x80\x9D");
}

TEST(Utf8Check, OnlyShortestFormsOfCodePointsAreWhole) {
  struct Case {
    const char* name;
    std::string bytes;
    bool utf8;
  };
  const Case cases[] = {
      {"ascii", "abc", true},
      {"lowest two-byte", "\xC2\x80", true},
      {"highest two-byte", "\xDF\xBF", true},
      {"overlong C0", "\xC0\xA9", false},
      {"overlong C1", "\xC1\xBF", false},
      {"lowest three-byte", "\xE0\xA0\x80", true},
      {"overlong E0 80", "\xE0\x80\x80", false},
      {"overlong E0 9F", "\xE0\x9F\xBF", false},
      {"below the surrogates", "\xED\x9F\xBF", true},
      {"first surrogate", "\xED\xA0\x80", false},
      {"last surrogate", "\xED\xBF\xBF", false},
      {"surrogate from a code page file", "\xED\xBB\xBF", false},
      {"above the surrogates", "\xEE\x80\x80", true},
      {"highest three-byte", "\xEF\xBF\xBF", true},
      {"lowest four-byte", "\xF0\x90\x80\x80", true},
      {"overlong F0 80", "\xF0\x80\x80\x80", false},
      {"overlong F0 8F", "\xF0\x8F\xBF\xBF", false},
      {"highest code point", "\xF4\x8F\xBF\xBF", true},
      {"beyond U+10FFFF F4 90", "\xF4\x90\x80\x80", false},
      {"lead F5", "\xF5\x80\x80\x80", false},
      {"lead F7", "\xF7\xBF\xBF\xBF", false},
      {"lead F8", "\xF8\x88\x80\x80\x80", false},
      {"stray continuation", "\x80", false},
      {"cut sequence", "a\xE2\x82", false},
      {"code page letters", "caf\xE9", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_utf8(c.bytes), c.utf8) << c.name;
    if (static_cast<uint8_t>(c.bytes.front()) < 0x80) continue;
    // A whole character is read at once; any other lead byte costs one byte.
    const Utf8Char character = utf8_char_at(c.bytes, 0);
    EXPECT_EQ(character.whole, c.utf8) << c.name;
    EXPECT_EQ(character.length, c.utf8 ? c.bytes.size() : 1u) << c.name;
  }
}

TEST(Utf8Check, AFileIsUtf8OrCodePageTextAsAWhole) {
  EXPECT_EQ(text_file_as_utf8("caf\xC3\xA9"), "caf\xC3\xA9");
  EXPECT_EQ(text_file_as_utf8("\xEF\xBB\xBF"
                              "caf\xC3\xA9"),
            "caf\xC3\xA9");
  EXPECT_EQ(text_file_as_utf8("\xC0\xA9"), "\xC3\x80\xC2\xA9");  // À©
  EXPECT_EQ(text_file_as_utf8("\xC3\xA9 \xC1\xBF"), "\xC3\x83\xC2\xA9 \xC3\x81\xC2\xBF");
  EXPECT_EQ(text_file_as_utf8("\xEF\xBB\xBF\xE9"), "\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xA9");
}

}  // namespace
}  // namespace corvanta
