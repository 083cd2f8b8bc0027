// How the settings store reads each number. The settings file is the user's to edit, and a
// number is read as stored wherever its reader gives it a meaning: an auto save interval of 0
// that never comes, a popup duration that ends at the first tick, a delay of 0 that waits not at
// all. A range stays only where a value would overflow, hang or put a window off every screen,
// and then only far outside every meaning the value has. The store reads within the range and
// keeps the number the user wrote; numbers whose range depends on the screen are brought into
// it where they are read.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

#include "setting.h"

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

// The range of every number the program reads: every value for the numbers read as stored,
// a far bound for the sizes, scales, times and counts that would fail beyond it, the 64 K or the
// ports for addresses.
std::span<const SettingRange> setting_ranges();

// The entry that ranges the name, or nothing.
const SettingRange* find_setting_range(const QString& name);

// The value brought into the range the table gives the name (unchanged when it gives none);
// `default_value` is what a value outside reads as when the range says so.
int32_t setting_in_range(const QString& name, int32_t value, int32_t default_value);

// get_setting_num brought into [low, high] besides the table; a repaired value is stored back.
int32_t get_setting_num_in_range(SettingsStore& store, const QString& name, int32_t default_value, int32_t low,
                                 int32_t high);

}  // namespace corvanta
