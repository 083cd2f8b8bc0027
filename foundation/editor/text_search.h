// Finding and replacing plain text with the editors' two search flags, over a whole text.
#pragma once

#include <QString>
#include <cstdint>

namespace corvanta {

// The editor's search flags: 4 match case, 2 whole words only.
inline constexpr int32_t kSearchMatchCase = 4;
inline constexpr int32_t kSearchWholeWord = 2;

// A word is a run of letters, digits and "_".
bool is_word_char(QChar ch);

// Position of the first match at or after `from`, or -1. An empty search text finds nothing.
qsizetype find_text(const QString& text, const QString& find, qsizetype from, int32_t flags);

struct ReplaceResult {
  QString text;
  int32_t count = 0;
};

// Replaces every match, scanning left to right and never matching inside a replacement.
ReplaceResult replace_all_text(const QString& text, const QString& find, const QString& replacement, int32_t flags);

}  // namespace corvanta
