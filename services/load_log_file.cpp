#include "load_log_file.h"

#include <QDir>
#include <QSaveFile>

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
  QSaveFile file(result.path);
  if (!file.open(QIODevice::WriteOnly)) {
    result.error = file.errorString();
    return result;
  }
  file.write((text + QStringLiteral("\r\n")).toUtf8());
  result.ok = file.commit();
  if (!result.ok) result.error = file.errorString();
  return result;
}

}  // namespace corvanta
