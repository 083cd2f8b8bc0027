/*
 * Puts the folder and suffix together into a path, makes the folder, then writes the text as
 * UTF-8. The path is filled in before anything can fail, so the caller's error message can name
 * the file.
 */
#include "load_log_file.h"

#include <QDir>

#include "foundation/file_helpers.h"

namespace corvanta {

LoadLogSave save_load_log(const QString& folder, const QString& suffix, QString text) {
  LoadLogSave result;
  const QDir dir(folder);
  result.path = dir.filePath(QStringLiteral("z80") + suffix);
  if (!dir.mkpath(QStringLiteral("."))) {
    result.error = QStringLiteral("The folder could not be created.");
    return result;
  }
  if (text.endsWith(QStringLiteral("\r\n"))) text.chop(2);
  result.error = write_file_atomically(result.path, (text + QStringLiteral("\r\n")).toUtf8());
  result.ok = result.error.isEmpty();
  return result;
}

}  // namespace corvanta
