// A temporary folder for file tests, with one-line helpers to make and read files in it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace corvanta {

class TempFolderTest : public ::testing::Test {
 protected:
  // The folder as the program's folder variables hold it: with a trailing "/".
  QString folder() const { return dir_.path() + '/'; }
  QString path(const QString& name) const { return dir_.filePath(name); }

  void make_file(const QString& name, const QByteArray& content = "x") const {
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    file.write(content);
  }
  void make_folder(const QString& name) const { ASSERT_TRUE(QDir(dir_.path()).mkpath(name)); }

  QByteArray content(const QString& name) const {
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }

  static bool permissions_bind() { return geteuid() != 0; }

  QTemporaryDir dir_;
};

}  // namespace corvanta
