#include "leading_number.h"

#include "foundation/leading_decimal.h"

namespace corvanta {

// Only ASCII digits count, so the Latin-1 form of the text reads the same number.
double leading_number(const QString& text) { return leading_decimal(text.toLatin1().toStdString()); }

}  // namespace corvanta
