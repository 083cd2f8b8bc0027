/*
 * Turns typed answers into checked numbers, and a clock value back into the text to store. A
 * refused answer comes back as nullopt, or as -1 for an address.
 */
#include "option_entries.h"

#include <algorithm>

#include "foundation/number_texts.h"
#include "foundation/windows/leading_number.h"

namespace corvanta {

int32_t entered_address(const QString& answer) {
  // Padding never shortens: "3F" becomes "003F", while "12345" keeps its five digits.
  return parse_hex4(answer.rightJustified(4, QLatin1Char('0')).toStdString());
}

std::optional<int32_t> ultimate_interval_entry(const QString& answer) {
  const int32_t value = round_half_even(leading_number(answer));
  // Tested after rounding, so 0.5 becomes 0 and is refused, while 2000.5 becomes 2000 and passes.
  if (value < 1 || value > 2000) return std::nullopt;
  return value;
}

std::optional<float> clock_entry(const QString& answer) {
  const double value = leading_number(answer);
  if (value < 0.01 || value > 120) return std::nullopt;
  return static_cast<float>(value);
}

QString clock_setting_text(float mhz) {
  QString text = QString::number(static_cast<double>(mhz), 'g', 7);
  if (text.startsWith(QStringLiteral("0."))) text.remove(0, 1);
  return text;
}

std::optional<int32_t> clamped_entry(const QString& answer, int32_t low, int32_t high) {
  const int32_t value = round_half_even(leading_number(answer));
  // Tested before clamping; otherwise a 0 would turn into low when low is above 0.
  if (value == 0) return std::nullopt;
  return std::clamp(value, low, high);
}

}  // namespace corvanta
