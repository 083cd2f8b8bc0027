// Stored numbers brought into the range their users can work with before anything obeys them:
// the settings file is the user's to edit, and a hand-written value must not turn into a log
// limit of 0 or a negative address. A value that had to be repaired is stored back repaired,
// so the next start reads it sane.
#pragma once

#include <QString>
#include <cstdint>

namespace corvanta {

class SettingsStore;

// The number within [low, high]; a value beyond either end becomes that end.
int32_t clamped(int64_t value, int32_t low, int32_t high);

// get_setting_num brought into [low, high] (a text that is no whole number reads as the
// default, as get_setting_num has it).
int32_t get_setting_num_in_range(SettingsStore& store, const QString& name, int32_t default_value, int32_t low,
                                 int32_t high);

}  // namespace corvanta
