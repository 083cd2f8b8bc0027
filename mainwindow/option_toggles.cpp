#include "option_toggles.h"

#include "foundation/settings_store.h"

namespace corvanta {

using enum ToggleStorage;

const std::array<OptionToggle, 14> option_toggles = {{
    {&OptionsItems::enable_logging, "Enable Logging New", number, false, true},
    {&OptionsItems::halt_stops_simulation, "HALT Stops Simulation New", number, true, false},
    {&OptionsItems::infinite_loop_stops, "Infinite Loop Stop New", number, false, false},
    {&OptionsItems::ff_power_on_defaults, "FF Power On Defaults", on_off_text, true, true},
    {&OptionsItems::refresh_memory_editor, "Refresh Memory Editor New", number, true, false},
    {&OptionsItems::show_ascii, "Show ASCII Characters", number, true, false},
    {&OptionsItems::refresh_breakpoints_manager, "Refresh Breakpoints Manager New", number, true, false},
    {&OptionsItems::save_positions, "Save Positions", on_off_text, true, false},
    {&OptionsItems::unofficial_instructions, "Enable Unofficial Instructions", number, false, true},
    {&OptionsItems::prompt_before_in, "Prompt Before IN New", number, true, false},
    {&OptionsItems::log_in_out, "Log IN And OUT New", number, false, true},
    {&OptionsItems::confirmations, "Show Confirmations", on_off_text, false, false},
    {&OptionsItems::save_always_on_top, "Save Always On Top", digit_text, true, false},
    {&OptionsItems::basic_tracking, "Basic Program Tracking", number, true, false},
}};

namespace {

QString text_of(const OptionToggle& toggle, bool on) {
  if (toggle.storage == on_off_text) return on ? QStringLiteral("ON") : QStringLiteral("OFF");
  return on ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

std::optional<bool> stored_toggle(SettingsStore& store, const OptionToggle& toggle) {
  const QString name = QString::fromLatin1(toggle.setting);
  if (toggle.storage == number) {
    const int32_t value = store.get_setting_num(name, toggle.default_on ? 1 : 0);
    if (value == 0 || value == 1) return value == 1;
    return std::nullopt;
  }
  const QString value = store.get_setting(name, text_of(toggle, toggle.default_on));
  if (value == text_of(toggle, true)) return true;
  if (value == text_of(toggle, false)) return false;
  return std::nullopt;
}

void save_toggle(SettingsStore& store, const OptionToggle& toggle, bool on) {
  const QString name = QString::fromLatin1(toggle.setting);
  if (toggle.storage == number) store.save_setting_num(name, on ? 1 : 0);
  else store.save_setting(name, text_of(toggle, on));
}

}  // namespace corvanta
