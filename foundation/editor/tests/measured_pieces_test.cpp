// The pieces a long run of one colour is styled in: short enough for the editor to keep their
// widths, cut only between whole characters, told apart from their neighbours, and the same after
// an edit in front of them.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "foundation/editor/measured_pieces.h"

namespace corvanta {
namespace {

std::string comment_of(size_t bytes) {
  std::string text = "; ";
  for (int n = 0; text.size() < bytes; ++n) text += "load item " + std::to_string(n) + " of the table, ";
  return text.substr(0, bytes);
}

struct RunCase {
  const char* name;
  std::string run;
};

class MeasuredPiecesTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(MeasuredPiecesTest, CoverTheRunInKeptPiecesBetweenWholeCharacters) {
  const std::string& run = GetParam().run;
  const std::vector<MeasuredPiece> pieces = measured_pieces(run);
  size_t at = 0;
  int before = -1;
  for (const MeasuredPiece& piece : pieces) {
    ASSERT_GT(piece.length, 0u);
    EXPECT_LE(piece.length, kLongestKeptPiece) << "at " << at;
    EXPECT_NE(piece.look_alike, before) << "at " << at;
    EXPECT_GE(piece.look_alike, 0);
    EXPECT_LT(piece.look_alike, kLookAlikes);
    at += piece.length;
    if (at < run.size()) {
      // Between two ASCII characters: never inside a character, nor before a combining mark.
      EXPECT_LT(static_cast<unsigned char>(run[at - 1]), 0x80) << "at " << at;
      EXPECT_LT(static_cast<unsigned char>(run[at]), 0x80) << "at " << at;
    }
    before = piece.look_alike;
  }
  EXPECT_EQ(at, run.size());
}

std::string mixed_text() {
  std::string text;
  // e and a combining acute accent, an emoji, and ASCII between them.
  for (int n = 0; n < 300; ++n)
    text +=
        "caf"
        "e\xCC\x81"
        " \xF0\x9F\x98\x80"
        "x" +
        std::to_string(n) + " ";
  return text;
}

INSTANTIATE_TEST_SUITE_P(Runs, MeasuredPiecesTest,
                         ::testing::Values(RunCase{"comment", comment_of(64 * 1024)},
                                           RunCase{"dashes", std::string(5000, '-')}, RunCase{"mixed", mixed_text()},
                                           RunCase{"short", "; a comment"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeasuredPiecesTest, AShortRunIsOnePieceOfTheStyleItself) {
  const std::vector<MeasuredPiece> pieces = measured_pieces("; under thirty bytes");
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0], (MeasuredPiece{20, 0}));
}

// A word of 4 KB with no place between two ASCII characters runs on whole: the editor measures it
// correctly, if afresh.
TEST(MeasuredPiecesTest, AWordWithNoPlaceToCutStaysWhole) {
  std::string word;
  for (int n = 0; n < 1024; ++n) word += "\xE6\x97\xA5";
  const std::vector<MeasuredPiece> pieces = measured_pieces(word);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].length, word.size());
}

// A word typed near the start of a long comment leaves the pieces after it as they were, with
// their look-alikes: the widths the editor keeps for them are found again.
TEST(MeasuredPiecesTest, AnEditLeavesThePiecesAfterItAlone) {
  const std::string before = comment_of(64 * 1024);
  std::string after = before;
  after.insert(100, "add a,b ");
  const std::vector<MeasuredPiece> old_pieces = measured_pieces(before);
  const std::vector<MeasuredPiece> new_pieces = measured_pieces(after);
  // The pieces that end more than 200 bytes from the start, from the end backwards.
  size_t kept = 0, end = before.size();
  auto old_piece = old_pieces.rbegin();
  auto new_piece = new_pieces.rbegin();
  for (; old_piece != old_pieces.rend() && new_piece != new_pieces.rend() && end > 200;
       ++old_piece, ++new_piece, ++kept) {
    if (*old_piece != *new_piece) break;
    end -= old_piece->length;
  }
  EXPECT_LE(end, 200u) << "the pieces differ " << before.size() - end << " bytes from the end";
  EXPECT_GT(kept, 1000u);
}

}  // namespace
}  // namespace corvanta
