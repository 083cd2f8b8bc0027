// Value and subkey names as QSettings keys. QSettings escapes most characters in an INI file
// itself, but takes "/" as a group separator and refuses an empty key; the escaping here
// removes both so that any name (blanks, "\", "%", non-ASCII ...) comes back unchanged.
#pragma once

#include <QString>

namespace corvanta {

QString escape_setting_name(const QString& name);
QString unescape_setting_name(const QString& key);

}  // namespace corvanta
