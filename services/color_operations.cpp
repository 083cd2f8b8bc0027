/*
 * Measures and shifts colours channel by channel; ensure_contrast builds on the other two to move
 * text away from a background too near it.
 */
#include "color_operations.h"

#include <algorithm>
#include <cmath>

namespace corvanta {

int32_t color_distance(QRgb a, QRgb b) {
  const double dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
  return static_cast<int32_t>(std::nearbyint(std::sqrt(dr * dr + dg * dg + db * db)));
}

QRgb color_scale(QRgb color, double percent) {
  const auto scale = [percent](int channel) {
    // The clamp catches overshoot: 200 at 50 percent gives 300, stored as 255.
    return std::clamp(static_cast<int>(std::nearbyint(channel * (1 + percent / 100))), 0, 255);
  };
  return qRgb(scale(qRed(color)), scale(qGreen(color)), scale(qBlue(color)));
}

QRgb ensure_contrast(QRgb background, QRgb text) {
  if (color_distance(background, text) > 50) return text;
  const QRgb white = qRgb(255, 255, 255);
  // On a background of 110 per channel, text of 100 (distance 17) is darker and turns black, while
  // text of 120 doubles to 240.
  return color_distance(text, white) > color_distance(background, white) ? color_scale(text, -100)
                                                                         : color_scale(text, 100);
}

}  // namespace corvanta
