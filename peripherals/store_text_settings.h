// The settings store as the plain models read and write text values.
#pragma once

#include "foundation/settings_store.h"
#include "text_settings.h"

namespace corvanta {

class StoreTextSettings : public TextSettings {
 public:
  std::string get_setting(const Setting& entry) override {
    return SettingsStore::instance().get_setting(entry).toStdString();
  }
  void save_setting(const Setting& entry, const std::string& value) override {
    SettingsStore::instance().save_setting(entry, QString::fromStdString(value));
  }
};

}  // namespace corvanta
