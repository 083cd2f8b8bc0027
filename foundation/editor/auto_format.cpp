#include "auto_format.h"

#include <QStringList>

namespace corvanta {

namespace {

bool is_blank(QChar c) { return c == u' ' || c == u'\t'; }

// The line rebuilt run by run: keywords spelled, and with format also the tabs of code blanked.
QString rebuild_line(const QString& line, EditorLanguage language, const KeywordSpellingOf& spelling, bool format) {
  qsizetype indent = 0;
  if (format) {
    while (indent < line.size() && is_blank(line[indent])) ++indent;
  }
  const QByteArray bytes = line.mid(indent).toUtf8();
  const auto class_of = [&spelling](std::string_view word) {
    return spelling(QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()))).isEmpty() ? -1 : 0;
  };
  QString rebuilt = line.left(indent);
  int at = 0;
  int last_style = kStyleDefault;
  for (const StyleRun& run : style_source_line(std::string_view(bytes.constData(), bytes.size()), language, class_of)) {
    QString piece = QString::fromUtf8(bytes.constData() + at, run.length);
    if (run.style == kStyleKeyword) {
      // A keyword run is one word: words never touch without a separator.
      piece = spelling(piece);
    } else if (format && run.style == kStyleDefault) {
      piece.replace(u'\t', u' ');
    }
    rebuilt += piece;
    at += run.length;
    last_style = run.style;
  }
  // Blanks at the end of an open string belong to the string.
  if (format && last_style != kStyleString) {
    qsizetype end = rebuilt.size();
    while (end > 0 && is_blank(rebuilt[end - 1])) --end;
    rebuilt.truncate(end);
  }
  return rebuilt;
}

}  // namespace

QString auto_case_line(const QString& line, EditorLanguage language, const KeywordSpellingOf& spelling) {
  return rebuild_line(line, language, spelling, false);
}

QString auto_format_line(const QString& line, EditorLanguage language, const KeywordSpellingOf& spelling) {
  return rebuild_line(line, language, spelling, true);
}

QString auto_format_text(const QString& text, EditorLanguage language, const KeywordSpellingOf& spelling) {
  QStringList lines = text.split(QStringLiteral("\r\n"));
  for (QString& line : lines) line = auto_format_line(line, language, spelling);
  return lines.join(QStringLiteral("\r\n"));
}

}  // namespace corvanta
