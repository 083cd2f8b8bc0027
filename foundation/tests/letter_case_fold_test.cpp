// Letter case folded for names: every letter of the scripts users bring file names in.
#include <gtest/gtest.h>

#include <utility>

#include "foundation/letter_case_fold.h"

namespace corvanta {
namespace {

struct FoldCase {
  const char* one;
  const char* other;
  bool same;
};

TEST(LetterCaseFold, NamesDifferingOnlyInLetterCaseFoldAlike) {
  const FoldCase cases[] = {
      {"MAIN.ASM", "main.asm", true},
      {"\xC3\x84RGER", "\xC3\xA4rger", true},                                          // ÄRGER, ärger
      {"Caf/\xC3\x89.asm", "caf/\xC3\xA9.asm", true},                                  // É, é
      {"\xC3\x9E\xC3\x98", "\xC3\xBE\xC3\xB8", true},                                  // ÞØ, þø
      {"\xC5\xB8", "\xC3\xBF", true},                                                  // Ÿ, ÿ
      {"\xC5\x81\xC3\x93\xC5\xBBKO", "\xC5\x82\xC3\xB3\xC5\xBCko", true},              // ŁÓŻKO, łóżko
      {"\xC8\x98\xC8\x9A", "\xC8\x99\xC8\x9B", true},                                  // ȘȚ, șț
      {"\xC7\x84", "\xC7\x85", true},                                                  // Ǆ, ǅ
      {"\xC7\x85", "\xC7\x86", true},                                                  // ǅ, ǆ
      {"\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x86", "\xCF\x83\xCE\xBF\xCF\x86\xCE\xAC", true},  // ΣΟΦΆ, σοφά
      {"\xCF\x82", "\xCE\xA3", true},                                                  // ς, Σ
      {"\xC2\xB5", "\xCE\x9C", true},                                                  // µ (micro), Μ
      {"\xD0\x96\xD0\x81", "\xD0\xB6\xD1\x91", true},                                  // ЖЁ, жё
      {"\xD2\x90", "\xD2\x91", true},                                                  // Ґ, ґ
      {"\xE1\xBB\x86", "\xE1\xBB\x87", true},                                          // Ệ, ệ
      {"\xE1\xBA\x9E", "\xC3\x9F", true},                                              // ẞ, ß
      {"\xD4\xB1\xD5\x8D", "\xD5\xA1\xD5\xBD", true},                                  // ԱՍ, աս (Armenian)
      {"\xE1\x82\xA0", "\xE2\xB4\x80", true},                                          // Ⴀ, ⴀ (Georgian)
      {"\xE1\x8E\xA0", "\xEA\xAD\xB0", true},                                          // Ꭰ, ꭰ (Cherokee)
      {"\xEF\xBC\xA1", "\xEF\xBD\x81", true},                                          // Ａ, ａ (fullwidth)
      {"\xF0\x90\x90\x80", "\xF0\x90\x90\xA8", true},                                  // 𐐀, 𐐨 (Deseret)
      {"\xE1\xBE\x88", "\xE1\xBE\x80", true},                                          // ᾈ, ᾀ
      {"\xEF\xBC\xA1", "A", false},                                                    // Ａ, A
      {"\xC3\x9F", "ss", false},                                                       // one letter is not two
      {"\xC3\xA9", "e", false},
      {"\xC3\x97", "\xC3\xB7", false},  // ×, ÷: no letters
      {"\xC4", "\xC3\xA4", false},      // a code page byte is no letter
      {"\xD0\x90", "A", false},         // Cyrillic А, Latin A
  };
  for (const FoldCase& c : cases)
    EXPECT_EQ(fold_letter_case(c.one) == fold_letter_case(c.other), c.same) << c.one << " / " << c.other;
}

TEST(LetterCaseFold, BytesThatAreNoCharacterStayAndCharactersKeepTheirLength) {
  EXPECT_EQ(fold_letter_case("A\xC4\xFF"
                             "B"),
            "a\xC4\xFF"
            "b");
  EXPECT_EQ(fold_letter_case("\xF0\x9F\x99\x82x"), "\xF0\x9F\x99\x82x");
  EXPECT_EQ(fold_letter_case("\xE2\x82\xAC"), "\xE2\x82\xAC");
}

// A folded letter folds no further, and every small letter of the runs is its own fold: a
// run that pairs the wrong neighbours breaks one or the other.
TEST(LetterCaseFold, FoldingTwiceChangesNothing) {
  for (char32_t c = 0; c < 0x110000; ++c)
    EXPECT_EQ(folded_letter(folded_letter(c)), folded_letter(c)) << static_cast<uint32_t>(c);
  for (char32_t c : {U'a', U'\u00E4', U'\u0101', U'\u0142', U'\u03C3', U'\u0436', U'\u0491', U'\u1EC7', U'\u0561',
                     U'\u2D00', U'\u13A0', U'\uFF41', U'\U00010428'})
    EXPECT_EQ(folded_letter(c), c) << static_cast<uint32_t>(c);
}

// Every small letter of the code page takes its capital there; a letter without one, and any
// letter outside the code page, stays as it is.
TEST(CodePageCapitals, SmallLettersOfTheCodePageBecomeItsCapitals) {
  const std::pair<const char*, const char*> cases[] = {
      {"az_09", "AZ_09"},
      {"\xC3\xA0\xC3\xA9\xC3\xB6\xC3\xBE", "\xC3\x80\xC3\x89\xC3\x96\xC3\x9E"},  // àéöþ, ÀÉÖÞ
      {"\xC3\xBF\xC5\x93\xC5\xA1\xC5\xBE", "\xC5\xB8\xC5\x92\xC5\xA0\xC5\xBD"},  // ÿœšž, ŸŒŠŽ
      {"\xC3\x89\xC5\x92", "\xC3\x89\xC5\x92"},                                  // ÉŒ stay
      {"\xC3\x9F\xC2\xB5\xC3\xB7", "\xC3\x9F\xC2\xB5\xC3\xB7"},                  // ß, µ and ÷ have none
      {"\xCF\x83\xD0\xB6\xC4\x81", "\xCF\x83\xD0\xB6\xC4\x81"},                  // σ, ж, ā: not in it
      {"a\xE9\xFF", "A\xE9\xFF"},                                                // bytes that are no character
  };
  for (const auto& [text, capitals] : cases) EXPECT_EQ(code_page_capitals(text), capitals) << text;
}

}  // namespace
}  // namespace corvanta
