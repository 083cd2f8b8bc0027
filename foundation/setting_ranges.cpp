#include "setting_ranges.h"

#include <algorithm>
#include <array>

#include "settings_store.h"

namespace corvanta {

namespace {

// Design geometry of the scaled windows, in twips: a control this far out is already far beyond
// any screen, and a font larger than the table's has no use in a control.
constexpr int32_t design_extent = 1 << 18;

constexpr std::array<SettingRange, 31> ranges = {{
    // Resize Windows: its sliders run from 100 to 200 %.
    {"Scale X", 100, 200},
    {"Scale 1", 100, 200},
    {"Scale 2", 100, 200},
    {"Scale 3", 100, 200},
    // The info popup: what a click on it offers.
    {"Messages Duration", 1, 10},
    {"Messages Mode", 1, 2},
    // Viewers, the Print dialog and the Source Explorer: their font sizes and widths.
    {"Help Font Size", 6, 13},
    {"Viewer Font Size", 6, 72},
    {"Printer Font Size", 6, 20},
    {"Source Explorer Width Pixels", 100, 500},
    {"Source Explorer Font Size", 7, 10},
    // Auto save of the two editors.
    {"Assembler Auto Save Interval", 3, 30},
    {"Assembler Auto Save Copies", 1, 10},
    {"Basic Compiler Auto Save Interval", 3, 30},
    {"Basic Compiler Auto Save Copies", 1, 10},
    // Times and counts of runs.
    {"ZX Spectrum ROM Interface - Interrupts Period", 5000, 100000},
    {"TASM time-out (unit 100ms)", 1, 36000},  // an hour
    {"Assembler Include Nesting Level Limit", 0, 100},
    {"Simulation Log Limit MB", 1, 1024 * 1024},
    {"App Start Counter", 0, 2147483646},
    // Addresses and bytes.
    {"Video Color Scheme", 0, 4},
    {"OBJ File Fill Value", 0, 255},
    {"Starting Address For OBJ Files Creation", 0, 0xFFFF},
    {"Disassembler Load Offset Address", 0, 0xFFFF},
    {"Memory Editor 1 Track R/W Range Start", 0, 0xFFFF},
    {"Memory Editor 1 Track R/W Range End", 0, 0xFFFF},
    // Design geometry in a window's subkey ("Form2\Form2_height"), by the name's ending.
    {"_fontsize", 1, 96},
    {"_height", 0, design_extent},
    {"_width", 0, design_extent},
    {"_top", -design_extent, design_extent},
    {"_left", -design_extent, design_extent},
}};

const SettingRange* range_of(const QString& name) {
  const bool in_subkey = name.contains(u'\\');
  const auto matches = [&](const SettingRange& range) {
    const QLatin1String text(range.name);
    return text.startsWith(u'_') ? in_subkey && name.endsWith(text, Qt::CaseInsensitive)
                                 : name.compare(text, Qt::CaseInsensitive) == 0;
  };
  const auto found = std::find_if(ranges.begin(), ranges.end(), matches);
  return found == ranges.end() ? nullptr : &*found;
}

}  // namespace

std::span<const SettingRange> setting_ranges() { return ranges; }

int32_t clamped(int64_t value, int32_t low, int32_t high) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, low, high));
}

int32_t setting_in_range(const QString& name, int32_t value) {
  const SettingRange* range = range_of(name);
  return range ? clamped(value, range->low, range->high) : value;
}

int32_t get_setting_num_in_range(SettingsStore& store, const QString& name, int32_t default_value, int32_t low,
                                 int32_t high) {
  const int32_t stored = store.get_setting_num(name, default_value);
  const int32_t repaired = clamped(stored, low, high);
  if (repaired != stored) store.save_setting_num(name, repaired);
  return repaired;
}

}  // namespace corvanta
