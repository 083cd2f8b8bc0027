// What a bug report sends: the field check and the full message (the user's text, then the
// system report).
#pragma once

#include <QString>

namespace corvanta {

// Empty when every field is filled and the address holds "@" and "." (anywhere, as written);
// otherwise "You should fill in all fields correctly." followed by what is missing, so that the
// user sees which field to mend.
QString report_fields_problem(const QString& name, const QString& email, const QString& user_text);

// The user's text without its trailing line ends, three empty lines, the supplement's title and
// the system report; line ends are CR LF.
QString full_report_message(const QString& user_text, const QString& system_report);

}  // namespace corvanta
