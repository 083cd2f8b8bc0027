// The product's name as the caption of the program's message and input boxes.
#pragma once

#include <QString>

#include "identity.h"

namespace corvanta {

inline QString product_caption() { return QString::fromStdString(product_name); }

}  // namespace corvanta
