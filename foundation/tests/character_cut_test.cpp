// Texts cut at whole characters: letters with their accents, emoji with their modifiers and
// joined families, flags.
#include "foundation/character_cut.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

const QString kSmile = QString::fromUtf8("\xF0\x9F\x98\x80");                               // two UTF-16 units
const QString kFamily = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9");  // joined
const QString kAccent = QString::fromUtf8("e\xCC\x81");                                     // e and a combining acute
const QString kFlag = QString::fromUtf8("\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7");                // two regional letters

TEST(CharacterCut, CountsAndCutsWholeCharacters) {
  const struct {
    QString text;
    qsizetype count;
    QString first_two;
    QString last_two;
  } cases[] = {
      {"abc", 3, "ab", "bc"},
      {"", 0, "", ""},
      {kSmile + kSmile + "x", 3, kSmile + kSmile, kSmile + "x"},
      {"a" + kFamily + "b", 3, "a" + kFamily, kFamily + "b"},
      {kAccent + kAccent + kAccent, 3, kAccent + kAccent, kAccent + kAccent},
      {kFlag + "!", 2, kFlag + "!", kFlag + "!"},
      {"x" + kSmile + kSmile, 3, "x" + kSmile, kSmile + kSmile},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(character_count(c.text), c.count) << c.text.toStdString();
    EXPECT_EQ(first_characters(c.text, 2), c.first_two) << c.text.toStdString();
    EXPECT_EQ(last_characters(c.text, 2), c.last_two) << c.text.toStdString();
  }
  EXPECT_EQ(first_characters("abc", 0), "");
  EXPECT_EQ(first_characters("abc", 9), "abc");
  EXPECT_EQ(last_characters("abc", 0), "");
  EXPECT_EQ(last_characters("abc", 9), "abc");
}

// Tab stops every 8 characters: an emoji or a letter with its accent takes one column.
TEST(CharacterCut, TabStopsCountCharacters) {
  EXPECT_EQ(expand_tabs("; " + kSmile + "\tx"), "; " + kSmile + "     x");
  EXPECT_EQ(expand_tabs("; ab\tx"), "; ab    x");
  EXPECT_EQ(expand_tabs("; " + kAccent + "\tx"), "; " + kAccent + "     x");
}

TEST(CharacterCut, StartsLieBetweenCharacters) {
  EXPECT_EQ(character_starts("a" + kSmile + "b"), (std::vector<qsizetype>{0, 1, 3}));
  EXPECT_TRUE(character_starts("").empty());
}

}  // namespace
}  // namespace corvanta
