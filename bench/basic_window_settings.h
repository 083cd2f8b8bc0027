// The settings the benchmarks that run a program from the BASIC Compiler window start with: the
// source it opens, no questions, no compile progress, and Basic Program Tracking on or off.
#pragma once

#include <QString>

#include "foundation/settings_store.h"

inline void store_basic_window_settings(const QString& source, bool tracking) {
  corvanta::SettingsStore& store = corvanta::SettingsStore::instance();
  store.save_setting(QStringLiteral("Auto Start Bas File"), source);
  store.save_setting(QStringLiteral("Show Confirmations"), QStringLiteral("ON"));
  store.save_setting_num(QStringLiteral("Help To Improve Message"), 1);
  store.save_setting_num(QStringLiteral("Show Compile Progress"), 0);
  store.save_setting_num(QStringLiteral("Basic Program Tracking"), tracking ? 1 : 0);
  store.save_setting_num(QStringLiteral("Basic Program Tracking Mode"), 1);
}
