// Colour arithmetic the editor windows use to keep their panels readable against the editor's
// own background: distance, brightening or darkening, and a text colour that stands out.
#pragma once

#include <QRgb>
#include <cstdint>

namespace corvanta {

// Euclidean distance over red, green and blue, halves to even: 0..442.
int32_t color_distance(QRgb a, QRgb b);
// Each channel times (1 + percent / 100), halves to even, within 0..255.
QRgb color_scale(QRgb color, double percent);
// A text colour closer than 51 to its background is doubled when it is at least as close to
// white as the background, and becomes black otherwise.
QRgb ensure_contrast(QRgb background, QRgb text);

}  // namespace corvanta
