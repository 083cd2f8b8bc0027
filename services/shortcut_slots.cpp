/*
 * Keeps the panel's slots valid and packed on their way to and from the settings. Loading checks
 * the values and then saves them, and saving first packs each line, so both leave the caller with
 * the slots the store was given. Empty lines are not closed by either: compact_shortcut_lines is a
 * separate step for the caller to run before saving.
 */
#include "shortcut_slots.h"

#include <QString>
#include <algorithm>
#include <string>

#include "foundation/settings_store.h"
#include "settings_catalogue.h"

namespace corvanta {
namespace {

// "Shortcut Frame Line<line> <slot>", lines counted from 1.
SettingKey slot_setting(int line, int slot) {
  return SettingKey::after_beginning(services_settings::shortcut_slot,
                                     std::to_string(line + 1) + ' ' + std::to_string(slot));
}

bool line_is_empty(const ShortcutLine& line) {
  return std::all_of(line.begin(), line.end(), [](int32_t command) { return command == 0; });
}

}  // namespace

void ShortcutSlots::compact_shortcut_slots() {
  for (ShortcutLine& line : shortcut_slots) {
    // Starts all zero, so the slots behind the copied commands are empty: a line beginning 0 5 0 7
    // becomes 5 7 0 0.
    ShortcutLine packed{};
    std::copy_if(line.begin(), line.end(), packed.begin(), [](int32_t command) { return command != 0; });
    line = packed;
  }
}

void ShortcutSlots::compact_shortcut_lines() {
  auto& s = shortcut_slots;
  if (line_is_empty(s[1])) {
    s[1] = s[2];
    s[2] = ShortcutLine{};
  }
  if (line_is_empty(s[0])) {
    s[0] = s[1];
    s[1] = s[2];
    s[2] = ShortcutLine{};
  }
  // The tests run downwards because one can set up the next: with all lines empty, a count of 3
  // falls to 2, 1 and then 0.
  if (line_is_empty(s[2]) && shortcut_lines == 3) shortcut_lines = 2;
  if (line_is_empty(s[1]) && shortcut_lines == 2) shortcut_lines = 1;
  if (line_is_empty(s[0]) && shortcut_lines == 1) shortcut_lines = 0;
}

ShortcutSlots load_shortcut_frame(SettingsStore& store, int32_t command_count) {
  ShortcutSlots panel_slots;
  for (int slot = 0; slot < shortcut_slots_per_line; ++slot)
    for (int line = 0; line < shortcut_line_count; ++line) {
      const int32_t command = store.get_setting_num(slot_setting(line, slot));
      panel_slots.shortcut_slots[line][slot] = command < 0 || command > command_count ? 0 : command;
    }
  const int32_t lines = store.get_setting_num(services_settings::shortcut_lines);
  panel_slots.shortcut_lines = lines < 0 || lines > shortcut_line_count ? 0 : lines;
  save_shortcut_frame(store, panel_slots);
  return panel_slots;
}

void save_shortcut_frame(SettingsStore& store, ShortcutSlots& panel_slots) {
  // Twenty-eight values after every Resize Windows: one write of the file, not one each.
  const SettingsBatch batch(store);
  panel_slots.compact_shortcut_slots();
  for (int slot = 0; slot < shortcut_slots_per_line; ++slot)
    for (int line = 0; line < shortcut_line_count; ++line)
      store.save_setting_num(slot_setting(line, slot), panel_slots.shortcut_slots[line][slot]);
  store.save_setting_num(services_settings::shortcut_lines, panel_slots.shortcut_lines);
}

}  // namespace corvanta
