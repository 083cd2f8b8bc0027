// What a bug report sends: the field check and the full message (the user's text, then the
// system report).
#pragma once

#include <QString>

namespace corvanta {

// Every field filled and the address holding "@" and "." (anywhere, as written).
bool report_fields_valid(const QString& name, const QString& email, const QString& user_text);

// The user's text without its trailing line ends, three empty lines, the supplement's title and
// the system report; line ends are CR LF.
QString full_report_message(const QString& user_text, const QString& system_report);

}  // namespace corvanta
