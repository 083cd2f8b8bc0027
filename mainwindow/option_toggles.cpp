/*
 * Ties each on/off menu item to its setting and hides the three ways of storing it. The table
 * names item, setting, storage and run restriction; default_on, stored_toggle and save_toggle
 * branch on the storage, so callers deal only in bool. text_of supplies the text for saving as
 * well as for reading, which keeps the two in step.
 */
#include "option_toggles.h"

#include "assembler/settings_catalogue.h"
#include "foundation/settings_store.h"
#include "foundation/windows/settings_catalogue.h"
#include "run/settings_catalogue.h"
#include "settings_catalogue.h"

namespace corvanta {

using enum ToggleStorage;

// The storage column must match what is already in the settings: if save_positions were switched
// to digit_text, a stored "ON" would match neither "1" nor "0" and would read as nullopt.
const std::array<OptionToggle, 14> option_toggles = {{
    {&OptionsItems::enable_logging, &run_settings::logging_enabled, number, true},
    {&OptionsItems::halt_stops_simulation, &run_settings::halt_stops, number, false},
    {&OptionsItems::infinite_loop_stops, &run_settings::infinite_loop_stops, number, false},
    {&OptionsItems::ff_power_on_defaults, &run_settings::ff_power_on_defaults, on_off_text, true},
    {&OptionsItems::refresh_memory_editor, &run_settings::refresh_memory_editor, number, false},
    {&OptionsItems::show_ascii, &run_settings::show_ascii, number, false},
    {&OptionsItems::refresh_breakpoints_manager, &run_settings::refresh_breakpoints, number, false},
    {&OptionsItems::save_positions, &window_settings::save_positions, on_off_text, false},
    {&OptionsItems::unofficial_instructions, &assembler_settings::unofficial_instructions, number, true},
    {&OptionsItems::prompt_before_in, &run_settings::prompt_before_in, number, false},
    {&OptionsItems::log_in_out, &run_settings::log_in_out, number, true},
    {&OptionsItems::confirmations, &main_window_settings::show_confirmations, on_off_text, false},
    {&OptionsItems::save_always_on_top, &window_settings::save_always_on_top, digit_text, false},
    {&OptionsItems::basic_tracking, &run_settings::basic_tracking, number, false},
}};

namespace {

QString text_of(const OptionToggle& toggle, bool on) {
  // Reached only for the two text storages; whatever is not on_off_text gets the digits.
  if (toggle.storage == on_off_text) return on ? QStringLiteral("ON") : QStringLiteral("OFF");
  return on ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

bool default_on(const OptionToggle& toggle) {
  // Only a default of exactly 1 counts as on.
  if (toggle.storage == number) return toggle.setting->number_default == 1;
  return QString::fromUtf8(toggle.setting->text_default) == text_of(toggle, true);
}

std::optional<bool> stored_toggle(SettingsStore& store, const OptionToggle& toggle) {
  if (toggle.storage == number) {
    const int32_t value = store.get_setting_num(*toggle.setting);
    // A stored 2, for instance, is neither state and falls through to nullopt.
    if (value == 0 || value == 1) return value == 1;
    return std::nullopt;
  }
  const QString value = store.get_setting(*toggle.setting);
  // The comparison is exact and minds letter case: "on" is not "ON" and ends as nullopt.
  if (value == text_of(toggle, true)) return true;
  if (value == text_of(toggle, false)) return false;
  return std::nullopt;
}

void save_toggle(SettingsStore& store, const OptionToggle& toggle, bool on) {
  // Numbers go through the numeric call, the counterpart of get_setting_num in stored_toggle; both
  // text forms go through the text call.
  if (toggle.storage == number) store.save_setting_num(*toggle.setting, on ? 1 : 0);
  else store.save_setting(*toggle.setting, text_of(toggle, on));
}

}  // namespace corvanta
