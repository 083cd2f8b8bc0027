// Cutting a text at whole characters as a reader counts them (whole_characters.h): a letter with
// its accents, an emoji with its skin tone or joined family, a flag. A QString counts UTF-16
// units, two for every character outside the Basic Multilingual Plane, so a cut by its size can
// leave half of one, shown as a replacement sign.
#pragma once

#include <QString>
#include <vector>

namespace corvanta {

// Where each character of the text begins, in UTF-16 units, in order; the text's size after the
// last one is not listed.
std::vector<qsizetype> character_starts(const QString& text);

qsizetype character_count(const QString& text);

// The text's first `count` characters; the whole text when it has no more.
QString first_characters(const QString& text, qsizetype count);

// The text's last `count` characters; the whole text when it has no more.
QString last_characters(const QString& text, qsizetype count);

// Every TAB replaced by the blanks up to the next stop, stops every 8 characters.
QString expand_tabs(const QString& text);

}  // namespace corvanta
