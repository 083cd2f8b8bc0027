#include "leading_number.h"

#include "leading_decimal.h"

#include "checked_number.h"

namespace corvanta {

// Only ASCII digits count, so the Latin-1 form of the text reads the same number.
double leading_number(const QString& text) { return leading_decimal(text.toLatin1().toStdString()); }

int32_t round_half_even(double value) {
  if (std::isnan(value)) return 0;
  if (const std::optional<int32_t> rounded = nearest_int32(value)) return *rounded;
  return value < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

}  // namespace corvanta
