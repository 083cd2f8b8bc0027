// The end of a text that fits a width behind a lead such as an ellipsis: where a long name or
// path is shown in a narrow place, its end (a file's extension) stays readable. The text is cut
// at whole characters only (character_cut.h): never through an emoji or between a letter and
// its accent.
#pragma once

#include <QString>
#include <functional>

namespace corvanta {

// The longest tail of the text, from its second character on, whose width behind `lead` is
// within `limit`; its last character when none is (the whole text when it has only one).
// `width` measures a text as it is shown.
QString fitting_tail(const QString& text, const QString& lead, int limit,
                     const std::function<int(const QString&)>& width);

}  // namespace corvanta
