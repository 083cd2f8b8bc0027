// The rows of the bookmark and breakpoint lists and the line a clicked row leads to.
#include "asmwindows/mark_navigation.h"

#include <gtest/gtest.h>

#include <map>

namespace corvanta {
namespace {

// Characters as a reader counts them: one outside the Basic Multilingual Plane (two UTF-16
// units) or an emoji with its skin tone is one, and never cut in half.
TEST(QuoteMarkedLine, SqueezesAndCutsAfterThirtyCharacters) {
  const QString thirty(30, u'x');
  const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
  const QString waving = QString::fromUtf8("\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD");  // with a skin tone
  const struct {
    QString text, quote;
  } cases[] = {
      {"\tLD   A,5 \t; load", "LD A,5 ; load"},
      {thirty, thirty},
      {thirty + "y", thirty + "  ..."},
      {"  " + thirty + "   ", thirty},
      {"", ""},
      {"; " + smile.repeated(28), "; " + smile.repeated(28)},
      {"; " + smile.repeated(29), "; " + smile.repeated(28) + "  ..."},
      {QString(29, u'x') + waving + "y", QString(29, u'x') + waving + "  ..."},
  };
  for (const auto& c : cases) EXPECT_EQ(quote_marked_line(c.text), c.quote) << c.text.toStdString();
}

TEST(NavigationRows, OneRowPerMarkedLineInListOrder) {
  const std::map<int, QString> text{{12, "  LD A,5"}, {3, ""}};
  const auto line_text = [&text](int line) {
    const auto found = text.find(line);
    return found == text.end() ? QString() : found->second;
  };
  EXPECT_EQ(navigation_rows("bookmark", ",12,3", line_text),
            (QStringList{"bookmark line 12:   LD A,5", "bookmark line 3:   "}));
  EXPECT_TRUE(navigation_rows("breakpoint", "", line_text).isEmpty());
}

TEST(NavigationRows, PanelRowsAndTheLineOfAClickedRow) {
  const struct {
    qsizetype count;
    int32_t rows;
  } sizes[] = {{1, 2}, {3, 4}, {9, 10}, {10, 10}, {11, 10}};
  for (const auto& c : sizes) EXPECT_EQ(navigation_panel_rows(c.count), c.rows) << c.count;
  EXPECT_EQ(navigation_row_line("breakpoint line 40:   JP 0100h:x"), 40);
  EXPECT_EQ(navigation_row_line("bookmark line 7:   "), 7);
  EXPECT_EQ(no_marks_note("breakpoint"), "There are no defined breakpoints in the editor...");
}

}  // namespace
}  // namespace corvanta
