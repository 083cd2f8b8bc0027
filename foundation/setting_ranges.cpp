#include "setting_ranges.h"

#include <algorithm>

#include "settings_store.h"

namespace corvanta {

int32_t clamped(int64_t value, int32_t low, int32_t high) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, low, high));
}

int32_t get_setting_num_in_range(SettingsStore& store, const QString& name, int32_t default_value, int32_t low,
                                 int32_t high) {
  const int32_t stored = store.get_setting_num(name, default_value);
  const int32_t repaired = clamped(stored, low, high);
  if (repaired != stored) store.save_setting_num(name, repaired);
  return repaired;
}

}  // namespace corvanta
