// The text values of the settings store, as the plain models read and write them; the windows
// hand in the store itself (store_text_settings.h), the tests a map.
#pragma once

#include <string>

#include "foundation/setting.h"

namespace corvanta {

class TextSettings {
 public:
  virtual ~TextSettings() = default;
  // A missing value is written with the entry's default.
  virtual std::string get_setting(const Setting& entry) = 0;
  virtual void save_setting(const Setting& entry, const std::string& value) = 0;
};

}  // namespace corvanta
