// The eleven settings of "Miscellaneous Options": the find and replace focus of the four
// editors and the three rate delays, each with its default and range.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/setting.h"

namespace corvanta {

struct OptionPickerContext;

struct MiscOption {
  const char* caption;
  const Setting* setting;   // the entry, or the family of the editors' find panels
  std::string_view editor;  // a find panel's editor after its family's name (" - Compiler 2")
  int32_t default_value;
  int32_t numeric;  // 0 on/off, 1 number within min..max
  int32_t min;
  int32_t max;
};

extern const std::array<MiscOption, 11> misc_options;

// The value name the picker reads and writes.
std::string misc_option_name(const MiscOption& option);

// Fills the Select Options picker with the table.
void prepare_misc_options(OptionPickerContext& picker);

}  // namespace corvanta
