// The version history page's clean-up and the latest release it names.
#include <gtest/gtest.h>

#include "foundation/tests/qstring_printer.h"

#include "services/version_history.h"

namespace corvanta {
namespace {

// Every case passes this as the installed version, and the expected header further down spells
// 14.92 out again, so the two must change together.
const QString installed = QStringLiteral("14.92");

// One page body and the result it must give. A case fills in latest even where has_history is
// false, because the parser can still return the first line's text there, as it does with "Not
// Found".
struct HistoryCase {
  const char* name;
  const char* body;
  bool has_history;
  const char* latest;
  bool is_new;
  const char* log;  // the text after the header lines
};

TEST(VersionHistoryTest, CleanUpRules) {
  // The expected logs use CR LF whatever the body used, and each heading in them follows an empty
  // line. Other empty lines are gone, since the parser skips them when it builds the log.
  const HistoryCase cases[] = {
      {"markup dropped, text before the first heading dropped",
       "<html><title>History</title><body>Intro text<br>\r\n<b>News in version 15.00</b>\r\nFaster "
       "stepping\r\n</body></html>",
       true, "15.00", true, "\r\nNews in version 15.00\r\nFaster stepping\r\n"},
      {"a date line two below the heading joins it with five blanks",
       "News in version 15.00\r\n\r\n(01.02.2027)\r\nFixed things\r\n", true, "15.00", true,
       "\r\nNews in version 15.00     (01.02.2027)\r\nFixed things\r\n"},
      {"the installed version is no news", "News in version 14.92\r\nAll the news\r\n", true, "14.92", false,
       "\r\nNews in version 14.92\r\nAll the news\r\n"},
      {"blank, entity, blank become one blank", "News in version 15.00\r\nOne &nbsp; two\r\n", true, "15.00", true,
       "\r\nNews in version 15.00\r\nOne two\r\n"},
      {"blanks at line ends and three empty lines fold",
       "News in version 15.00  \r\n   Indented\r\n\r\n\r\n\r\nNews in version 14.92\r\nOld things\r\n\r\n\r\n", true,
       "15.00", true, "\r\nNews in version 15.00\r\nIndented\r\n\r\nNews in version 14.92\r\nOld things\r\n"},
      {"short lines are dropped", "News in version 15.00\r\nabc\r\nLonger line\r\n", true, "15.00", true,
       "\r\nNews in version 15.00\r\nLonger line\r\n"},
      {"LF-only pages read like CR LF ones", "<p>News in version 15.00</p>\n\n(01.02.2027)\nFixed bugs\n", true,
       "15.00", true, "\r\nNews in version 15.00     (01.02.2027)\r\nFixed bugs\r\n"},
      {"an empty body names nothing", "", false, "", false, ""},
      {"a page without history names nothing", "<html>Not Found</html>", false, "Not Found", false, "Not Found\r\n"},
      {"a heading without a version names nothing", "News in version", false, "", false, "\r\nNews in version\r\n"},
  };
  for (const HistoryCase& c : cases) {
    // The product name only goes into the title line of the text; it plays no part in finding the
    // version.
    const VersionHistory h = parse_version_history(QString::fromUtf8(c.body), QStringLiteral("Corvanta"), installed);
    EXPECT_EQ(h.has_history, c.has_history) << c.name;
    EXPECT_EQ(h.latest, QString::fromUtf8(c.latest)) << c.name;
    EXPECT_EQ(h.is_new, c.is_new) << c.name;
    // The title line is expected for an empty body too, so the text is never empty.
    QString expected = QStringLiteral("Corvanta Version Log File\r\n") + QString::fromUtf8(c.log);
    // Only a new release puts the two version lines on top: with 15.00 the text starts with the
    // installed version, with 14.92 it starts at the title line.
    if (c.is_new)
      expected = QStringLiteral("The version currently installed: 14.92\r\nThe version of the latest release: ") +
                 QString::fromUtf8(c.latest) + QStringLiteral("\r\n\r\n") + expected;
    EXPECT_EQ(h.text, expected) << c.name;
  }
}

}  // namespace
}  // namespace corvanta
