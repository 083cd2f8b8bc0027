// Comment/Uncomment over whole lines, and a mixed block toggled twice coming back as it was.
#include <gtest/gtest.h>

#include <QStringList>

#include "asmwindows/comment_toggle.h"

namespace corvanta {
namespace {

struct ToggleCase {
  const char* selected;
  const char* expected;
  char comment = ';';
};

// The block's lines as the editor gives them: split at CR LF, every one read before any is toggled.
QString toggle_comment_block(const QString& block, QChar comment) {
  const QStringList lines = block.split("\r\n");
  CommentToggle toggle(comment);
  for (const QString& line : lines)
    if (!toggle.read(line)) break;
  QStringList toggled;
  for (const QString& line : lines) toggled << toggle.toggled(line);
  return toggled.join("\r\n");
}

class ToggleCommentTest : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(ToggleCommentTest, Toggles) {
  EXPECT_EQ(toggle_comment_block(GetParam().selected, QChar(GetParam().comment)).toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Blocks, ToggleCommentTest,
                         ::testing::Values(ToggleCase{"ld a,1\r\n;nop\r\n", ";ld a,1\r\n;;nop\r\n"},
                                           ToggleCase{";ld a,1\r\n;;nop\r\n", "ld a,1\r\n;nop\r\n"},
                                           ToggleCase{"\tld a,1", "\t;ld a,1"},
                                           ToggleCase{"  ;x\r\n   \r\n\t;y", "  x\r\n   \r\n\ty"},
                                           ToggleCase{"a\nb", ";a\nb"},  // a lone LF does not split lines
                                           ToggleCase{"   ", "   "}, ToggleCase{"", ""},
                                           // BASIC: a ";" is no comment there, so the block is not
                                           // taken for commented.
                                           ToggleCase{"Dim a\r\n'x", "'Dim a\r\n''x", '\''},
                                           ToggleCase{"  'Dim a\r\n\r\n'x", "  Dim a\r\n\r\nx", '\''},
                                           ToggleCase{";a\r\n;b", "';a\r\n';b", '\''}));

TEST(ToggleCommentTest, TwiceRestoresAMixedBlock) {
  const QString block = "ld a,1\r\n;nop\r\n\r\n  ret";
  EXPECT_EQ(toggle_comment_block(toggle_comment_block(block, u';'), u';'), block);
}

}  // namespace
}  // namespace corvanta
