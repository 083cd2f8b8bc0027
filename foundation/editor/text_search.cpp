#include "text_search.h"

namespace corvanta {

bool is_word_char(QChar ch) { return ch.isLetterOrNumber() || ch == u'_'; }

namespace {

bool whole_word_at(const QString& text, qsizetype position, qsizetype length) {
  const bool clear_before = position == 0 || !is_word_char(text[position - 1]);
  const qsizetype after = position + length;
  const bool clear_after = after >= text.size() || !is_word_char(text[after]);
  return clear_before && clear_after;
}

}  // namespace

qsizetype find_text(const QString& text, const QString& find, qsizetype from, int32_t flags) {
  if (find.isEmpty()) return -1;
  const Qt::CaseSensitivity cs = (flags & kSearchMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
  for (qsizetype at = text.indexOf(find, from, cs); at >= 0; at = text.indexOf(find, at + 1, cs)) {
    if (!(flags & kSearchWholeWord) || whole_word_at(text, at, find.size())) return at;
  }
  return -1;
}

ReplaceResult replace_all_text(const QString& text, const QString& find, const QString& replacement, int32_t flags) {
  ReplaceResult result;
  qsizetype copied = 0;
  for (qsizetype at = find_text(text, find, 0, flags); at >= 0; at = find_text(text, find, at + find.size(), flags)) {
    result.text += QStringView(text).mid(copied, at - copied);
    result.text += replacement;
    copied = at + find.size();
    ++result.count;
  }
  result.text += QStringView(text).mid(copied);
  return result;
}

}  // namespace corvanta
