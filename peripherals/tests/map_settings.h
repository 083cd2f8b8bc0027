// Settings in a map for the plain models' tests: a missing value is written with its default.
#pragma once

#include <map>
#include <string>

#include "peripherals/text_settings.h"

namespace corvanta {

class MapSettings : public TextSettings {
 public:
  std::map<std::string, std::string> values;
  std::string get_setting(const Setting& entry) override {
    return values.try_emplace(std::string(entry.name), entry.text_default).first->second;
  }
  void save_setting(const Setting& entry, const std::string& value) override {
    values[std::string(entry.name)] = value;
  }
};

}  // namespace corvanta
