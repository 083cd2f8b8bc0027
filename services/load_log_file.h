// Saving a keyword load log of the maker's panel: "z80" + suffix in the given folder, written
// whole through a temporary file, so a failed save leaves an older log as it was.
#pragma once

#include <QString>

namespace corvanta {

struct LoadLogSave {
  bool ok = false;
  QString path;
  QString error;  // why it failed
};

// The text without one final CR LF, ended by CR LF; the folder is created when missing.
LoadLogSave save_load_log(const QString& folder, const QString& suffix, QString text);

}  // namespace corvanta
