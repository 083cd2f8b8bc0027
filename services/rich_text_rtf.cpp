/*
 * Turns a range of a document into RTF in one pass over its blocks and fragments. The body is
 * built first because that pass fills the font and colour tables, which go ahead of the text in
 * the result. Each fragment becomes a group of its own, so its formatting ends with it.
 */
#include "rich_text_rtf.h"

#include <QColor>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <vector>

namespace corvanta {

namespace {

void append_text(QByteArray& out, const QString& text) {
  for (const QChar ch : text) {
    const char16_t c = ch.unicode();
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += char(c);
    } else if (c == '\t') {
      out += "\\tab ";
    } else if (c == QChar::LineSeparator || c == '\n') {
      out += "\\line ";
    } else if (c < 128) {
      out += char(c);
    } else {
      // \uN takes a signed 16-bit number; "?" stands in for readers without Unicode.
      out += "\\u" + QByteArray::number(int16_t(c)) + "?";
    }
  }
}

}  // namespace

QByteArray rich_text_rtf(const QTextDocument& document, int from, int to) {
  QStringList fonts{document.defaultFont().family()};
  std::vector<QRgb> colors;
  auto font_index = [&fonts](const QString& family) {
    qsizetype i = fonts.indexOf(family);
    if (i < 0) {
      fonts << family;
      i = fonts.size() - 1;
    }
    return i;
  };
  auto color_index = [&colors](QRgb rgb) {
    auto it = std::find(colors.begin(), colors.end(), rgb);
    if (it == colors.end()) {
      colors.push_back(rgb);
      // The new size is already the one-based index: the first colour gets 1.
      return colors.size();
    }
    return size_t(it - colors.begin()) + 1;  // 0 is the reader's default colour
  };

  QByteArray body;
  bool first_block = true;
  // A block that starts exactly at `to` still counts, for its \par only: with "ab" in the first
  // block and `to` 3, the paragraph end is written and no text follows.
  for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to; block = block.next()) {
    if (!first_block) body += "\\par\n";
    first_block = false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const int start = std::max(fragment.position(), from);
      const int end = std::min(fragment.position() + fragment.length(), to);
      if (start >= end) continue;
      const QTextCharFormat format = fragment.charFormat();
      body += "{\\f" + QByteArray::number(font_index(format.font().family()));
      if (format.foreground().style() != Qt::NoBrush)
        body += "\\cf" + QByteArray::number(qulonglong(color_index(format.foreground().color().rgb())));
      if (format.fontWeight() >= QFont::Bold) body += "\\b";
      if (format.fontUnderline()) body += "\\ul";
      // \fs counts half points: 10.5 pt is written as 21.
      if (format.fontPointSize() > 0) body += "\\fs" + QByteArray::number(qRound(format.fontPointSize() * 2));
      // Ends the last control word; without it a text starting with a digit would run into that
      // word's number.
      body += ' ';
      append_text(body, fragment.text().mid(start - fragment.position(), end - start));
      body += '}';
    }
  }

  QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl";
  for (qsizetype i = 0; i < fonts.size(); ++i) {
    rtf += "{\\f" + QByteArray::number(i) + ' ';
    append_text(rtf, fonts[i]);
    rtf += ";}";
  }
  rtf += "}{\\colortbl ;";
  for (QRgb rgb : colors)
    rtf += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) + "\\blue" +
           QByteArray::number(qBlue(rgb)) + ';';
  rtf += "}\n" + body + "}";
  return rtf;
}

}  // namespace corvanta
