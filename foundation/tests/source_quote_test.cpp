// Long source lines and the pieces of them a message quotes, cut to a readable length.
#include "foundation/source_quote.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/quoted_lines.h"

namespace corvanta {
namespace {

const std::string kAtLimit(kQuotedLineLimit, 'a');
const std::string kLetterAndAccent = "e\xCC\x81";  // e and a combining acute: one character
const std::string kEmoji = "\xF0\x9F\x98\x80";     // one character of four bytes

std::string repeated(size_t n, const std::string& text) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out += text;
  return out;
}

struct QuoteCase {
  const char* what;
  std::string text;
  std::string quoted;
};

class QuoteSource : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteSource, KeepsShortTextsAndCutsLongOnes) { EXPECT_EQ(quote_source(GetParam().text), GetParam().quoted); }

INSTANTIATE_TEST_SUITE_P(
    Texts, QuoteSource,
    ::testing::Values(QuoteCase{"empty", "", ""}, QuoteCase{"short", "Print 1, x", "Print 1, x"},
                      QuoteCase{"exactly the limit", kAtLimit, kAtLimit},
                      QuoteCase{"one over the limit", kAtLimit + "b", kAtLimit + "..."},
                      QuoteCase{"a megabyte", std::string(1 << 20, 'x'), std::string(kQuotedLineLimit, 'x') + "..."},
                      // Two-byte characters count once and are never cut in two.
                      QuoteCase{"UTF-8 at the limit", std::string(kQuotedLineLimit - 1, 'a') + "\xC3\xA9\xC3\xA9",
                                std::string(kQuotedLineLimit - 1, 'a') + "\xC3\xA9..."},
                      // A letter and its accent count once and stay together, as an emoji does.
                      QuoteCase{"accents within the limit", " q" + repeated(150, kLetterAndAccent),
                                " q" + repeated(150, kLetterAndAccent)},
                      QuoteCase{"accents past the limit", " q" + repeated(250, kLetterAndAccent),
                                " q" + repeated(kQuotedLineLimit - 2, kLetterAndAccent) + "..."},
                      QuoteCase{"emoji at the limit", std::string(kQuotedLineLimit - 1, 'a') + kEmoji + kEmoji,
                                std::string(kQuotedLineLimit - 1, 'a') + kEmoji + "..."}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        if (ch == ' ' || ch == '-') ch = '_';
      return name;
    });

TEST(QuoteSourceLines, CutEachLongLineKeepingItsEndAndTheLineBreaks) {
  const std::string long_line(1 << 20, 'x');
  const std::string cut = std::string(kQuotedLineLimit - 60, 'x') + "..." + std::string(60, 'x');
  EXPECT_EQ(quote_source_lines("Error in line 3:\r\n" + long_line + "\r\nArgument '" + long_line +
                               "' is not a valid Byte type constant.\r\n"),
            "Error in line 3:\r\n" + cut + "\r\nArgument '" + std::string(kQuotedLineLimit - 70, 'x') + "..." +
                std::string(24, 'x') + "' is not a valid Byte type constant.\r\n");
  EXPECT_EQ(quote_source_lines("a\n" + long_line), "a\n" + cut);
  EXPECT_EQ(quote_source_lines("a\r\n\r\nb"), "a\r\n\r\nb");
  // Two-byte characters count once at both ends of the cut.
  const std::string e_acute = "\xC3\xA9";
  std::string accented;
  for (size_t i = 0; i < kQuotedLineLimit + 1; ++i) accented += e_acute;
  std::string head, tail;
  for (size_t i = 0; i < kQuotedLineLimit - 60; ++i) head += e_acute;
  for (size_t i = 0; i < 60; ++i) tail += e_acute;
  EXPECT_EQ(quote_source_lines(accented), head + "..." + tail);
  // Letters with a combining accent count once, and neither cut parts one from its letter.
  EXPECT_EQ(quote_source_lines(repeated(kQuotedLineLimit + 1, kLetterAndAccent)),
            repeated(kQuotedLineLimit - 60, kLetterAndAccent) + "..." + repeated(60, kLetterAndAccent));
  EXPECT_EQ(quote_source_lines(" q" + repeated(150, kLetterAndAccent)), " q" + repeated(150, kLetterAndAccent));
}

// A message written in pieces reads as the whole message quoted at once, wherever it is cut:
// line breaks, CRs and characters of several bytes may be split between pieces.
TEST(QuotedLines, GiveTheSameTextHoweverTheMessageIsCut) {
  const std::string e_acute = "\xC3\xA9";
  std::string accented;
  for (size_t i = 0; i < kQuotedLineLimit + 7; ++i) accented += i % 3 ? "a" : e_acute;
  const std::string messages[] = {
      "Error in line 3:\r\nArgument\r\n",
      "a\r\r\nb\rc\n\n\r",
      "at the limit: " + std::string(kQuotedLineLimit - 14, 'x') +
          "\r\none over: " + std::string(kQuotedLineLimit - 11, 'y') + "\r\n",
      "Original: " + accented + "\r\nInfix: " + accented + accented + "\r\n" + accented,
      "Original: " + repeated(kQuotedLineLimit + 3, kLetterAndAccent) + "\r\n" +
          repeated(kQuotedLineLimit, kEmoji + kLetterAndAccent),
      " q" + repeated(150, kLetterAndAccent) + "\r\n",
      // Bytes that continue a character no byte started.
      "\x80\x80" + std::string(3 * kQuotedLineLimit, 'z') + "\x80\r\n\x80",
  };
  for (const std::string& message : messages) {
    const std::string whole = quote_source_lines(message);
    for (size_t piece = 1; piece <= 7; ++piece) {
      QuotedLines quoted;
      for (size_t at = 0; at < message.size(); at += piece) quoted.append(std::string_view(message).substr(at, piece));
      EXPECT_EQ(quoted.take(), whole) << "pieces of " << piece << " bytes: " << message.substr(0, 40);
    }
    for (size_t cut = 0; cut <= message.size(); ++cut) {
      QuotedLines quoted;
      quoted.append(std::string_view(message).substr(0, cut));
      quoted.append(std::string_view(message).substr(cut));
      EXPECT_EQ(quoted.take(), whole) << "cut at " << cut << ": " << message.substr(0, 40);
    }
  }
  QuotedLines quoted;
  quoted.append("a\r");
  quoted.append("\nb");
  EXPECT_EQ(quoted.take(), "a\r\nb");
  EXPECT_EQ(quoted.take(), "");
}

TEST(QuoteSourcePieces, CutOnlyThePiecesOfLongSources) {
  std::string source(1 << 20, 'x');
  for (size_t i = 0; i < source.size(); i += 97) source[i] = 'y';
  const std::string head = source.substr(0, kQuotedLineLimit) + "...";
  const std::string words = "Argument is not a valid Byte type constant, nor anything else a long sentence may say. ";
  std::string long_words;
  while (long_words.size() < 3 * kQuotedLineLimit) long_words += words;
  const std::vector<std::string_view> sources = {"x = 1", source};
  // The message's own words stay whole, however long; only the quoted source is cut, where it
  // stands in the message, once per quote.
  EXPECT_EQ(quote_source_pieces(long_words, sources), long_words);
  EXPECT_EQ(quote_source_pieces(long_words + "'" + source + "' " + long_words + source, sources),
            long_words + "'" + head + "' " + long_words + head);
  // A quote that starts inside the source is cut from where it starts.
  EXPECT_EQ(quote_source_pieces("a: " + source.substr(1000), sources),
            "a: " + source.substr(1000, kQuotedLineLimit) + "...");
  // Pieces of up to kQuotedLineLimit characters stay whole.
  const std::string piece = source.substr(5000, kQuotedLineLimit);
  EXPECT_EQ(quote_source_pieces(long_words + piece + long_words, sources), long_words + piece + long_words);
  // Without a long source nothing is cut but a line of thousands of characters.
  EXPECT_EQ(quote_source_pieces(long_words + "\r\n" + long_words, {"x = 1"}), long_words + "\r\n" + long_words);
  const std::string huge(1 << 20, 'z');
  EXPECT_EQ(quote_source_pieces("a\r\n" + huge, {}), "a\r\n" + quote_source_lines(huge));
}

}  // namespace
}  // namespace corvanta
