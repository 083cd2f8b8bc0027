// The text values of the settings store, as the plain models read and write them; the windows
// hand in the store itself (store_text_settings.h), the tests a map.
#pragma once

#include <string>

namespace corvanta {

class TextSettings {
 public:
  virtual ~TextSettings() = default;
  // A missing value is written with its default.
  virtual std::string get_setting(const std::string& name, const std::string& fallback) = 0;
  virtual void save_setting(const std::string& name, const std::string& value) = 0;
};

}  // namespace corvanta
