// Characters as a reader counts them, in UTF-8 and UTF-16: the counts, starts, tail cuts and tab
// stops every column and cut of the program is worked out with.
#include "foundation/whole_characters.h"

#include "foundation/plain_text.h"

#include <gtest/gtest.h>

#include <string>

namespace corvanta {
namespace {

const std::string kSmile = "\xF0\x9F\x98\x80";                               // one code point, 4 bytes
const std::string kAccent = "e\xCC\x81";                                     // e and a combining acute
const std::string kFamily = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9";  // two emoji joined
const std::string kFlag = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";                // two regional letters
const std::string kHan = "\xE4\xB8\xAD";                                     // one character, however wide

std::u16string utf16(const std::string& utf8) {
  std::u16string out;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    if (code >= 0x10000) {
      out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(code);
    }
    i += length;
  }
  return out;
}

struct Case {
  std::string text;
  size_t count;
  std::string first_two;
  std::string last_two;
  std::string tab_then_x;  // the text, a TAB and "x", tabs expanded
};

TEST(WholeCharacters, CountCutAndExpandTabsByCharacters) {
  const Case cases[] = {
      {"", 0, "", "", "        x"},
      {"abc", 3, "ab", "bc", "abc     x"},
      {"a\r\nb", 3, "a\r\n", "\r\nb", "a\r\nb     x"},
      {kSmile + "a", 2, kSmile + "a", kSmile + "a", kSmile + "a      x"},
      {"ab" + kSmile + kSmile, 4, "ab", kSmile + kSmile, "ab" + kSmile + kSmile + "    x"},
      {"caf" + kAccent, 4, "ca", "f" + kAccent, "caf" + kAccent + "    x"},
      {kAccent + kAccent + kAccent, 3, kAccent + kAccent, kAccent + kAccent, kAccent + kAccent + kAccent + "     x"},
      {"a" + kFamily + "b", 3, "a" + kFamily, kFamily + "b", "a" + kFamily + "b     x"},
      {kFlag + kFlag + "!", 3, kFlag + kFlag, kFlag + "!", kFlag + kFlag + "!     x"},
      {kHan + kHan, 2, kHan + kHan, kHan + kHan, kHan + kHan + "      x"},
      {"1234567", 7, "12", "67", "1234567 x"},
      {"12345678", 8, "12", "78", "12345678        x"},
      {"123456" + kAccent, 7, "12", "6" + kAccent, "123456" + kAccent + " x"},
  };
  for (const Case& c : cases) {
    const std::u16string wide = utf16(c.text);
    EXPECT_EQ(character_count(c.text), c.count) << c.text;
    EXPECT_EQ(character_count<char16_t>(wide), c.count) << c.text;
    EXPECT_EQ(c.text.substr(0, character_start(c.text, 2)), c.first_two) << c.text;
    EXPECT_EQ(wide.substr(0, character_start<char16_t>(wide, 2)), utf16(c.first_two)) << c.text;
    EXPECT_EQ(c.text.substr(start_of_last_characters(c.text, 2)), c.last_two) << c.text;
    EXPECT_EQ(wide.substr(start_of_last_characters<char16_t>(wide, 2)), utf16(c.last_two)) << c.text;
    EXPECT_EQ(expand_tabs(c.text + "\tx"), c.tab_then_x) << c.text;
    EXPECT_EQ(expand_tabs<char16_t>(wide + u"\tx"), utf16(c.tab_then_x)) << c.text;
  }
}

TEST(WholeCharacters, EndsAndBrokenBytes) {
  EXPECT_EQ(character_start("abc", 0), 0u);
  EXPECT_EQ(character_start("abc", 9), 3u);
  EXPECT_EQ(start_of_last_characters("abc", 0), 3u);
  EXPECT_EQ(start_of_last_characters("abc", 9), 0u);
  EXPECT_EQ(expand_tabs("\t\tX"), std::string(16, ' ') + "X");
  EXPECT_EQ(expand_tabs("ab\tc", 4), "ab  c");
  // Bytes that are no UTF-8 are characters of their own, and the text still ends.
  EXPECT_EQ(character_count(std::string("a\x80\x80") + "b\xC3"), 5u);
  // An accent on a TAB stays after the blanks the TAB becomes.
  EXPECT_EQ(expand_tabs("a\t\xCC\x81x"), "a       \xCC\x81x");
}

// A cut by bytes (a file name's 255, a compiled line's bound) ends before the character it would
// cut: a UTF-8 sequence, an emoji, a letter and its accent.
TEST(WholeCharacters, ByteBudgetsEndAtWholeCharacters) {
  EXPECT_EQ(text_head("abcdef", 4), "abcd");
  EXPECT_EQ(text_head("abc", 9), "abc");
  EXPECT_EQ(text_head("ab" + kSmile, 4), "ab");
  EXPECT_EQ(text_head("ab" + kAccent + "x", 3), "ab");
  EXPECT_EQ(text_head("ab" + kAccent + "x", 4), "ab");
  EXPECT_EQ(text_head("ab" + kAccent + "x", 5), "ab" + kAccent);
  EXPECT_EQ(text_head(kAccent, 2), "");
}

// A line of megabytes is walked in one pass, as fast for ASCII as a plain scan.
TEST(WholeCharacters, LongLinesInOnePass) {
  std::string line(1 << 22, 'x');
  line += kAccent;
  EXPECT_EQ(character_count(line), (size_t{1} << 22) + 1);
  EXPECT_EQ(start_of_last_characters(line, 2), (size_t{1} << 22) - 1);
  std::string accents;
  for (int i = 0; i < 100000; ++i) accents += kAccent;
  EXPECT_EQ(character_count(accents), 100000u);
}

}  // namespace
}  // namespace corvanta
