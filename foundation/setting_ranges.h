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
  // A value name; a name ending in "*" ranges every name it begins; for a design geometry
  // suffix ("_height") any name in a subkey with that ending.
  const char* name;
  int32_t low;
  int32_t high;
  // A value outside reads as the caller's default, where a size, count, time or address goes
  // to the nearer end.
  bool outside_reads_default = false;
};

// The range of every number the program reads: sizes, scales, durations, counts and addresses
// whose windows offer only that range, or whose users would fail outside it; switches and modes
// whose readers give every value a meaning take every value.
std::span<const SettingRange> setting_ranges();

// The entry that ranges the name, or nothing.
const SettingRange* find_setting_range(const QString& name);

// The number within [low, high]; a value beyond either end becomes that end.
int32_t clamped(int64_t value, int32_t low, int32_t high);

// The value brought into the range the table gives the name (unchanged when it gives none);
// `default_value` is what a value outside reads as when the range says so.
int32_t setting_in_range(const QString& name, int32_t value, int32_t default_value);

// get_setting_num brought into [low, high] besides the table; a repaired value is stored back.
int32_t get_setting_num_in_range(SettingsStore& store, const QString& name, int32_t default_value, int32_t low,
                                 int32_t high);

}  // namespace corvanta
