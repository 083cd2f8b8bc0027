// Reading the number a typed answer or a stored text begins with, the way the dialogs and the
// window positions do: blanks skipped, reading stops at the first character that cannot
// continue a decimal number, and a text without a number gives 0.
#pragma once

#include <QString>
#include <cstdint>

#include "foundation/checked_number.h"

namespace corvanta {

double leading_number(const QString& text);

}  // namespace corvanta
