/*
 * Builds the page as one string of CRLF-ended lines: the frame if wanted, the heading, the
 * contents list, then the text line by line. A row's target line number serves as both its link
 * and the name of the anchor, so the list and the text have to count lines alike. Titles, captions
 * and lines go through the same escaping before any markup is put around them.
 */
#include "help_html_export.h"

namespace corvanta {

namespace {

QString escaped(const QString& text) {
  QString s = text;
  // The ampersand goes first: done last, it would turn the "&lt;" made from "<" into "&amp;lt;".
  s.replace('&', QStringLiteral("&amp;"));
  s.replace('<', QStringLiteral("&lt;"));
  s.replace('>', QStringLiteral("&gt;"));
  return s;
}

QString body_line(const QString& line, int32_t style) {
  QString s = escaped(line);
  if (s.isEmpty()) s = QStringLiteral("&nbsp;");
  switch (style) {
    case kStyleTopic: return "<br><font color='#0000C8'><b>&#9679; <u>" + s + "</u></b></font>";
    case kStyleSubtopic: return "<br><font color='#0000E6'>" + s + "</font>";
    case kStyleCode: {
      QString t = s;
      t.replace('\t', QStringLiteral("&nbsp;&nbsp;&nbsp;"));
      // HTML shows a run of blanks as one, so each pair becomes two fixed ones; of three blanks
      // the last stays plain and still shows.
      t.replace(QStringLiteral("  "), QStringLiteral("&nbsp;&nbsp;"));
      return "<br><font face='Lucida Console' color='#0096C8'>&nbsp;&nbsp;&nbsp;" + t + "</font>";
    }
    case kStyleNote: return "<br><font color='#009600'>" + s + "</font>";
    case kStyleTerm: {
      const qsizetype m = term_length(s);
      return "<br><font color='#6400C8'><u>" + s.left(m) + "</u></font>" + s.mid(m);
    }
    default: return "<br>" + s;
  }
}

}  // namespace

QString help_document_html(const HelpDocument& d, const QString& caption, const QString& product_name, bool body_only) {
  QString h;
  auto put = [&h](const QString& line) { h += line + QStringLiteral("\r\n"); };
  const QString p = escaped(product_name);
  const QString c = escaped(caption);
  if (!body_only) {
    for (const char* line : {"<html>", "<head>", "<meta http-equiv='Content-Type' content='text/html; charset=utf-8'>"})
      put(QString::fromLatin1(line));
    put("<title>" + p + " " + c + "</title>");
    for (const char* line :
         {"</head>", "<body>", "<center>", "<table width='600' border='0' cellpadding='5' cellspacing='0' cols='1'>",
          "<tr><td valign='top'>", ""})
      put(QString::fromLatin1(line));
  }
  put(QStringLiteral("<p align='center'>"));
  put(QStringLiteral("<font face='Microsoft Sans Serif' size=+2><b>"));
  put("<br>" + p);
  put("<br>" + c);
  for (const char* line : {"</b></font>", "</p>", "", "<p align='left'>", "<font face='Microsoft Sans Serif' size=-1>",
                           "<br><b>Table Of Contents:</b>"})
    put(QString::fromLatin1(line));

  bool subtopic_run = false;
  for (int32_t r = 0; r < d.row_count(); ++r) {
    const QString t = escaped(clean_row_title(d.row_titles[r]));
    const QString n = QString::number(d.row_lines[r]);
    if (d.row_kinds[r] == kRowTopic) {
      put("<br><br><a href='#" + n + "'><font color='#0000C8'><b>" + t + "</b></font></a>");
      subtopic_run = false;
    } else {
      // Only the first subtopic of a run starts a new line; those after it follow on the same
      // line, parted by the commas.
      if (!subtopic_run) h += QStringLiteral("<br>");
      put("<a href='#" + n + "'><font color='#0000E6'>" + t + "</font></a>,");
      subtopic_run = true;
    }
  }
  for (const char* line : {"</font>", "</p>", "", "<p align='left'>", "<font face='Microsoft Sans Serif' size=-1>"})
    put(QString::fromLatin1(line));

  // last_line() is an index, not a count, so the loop includes it. The anchor goes out ahead of
  // its line, so that a link lands at the top of it.
  for (int32_t j = 0; j <= d.last_line(); ++j) {
    if (d.is_row_target_line(j)) put("<a name='" + QString::number(j) + "'></a>");
    put(body_line(d.lines[j], d.line_styles[j]));
  }
  put(QStringLiteral("</font>"));
  put(QStringLiteral("</p>"));
  if (!body_only) {
    for (const char* line : {"", "</td></tr>", "</table>", "</center>", "</body>", "</html>"})
      put(QString::fromLatin1(line));
  }
  return h;
}

}  // namespace corvanta
