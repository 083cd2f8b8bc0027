// Stored numbers brought into the range their users can work with before anything obeys them:
// the settings file is the user's to edit, and a window 27 GB wide, a popup shown for 68 years
// or a log limit of 0 must not follow from a hand-written value. The settings store applies the
// table below to every number it reads and stores a repaired value back, so the next start reads
// it sane; numbers whose range depends on the screen are brought into it where they are read.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

namespace corvanta {

class SettingsStore;

struct SettingRange {
  const char* name;  // a value name, or for a design geometry suffix ("_height") any name in a subkey
  int32_t low;
  int32_t high;
};

// The numbers with a range of their own: sizes, scales, durations, counts and addresses whose
// windows offer only that range, or whose users would fail outside it.
std::span<const SettingRange> setting_ranges();

// The number within [low, high]; a value beyond either end becomes that end.
int32_t clamped(int64_t value, int32_t low, int32_t high);

// The value brought into the range the table gives the name (unchanged when it gives none).
int32_t setting_in_range(const QString& name, int32_t value);

// get_setting_num brought into [low, high] besides the table; a repaired value is stored back.
int32_t get_setting_num_in_range(SettingsStore& store, const QString& name, int32_t default_value, int32_t low,
                                 int32_t high);

}  // namespace corvanta
