#include "simulator_options.h"

#include "foundation/settings_store.h"
#include "foundation/windows/leading_number.h"

namespace corvanta {

int32_t checked_setting(int32_t value, int32_t low, int32_t high, int32_t default_value) {
  return value >= low && value <= high ? value : default_value;
}

int32_t SimulatorOptions::delay_waits(int32_t rate) const {
  switch (rate) {
    case 2: return rate_delay_slow;
    case 3: return rate_delay_normal;
    case 4: return rate_delay_fast;
    default: return 0;
  }
}

namespace {

// A text setting that holds a number is read by its leading number.
double text_number(SettingsStore& store, const QString& name, const QString& default_text) {
  return leading_number(store.get_setting(name, default_text));
}

int32_t on_off(SettingsStore& store, const QString& name, int32_t default_value) {
  return checked_setting(store.get_setting_num(name, default_value), 0, 1, default_value);
}

}  // namespace

SimulatorOptions load_simulator_options(SettingsStore& store) {
  SimulatorOptions o;
  o.logging_enabled = on_off(store, QStringLiteral("Enable Logging New"), 0);
  o.refresh_breakpoints = on_off(store, QStringLiteral("Refresh Breakpoints Manager New"), 1);
  o.engine.halt_stops = on_off(store, QStringLiteral("HALT Stops Simulation New"), 1) == 1;
  o.engine.infinite_loop_stops = on_off(store, QStringLiteral("Infinite Loop Stop New"), 0) == 1;
  o.engine.ff_power_on =
      store.get_setting(QStringLiteral("FF Power On Defaults"), QStringLiteral("ON")) != QStringLiteral("OFF");
  o.engine.unofficial_instructions = on_off(store, QStringLiteral("Enable Unofficial Instructions"), 0) == 1;
  o.log_in_out = on_off(store, QStringLiteral("Log IN And OUT New"), 0) == 1;
  o.next_basic_rate = store.get_setting_num(QStringLiteral("Run To Next BASIC Statement Simulation Rate"), 2);
  o.basic_tracking = on_off(store, QStringLiteral("Basic Program Tracking"), 1);
  o.refresh_memory_editor = on_off(store, QStringLiteral("Refresh Memory Editor New"), 1);
  o.show_ascii = on_off(store, QStringLiteral("Show ASCII Characters"), 1);
  o.prompt_before_in = on_off(store, QStringLiteral("Prompt Before IN New"), 1);
  o.basic_tracking_mode = store.get_setting_num(QStringLiteral("Basic Program Tracking Mode"), 1);
  o.engine.relative_branch_hex = on_off(store, QStringLiteral("Display Relative Branch Hex Argument"), 0) == 1;
  const double mhz = text_number(store, QStringLiteral("Clock Frequency"), QStringLiteral("4"));
  o.engine.clock_mhz = mhz >= 0.01 && mhz <= 120 ? static_cast<float>(mhz) : 4.0f;
  o.engine.start_address = static_cast<uint16_t>(checked_setting(
      round_half_even(text_number(store, QStringLiteral("Starting Address"), QStringLiteral("0"))), 0, 0xFFFF, 0));
  o.sim_rate = round_half_even(text_number(store, QStringLiteral("Simulation Rate"), QStringLiteral("4")));
  // As stored: only the Miscellaneous Options check their range.
  o.rate_delay_slow = store.get_setting_num(QStringLiteral("Simulation Rate Slow Delay"), 140);
  o.rate_delay_normal = store.get_setting_num(QStringLiteral("Simulation Rate Normal Delay"), 24);
  o.rate_delay_fast = store.get_setting_num(QStringLiteral("Simulation Rate Fast Delay"), 5);
  return o;
}

int32_t ultimate_timer_interval(SettingsStore& store) {
  return checked_setting(round_half_even(text_number(store, QStringLiteral("Ultimate Timer"), QStringLiteral("500"))),
                         1, 2000, 500);
}

}  // namespace corvanta
