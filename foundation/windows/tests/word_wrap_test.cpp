// Over-long words in dialog texts broken after a backslash or left whole.
#include "foundation/windows/word_wrap.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

QString repeat(char c, int n) { return QString(n, QChar::fromLatin1(c)); }

// The word is 9 + 1 + 39 + 1 + 20 = 70 characters. Both backslashes lie within the limit, and the
// later one wins, staying at the end of the first line.
TEST(WrapLongWords, BreaksAPathAfterTheLastBackslashWithinFiftyFive) {
  // Backslashes at positions 10 and 50; the word is 70 long.
  const QString path = repeat('a', 9) + "\\" + repeat('b', 39) + "\\" + repeat('c', 20);
  ASSERT_EQ(path.size(), 70);
  EXPECT_EQ(wrap_long_words(path), path.left(50) + "\r\n" + path.mid(50));
}

// The backslash is at position 61, past the limit, so the break falls after the underscore at
// position 20.
TEST(WrapLongWords, IgnoresABackslashBeyondFiftyFive) {
  const QString word = repeat('a', 19) + "_" + repeat('b', 40) + "\\" + repeat('c', 9);
  EXPECT_EQ(wrap_long_words(word), word.left(20) + "\r\n" + word.mid(20));
}

TEST(WrapLongWords, KeepsALongWordWithoutABreakCharacter) {
  const QString word = repeat('x', 70);
  EXPECT_EQ(wrap_long_words(word), word);
}

// The backslash at position 55 still counts, so the limit is inclusive. The 61 characters after it
// stay in one piece, although they hold another backslash.
TEST(WrapLongWords, BreaksAWordOnlyOnceAndLeavesShortWordsAlone) {
  const QString word = repeat('a', 54) + "\\" + repeat('b', 59) + "\\" + "c";
  const QString text = "see " + word + " now";
  EXPECT_EQ(wrap_long_words(text), "see " + word.left(55) + "\r\n" + word.mid(55) + " now");
}

TEST(WrapLongWords, DropsOneTrailingLineBreakAndKeepsTheOthers) {
  EXPECT_EQ(wrap_long_words("one\r\ntwo\r\n"), "one\r\ntwo");
  EXPECT_EQ(wrap_long_words("one\r\n\r\n"), "one\r\n");
  EXPECT_EQ(wrap_long_words(""), "");
}

// The word is 60 long and breaks after its own position 30: the line before it does not shift the
// count.
TEST(WrapLongWords, BreaksWordsOnEveryLine) {
  const QString word = repeat('a', 29) + "\\" + repeat('b', 30);
  EXPECT_EQ(wrap_long_words("x\r\n" + word), "x\r\n" + word.left(30) + "\r\n" + word.mid(30));
}

}  // namespace
}  // namespace corvanta
