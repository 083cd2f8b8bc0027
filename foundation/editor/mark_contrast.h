// Line marks drawn behind the text (error, current and next instruction, breakpoint stop) must
// leave it readable whatever colours a user or a theme chose.
#pragma once

#include <QColor>

namespace corvanta {

// The contrast ratio of two colours, 1 to 21, by their relative luminance.
double contrast_ratio(const QColor& a, const QColor& b);

// The mark colour itself when the text reads on it at `minimum` contrast or more; otherwise the
// mark moved towards white or black, whichever reads better on the text, just far enough.
QColor readable_mark(const QColor& mark, const QColor& text, double minimum = 4.5);

}  // namespace corvanta
