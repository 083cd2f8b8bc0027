// Which topic of the reference manual the keyword at the caret leads to: a keyword that also
// starts or ends a longer statement ("End" in "End Sub") leads to that statement when the
// caret's line holds it.
#pragma once

#include <QString>

namespace corvanta {

// The topic for the word at the caret in its line; the word itself when no longer statement
// of it stands in the line.
QString keyword_help_topic(const QString& word, const QString& line);

}  // namespace corvanta
