// The eleven settings of "Miscellaneous Options": the find and replace focus of the four
// editors and the three rate delays, each with its default and range.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace corvanta {

struct OptionPickerContext;

struct MiscOption {
  const char* caption;
  std::string_view setting;  // the value name the picker reads and writes
  int32_t default_value;
  int32_t numeric;  // 0 on/off, 1 number within min..max
  int32_t min;
  int32_t max;
};

extern const std::array<MiscOption, 11> misc_options;

// Fills the Select Options picker with the table.
void prepare_misc_options(OptionPickerContext& picker);

}  // namespace corvanta
