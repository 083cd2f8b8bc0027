// The help text format: tags, keyword rows and their targets, aliases, lists and the
// malformed files the parser must survive.
#include <gtest/gtest.h>

#include "services/help_document.h"

namespace corvanta {
namespace {

// Rows as "title>target" joined by ";" and aliases as "name>row".
QString rows(const HelpDocument& d) {
  QStringList out;
  for (int r = 0; r < d.row_count(); ++r)
    out << QString(d.row_titles[r]).replace(QStringLiteral("    "), QStringLiteral("_")) + ">" +
               QString::number(d.row_lines[r]) + (d.row_kinds[r] == kRowTopic ? "T" : "");
  return out.join(';');
}

// The number after ">" counts rows from 1, unlike the line numbers that rows() prints from 0.
// "_PRINT>2" therefore means the second row, and 0 means that no row came before the alias.
QString aliases(const HelpDocument& d) {
  QStringList out;
  for (int a = 0; a < d.alias_count(); ++a)
    out << QString(d.alias_names[a]).replace(QStringLiteral("    "), QStringLiteral("_")) + ">" +
               QString::number(d.alias_rows[a]);
  return out.join(';');
}

struct ParseCase {
  // Becomes the last part of the gtest name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  const char* file;
  const char* shown;   // kept lines joined by "|"
  // Plain text is 0, a topic 1, a subtopic 2, and style1 to style3 are 3 to 5. A tag in another
  // letter case or after a blank is plain text, hence the two zeros in "1002345".
  const char* styles;  // one digit per kept line
  const char* rows;
  const char* aliases;
};

class HelpParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(HelpParseTest, BuildsTheDocument) {
  const ParseCase& c = GetParam();
  const HelpDocument d = load_help_text(QString::fromUtf8(c.file));
  EXPECT_EQ(d.lines.join('|'), QString::fromUtf8(c.shown));
  QString styles;
  for (int32_t s : d.line_styles) styles += QString::number(s);
  EXPECT_EQ(styles, QString::fromLatin1(c.styles));
  EXPECT_EQ(rows(d), QString::fromUtf8(c.rows));
  EXPECT_EQ(aliases(d), QString::fromUtf8(c.aliases));
  // This one is fatal because the loop below indexes line_starts by line number. The loop then
  // proves that each start is an offset into shown_text.
  ASSERT_EQ(int(d.line_starts.size()), d.lines.size());
  for (int i = 0; i <= d.last_line(); ++i)
    EXPECT_EQ(d.shown_text().mid(d.line_starts[i], d.lines[i].size()), d.lines[i]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpParseTest,
    testing::Values(
        ParseCase{"TagsAreExactCaseAtTheStart",
                  "<topic>A\r\n<Topic>B\r\n <topic>C\r\n<subtopic>D\r\n<style1>x\r\n<style2>y\r\n"
                  "<style3>z",
                  "A|<Topic>B| <topic>C|D|x|y|z", "1002345", "A>0T;_D>3", ""},
        ParseCase{"KeywordsOnePointsTwoKeptLinesBack", "<topic>A\r\ntext\r\n<keywords1>X,Y,\r\nmore", "A|text|more",
                  "100", "A>0T;_X>0;_Y>0", ""},
        ParseCase{"KeywordsTwoPointsAtTheNextKeptLine", "<topic>A\r\ntext\r\n<keywords2>X,Y,\r\nmore", "A|text|more",
                  "100", "A>0T;_X>2;_Y>2", ""},
        ParseCase{"AnAliasNamesTheLastRowSoFar", "<alias>Early,\r\n<topic>A\r\n<subtopic>B\r\n<alias>PRINT,?,\r\nx",
                  "A|B|x", "120", "A>0T;_B>1", "_Early>0;_PRINT>2;_?>2"},
        ParseCase{"ATrailingLineBreakKeepsAnEmptyLine", "<topic>A\r\n", "A|", "10", "A>0T", ""},
        ParseCase{"ALastItemWithoutACommaCounts", "a\r\nb\r\n<keywords1>X,,Y", "a|b", "00", "_X>0;_>0;_Y>0", ""},
        ParseCase{"KeywordsOneWithoutTwoLinesBeforeAreDropped", "<topic>A\r\n<keywords1>X,\r\n<alias>Z,", "A", "1",
                  "A>0T", "_Z>1"},
        ParseCase{"KeywordsTwoAtTheEndAreDroppedWithTheirAliases", "<topic>A\r\n<keywords2>X,\r\n<alias>Z,", "A", "1",
                  "A>0T", "_Z>1"},
        ParseCase{"AnEmptyFileIsAnEmptyDocument", "", "", "", "", ""},
        ParseCase{"OnlyMarkupGivesNoLines", "<alias>A,\r\n<keywords2>B,", "", "", "", "_A>0"}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// Results count from 1 and 0 means not found. PRINT and Print are separate rows, which shows that
// letter case matters, and Lprint leads to the row its alias follows.
TEST(HelpKeywordRow, FindsRowsThenAliases) {
  const HelpDocument d =
      load_help_text(QStringLiteral("<topic>Statements\r\n<subtopic>PRINT\r\n<alias>Lprint,\r\n<subtopic>Print\r\nx"));
  // Blanks around the word are ignored, though the stored title has its own indent.
  EXPECT_EQ(keyword_row(d, QStringLiteral(" PRINT ")), 2);
  EXPECT_EQ(keyword_row(d, QStringLiteral("Print")), 3);
  EXPECT_EQ(keyword_row(d, QStringLiteral("Lprint")), 2);
  EXPECT_EQ(keyword_row(d, QStringLiteral("Statements")), 0);  // topic titles have no indent
  EXPECT_EQ(keyword_row(d, QStringLiteral("   ")), 0);
}

TEST(HelpRowTitle, LosesBlanksAndOneDash) {
  // The blanks go, then the first dash and the blank after it; the second dash belongs to the
  // title and stays.
  EXPECT_EQ(clean_row_title(QStringLiteral("    - -a ")), QStringLiteral("-a"));
  EXPECT_EQ(clean_row_title(QStringLiteral("    b")), QStringLiteral("b"));
}

}  // namespace
}  // namespace corvanta
