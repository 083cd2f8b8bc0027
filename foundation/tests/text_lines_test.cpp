// The one cutting of a text into lines: each line with its end, the ends as they stand.
#include "foundation/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvanta {
namespace {

// Each line and its end, "|" between them.
std::vector<std::string> cut(std::string_view text) {
  std::vector<std::string> pieces;
  for_each_text_line(text, [&](std::string_view line, std::string_view end) {
    pieces.push_back(std::string(line) + "|" + std::string(end));
  });
  return pieces;
}

TEST(TextLines, GivesEachLineWithItsEnd) {
  const struct {
    std::string text;
    std::vector<std::string> pieces;
  } cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a|\r\n", "b|\r\n"}},
      {"a\nb", {"a|\n", "b|"}},
      {"a\rb\r", {"a|\r", "b|\r"}},
      {"\r\r\n\n", {"|\r", "|\r\n", "|\n"}},
      {"a\n\rb\r\n\rc", {"a|\n", "|\r", "b|\r\n", "|\r", "c|"}},
      {std::string("a\0b\r\n", 5), {std::string("a\0b|\r\n", 6)}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cut(c.text), c.pieces) << testing::PrintToString(c.text);
    // The bounds count the lines as they are cut.
    EXPECT_EQ(count_text_lines(c.text), c.pieces.size()) << testing::PrintToString(c.text);
  }
}

TEST(TextLines, TellsWhetherTheLastLineIsEnded) {
  EXPECT_TRUE(ends_with_line_end("a\r\n"));
  EXPECT_TRUE(ends_with_line_end("a\r"));
  EXPECT_TRUE(ends_with_line_end("a\n"));
  EXPECT_FALSE(ends_with_line_end("a"));
  EXPECT_FALSE(ends_with_line_end(""));
}

// The count goes a chunk at a time: a CR LF across two chunks is one line end still.
TEST(TextLines, CountsAsManyLinesAsAreCutAcrossChunks) {
  std::string text;
  for (int i = 0; i < 30000; ++i) text += i % 3 == 0 ? "x\r" : i % 3 == 1 ? "y\n" : "z\r\n";
  for (const size_t shift : {size_t{0}, size_t{1}, size_t{2}}) {
    const std::string shifted = std::string(shift, 'w') + text;
    size_t cut_lines = 0;
    for (TextLines lines(shifted); lines.next();) ++cut_lines;
    EXPECT_EQ(cut_lines, 30000u);
    EXPECT_EQ(count_text_lines(shifted), cut_lines) << shift;
  }
}

}  // namespace
}  // namespace corvanta
