// The text a program sends device 5 and the terminals: kept to its newest bytes however long the
// program writes, with the bytes let go counted, a CR LF never cut in two, and an emptying told
// apart from a shorter text.
#include <gtest/gtest.h>

#include <string>

#include "engine/output_text.h"

namespace corvanta {
namespace {

TEST(OutputText, KeepsTheNewestBytesOfALongOutput) {
  OutputText output;
  const size_t written = OutputText::kept * 3 + 12345;
  for (size_t i = 0; i < written; ++i) output.push_back(static_cast<char>('a' + i % 26));
  EXPECT_LE(output.size(), OutputText::kept + OutputText::kept / 4);
  EXPECT_GE(output.size(), OutputText::kept);
  EXPECT_EQ(output.dropped() + output.size(), written);
  // The text is the tail of what was written, in order.
  const size_t first = static_cast<size_t>(output.dropped());
  for (size_t i : {size_t{0}, output.size() / 2, output.size() - 1})
    EXPECT_EQ(output.text()[i], static_cast<char>('a' + (first + i) % 26)) << i;
}

TEST(OutputText, ACarriageReturnKeepsItsLineFeed) {
  OutputText output;
  const size_t cut = OutputText::kept / 4 + 1;  // where the first drop cuts
  for (size_t i = 0; i < OutputText::kept + OutputText::kept / 4 + 1; ++i)
    output.push_back(i == cut - 1 ? '\r' : i == cut ? '\n' : 'x');
  EXPECT_EQ(output.dropped(), cut + 1);
  EXPECT_NE(output.text().front(), '\n');
}

TEST(OutputText, EmptyingResetsTheCountAndIsCounted) {
  OutputText output;
  output.push_back('A');
  output.pop_back();
  output.pop_back();  // nothing left: nothing happens
  EXPECT_TRUE(output.empty());
  EXPECT_EQ(output.clears(), 0u);
  output.push_back('B');
  output.clear();
  EXPECT_TRUE(output.empty());
  EXPECT_EQ(output.dropped(), 0u);
  EXPECT_EQ(output.clears(), 1u);
}

}  // namespace
}  // namespace corvanta
