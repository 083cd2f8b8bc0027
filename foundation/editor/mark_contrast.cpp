/*
 * Measures how well two colours stand apart and shifts a mark's colour until text reads on it.
 * readable_mark picks white or black as its target, then tries ever stronger blends towards it,
 * each judged by contrast_ratio.
 */
#include "mark_contrast.h"

#include <cmath>

namespace corvanta {

namespace {

double channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double luminance(const QColor& c) {
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

QColor blend(const QColor& from, const QColor& to, double t) {
  auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
  return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

}  // namespace

double contrast_ratio(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readable_mark(const QColor& mark, const QColor& text, double minimum) {
  // Towards whichever end reads better on the text.
  const QColor white(Qt::white), black(Qt::black);
  const QColor target = contrast_ratio(white, text) >= contrast_ratio(black, text) ? white : black;
  // Step 0 is the mark itself and step 20 the target.
  for (int step = 0; step <= 20; ++step) {
    const QColor candidate = blend(mark, target, step / 20.0);
    if (contrast_ratio(candidate, text) >= minimum) return candidate;
  }
  return target;
}

}  // namespace corvanta
