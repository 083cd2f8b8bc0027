// The maker's version history page turned into the plain text the update window shows, and
// the latest release it names.
#pragma once

#include <QString>

namespace corvanta {

struct VersionHistory {
  // False when the page names no release ("News in version" missing or no version after it):
  // such an answer announces nothing.
  bool has_history = false;
  QString latest;       // the version of the first "News in version" block
  bool is_new = false;  // has_history and latest differs from the installed version
  QString text;         // the log, headed by the product's name and, for a new release, both versions
};

// body: the answer's body as text (LF or CR LF line ends). Markup is dropped, blanks and empty
// lines are folded, and each version's date line is joined to its heading.
VersionHistory parse_version_history(const QString& body, const QString& product_name, const QString& app_version);

}  // namespace corvanta
