// One byte for one character: the code page both ways, the character a view shows and the byte
// a typed character enters.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "peripherals/shown_and_typed_chars.h"

namespace corvanta {
namespace {

TEST(Windows1252, BytesAndCharactersBothWays) {
  for (int byte = 0; byte < 256; ++byte)
    EXPECT_EQ(windows_1252_byte(windows_1252_char(static_cast<uint8_t>(byte))), byte) << byte;
  EXPECT_EQ(windows_1252_char(0x80), u'\u20AC');
  EXPECT_EQ(windows_1252_byte(u'\u4E00'), -1);
  EXPECT_EQ(shown_char(0x1F), u'\u00B7');
}

TEST(TypedBytes, CharactersOutsideTheCodePageEnterAsQuestionMarks) {
  EXPECT_EQ(typed_byte(u'A'), 'A');
  EXPECT_EQ(typed_byte(u'\u20AC'), '\x80');
  EXPECT_EQ(typed_bytes(u"a\u4E00\u00A3"), std::string("a?\xA3"));
}

TEST(TypedBytes, OneByteForEachCharacterOutsideThePlane) {
  const std::vector<std::pair<std::u16string, std::string>> cases = {
      {u"A\U0001F600\u00E9B",
       "A?\xE9"
       "B"},                                                           // a pair of units is one character
      {u"\U0001F600\U0001F600", "??"},                                 // two in a row
      {u"\U0001F600", "?"},                                            // alone
      {std::u16string(u"x") + char16_t(0xD83D), "x?"},                 // a first half at the end
      {std::u16string(1, char16_t(0xDE00)) + u"y", "?y"},              // a second half alone
      {std::u16string(2, char16_t(0xD83D)) + char16_t(0xDE00), "??"},  // a first half, then a pair
  };
  for (const auto& [text, bytes] : cases) EXPECT_EQ(typed_bytes(text), bytes) << bytes;
}

}  // namespace
}  // namespace corvanta
