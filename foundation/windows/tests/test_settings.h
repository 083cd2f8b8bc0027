// Points the settings store at a fresh temporary file before anything reads it, and keeps the
// standard folders in Qt's test locations, so no test touches the user's own settings.
#pragma once

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "settings_store.h"

namespace corvanta {

class TestSettings {
 public:
  TestSettings() {
    QStandardPaths::setTestModeEnabled(true);
    qputenv("CORVANTA_SETTINGS_FILE", dir_.filePath("settings.ini").toUtf8());
  }
  // Forgets every stored value.
  void reset() { QFile::remove(SettingsStore::instance().file_path()); }
  SettingsStore& store() { return SettingsStore::instance(); }
  QString path(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
};

}  // namespace corvanta
