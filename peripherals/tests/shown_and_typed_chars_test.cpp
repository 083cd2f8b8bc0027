// One byte for one character: the code page both ways, the character a view shows and the byte
// a typed character enters.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace corvanta
