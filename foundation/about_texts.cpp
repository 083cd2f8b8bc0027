/*
 * Builds the two texts as QStrings from the clock frequency and from the product's identity
 * strings.
 */
#include "about_texts.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "identity.h"

namespace corvanta {
namespace {

constexpr int kSignificantDigits = 7;

}  // namespace

QString clock_mhz_text(float clock_mhz) {
  const double value = clock_mhz;
  // Zero is kept from log10, whose minus infinity cannot be cast to int. For 120 the magnitude is
  // 2, which leaves 4 decimals.
  const int magnitude = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value))));
  const int decimals = std::max(0, kSignificantDigits - 1 - magnitude);
  QString text = QString::number(value, 'f', decimals);
  // Without a point the zeros count: 12000000 must not shrink to 12.
  if (text.contains(u'.')) {
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
  }
  if (!text.contains(u'.')) text += QStringLiteral(".0");
  return text + QStringLiteral("MHz");
}

QString about_text() {
  const QStringList lines = {
      QString::fromStdString(product_full_name() + " v" + app_version),
      QString(),
      QString(),
      QString::fromStdString(product_name + " official website is at the address:"),
      QString::fromStdString(web_address),
  };
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace corvanta
