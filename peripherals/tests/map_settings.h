// Settings in a map for the plain models' tests: a missing value is written with its default.
#pragma once

#include <map>
#include <string>

#include "peripherals/text_settings.h"

namespace corvanta {

class MapSettings : public TextSettings {
 public:
  std::map<std::string, std::string> values;
  std::string get_setting(const std::string& name, const std::string& fallback) override {
    return values.try_emplace(name, fallback).first->second;
  }
  void save_setting(const std::string& name, const std::string& value) override { values[name] = value; }
};

}  // namespace corvanta
