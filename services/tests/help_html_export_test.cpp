// The HTML export of a small help document, whole page and body only.
#include <gtest/gtest.h>

#include "services/help_html_export.h"

namespace corvanta {
namespace {

const char* const kFixture =
    "<topic>Tom & Jerry\r\n"
    "<subtopic><=\r\n"
    "<keywords2>Print,Let,\r\n"
    "a <b> & c\r\n"
    "\r\n"
    "<style1>\tx   y\r\n"
    "<style2>note\r\n"
    "<style3>word - text: more\r\n"
    "<style3>key: val\r\n"
    "<style3>whole\r\n"
    "<topic>Next";

TEST(HelpHtmlExport, WholePage) {
  const QString html = help_document_html(load_help_text(QString::fromUtf8(kFixture)), QStringLiteral("Help Topics"),
                                          QStringLiteral("Corvanta"), false);
  // In the style1 line the tab becomes six non-breaking spaces, and the three blanks become two of
  // them and a plain blank. An empty line holds one non-breaking space. A style3 line is
  // underlined up to its " - " or colon, whichever comes first in these samples, or as a whole
  // when it has neither.
  const QString expected = QStringLiteral(
      "<html>\r\n<head>\r\n"
      "<meta http-equiv='Content-Type' content='text/html; charset=utf-8'>\r\n"
      "<title>Corvanta Help Topics</title>\r\n</head>\r\n<body>\r\n<center>\r\n"
      "<table width='600' border='0' cellpadding='5' cellspacing='0' cols='1'>\r\n"
      "<tr><td valign='top'>\r\n\r\n"
      "<p align='center'>\r\n<font face='Microsoft Sans Serif' size=+2><b>\r\n"
      "<br>Corvanta\r\n<br>Help Topics\r\n</b></font>\r\n</p>\r\n\r\n"
      "<p align='left'>\r\n<font face='Microsoft Sans Serif' size=-1>\r\n"
      "<br><b>Table Of Contents:</b>\r\n"
      "<br><br><a href='#0'><font color='#0000C8'><b>Tom &amp; Jerry</b></font></a>\r\n"
      "<br><a href='#1'><font color='#0000E6'>&lt;=</font></a>,\r\n"
      "<a href='#2'><font color='#0000E6'>Print</font></a>,\r\n"
      "<a href='#2'><font color='#0000E6'>Let</font></a>,\r\n"
      "<br><br><a href='#9'><font color='#0000C8'><b>Next</b></font></a>\r\n"
      "</font>\r\n</p>\r\n\r\n<p align='left'>\r\n<font face='Microsoft Sans Serif' size=-1>\r\n"
      "<a name='0'></a>\r\n"
      "<br><font color='#0000C8'><b>&#9679; <u>Tom &amp; Jerry</u></b></font>\r\n"
      "<a name='1'></a>\r\n"
      "<br><font color='#0000E6'>&lt;=</font>\r\n"
      "<a name='2'></a>\r\n"
      "<br>a &lt;b&gt; &amp; c\r\n"
      "<br>&nbsp;\r\n"
      "<br><font face='Lucida Console' color='#0096C8'>&nbsp;&nbsp;&nbsp;"
      "&nbsp;&nbsp;&nbsp;x&nbsp;&nbsp; y</font>\r\n"
      "<br><font color='#009600'>note</font>\r\n"
      "<br><font color='#6400C8'><u>word</u></font> - text: more\r\n"
      "<br><font color='#6400C8'><u>key</u></font>: val\r\n"
      "<br><font color='#6400C8'><u>whole</u></font>\r\n"
      "<a name='9'></a>\r\n"
      "<br><font color='#0000C8'><b>&#9679; <u>Next</u></b></font>\r\n"
      "</font>\r\n</p>\r\n\r\n</td></tr>\r\n</table>\r\n</center>\r\n</body>\r\n</html>\r\n");
  // Compared as std::string, which gtest prints as readable text with a line-by-line difference on
  // failure.
  EXPECT_EQ(html.toStdString(), expected.toStdString());
}

TEST(HelpHtmlExport, BodyOnlyStartsAndEndsWithAParagraph) {
  const QString html = help_document_html(load_help_text(QString::fromUtf8(kFixture)), QStringLiteral("Help Topics"),
                                          QStringLiteral("Corvanta"), true);
  // The title paragraph comes first, with no html, head or table wrapper before it, and the
  // closing check shows none after the last paragraph.
  EXPECT_TRUE(html.startsWith(QStringLiteral("<p align='center'>\r\n")));
  EXPECT_TRUE(html.endsWith(QStringLiteral("</font>\r\n</p>\r\n")));
}

}  // namespace
}  // namespace corvanta
