#include "leading_number.h"

#include "leading_decimal.h"

namespace corvanta {

// Only ASCII digits count, so the Latin-1 form of the text reads the same number.
double leading_number(const QString& text) { return leading_decimal(text.toLatin1().toStdString()); }

int32_t round_half_even(double value) { return round_to_even(value); }

}  // namespace corvanta
