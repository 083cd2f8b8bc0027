// A folder of program files for the main window's command tests, inside the test's own
// settings folder.
#pragma once

#include <QDir>
#include <QFile>

namespace corvanta {

class ProgramFolder {
 public:
  explicit ProgramFolder(const QString& path) : dir_(path) { QDir().mkpath(path); }

 protected:
  QString folder() const { return dir_.path() + QStringLiteral("/"); }
  QString write(const QString& name, const QByteArray& bytes) {
    QFile file(dir_.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return dir_.filePath(name);
  }
  QByteArray read(const QString& name) {
    QFile file(dir_.filePath(name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
  }

  QDir dir_;
};

}  // namespace corvanta
