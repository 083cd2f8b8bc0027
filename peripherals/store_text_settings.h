// The settings store as the plain models read and write text values.
#pragma once

#include "foundation/settings_store.h"
#include "text_settings.h"

namespace corvanta {

class StoreTextSettings : public TextSettings {
 public:
  std::string get_setting(const std::string& name, const std::string& fallback) override {
    return SettingsStore::instance()
        .get_setting(QString::fromStdString(name), QString::fromStdString(fallback))
        .toStdString();
  }
  void save_setting(const std::string& name, const std::string& value) override {
    SettingsStore::instance().save_setting(QString::fromStdString(name), QString::fromStdString(value));
  }
};

}  // namespace corvanta
