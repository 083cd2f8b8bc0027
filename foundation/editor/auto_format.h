// The typing aids of the BASIC editors, on one line at a time. Auto case gives every keyword
// outside strings and comments the spelling it was handed over with; auto format does that too,
// turns the tabs of that code into blanks and takes the trailing blanks off the line. The
// indentation, strings and comments stay as they are.
#pragma once

#include <QString>
#include <functional>

#include "source_tokens.h"

namespace corvanta {

// The spelling of a keyword in any letter case; "" when the word is no keyword.
using KeywordSpellingOf = std::function<QString(const QString& word)>;

QString auto_case_line(const QString& line, EditorLanguage language, const KeywordSpellingOf& spelling);
QString auto_format_line(const QString& line, EditorLanguage language, const KeywordSpellingOf& spelling);
// Every line of a text (lines end in CR LF) through auto_format_line.
QString auto_format_text(const QString& text, EditorLanguage language, const KeywordSpellingOf& spelling);

}  // namespace corvanta
