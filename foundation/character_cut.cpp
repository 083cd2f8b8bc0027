// Whole characters of a text, found by the text's grapheme boundaries.
#include "character_cut.h"

#include <QTextBoundaryFinder>

namespace corvanta {

std::vector<qsizetype> character_starts(const QString& text) {
  std::vector<qsizetype> starts;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype at = 0; at >= 0 && at < text.size(); at = finder.toNextBoundary()) starts.push_back(at);
  return starts;
}

qsizetype character_count(const QString& text) { return static_cast<qsizetype>(character_starts(text).size()); }

QString first_characters(const QString& text, qsizetype count) {
  if (count <= 0) return {};
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  qsizetype end = 0;
  for (qsizetype taken = 0; taken < count && end >= 0 && end < text.size(); ++taken) end = finder.toNextBoundary();
  return end < 0 ? text : text.left(end);
}

QString first_units(const QString& text, qsizetype units) {
  if (units <= 0) return {};
  if (units >= text.size()) return text;
  return text.left(text[units - 1].isHighSurrogate() && text[units].isLowSurrogate() ? units - 1 : units);
}

QString last_characters(const QString& text, qsizetype count) {
  if (count <= 0) return {};
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  finder.toEnd();
  qsizetype start = text.size();
  for (qsizetype taken = 0; taken < count && start > 0; ++taken) start = finder.toPreviousBoundary();
  return start < 0 ? text : text.mid(start);
}

}  // namespace corvanta
