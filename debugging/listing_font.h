// The fixed-pitch font of the listing and log rows.
#pragma once

#include <QFont>

#include "foundation/windows/installed_fonts.h"

namespace corvanta {

inline QFont listing_font() { return installed_font(QStringLiteral("Lucida Console"), FontRole::monospace, 9); }

}  // namespace corvanta
