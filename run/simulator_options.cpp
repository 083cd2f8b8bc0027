/*
 * Reads the stored settings into one SimulatorOptions value, turning numbers and texts into the
 * types the run uses. Switches, the clock and the starting address are checked on the way in;
 * rates, delays and the tracking mode pass through as stored, so whoever uses those must cope with
 * any number. The Ultimate timer interval is read apart from the rest.
 */
#include "simulator_options.h"

#include "assembler/settings_catalogue.h"
#include "foundation/settings_store.h"
#include "foundation/windows/leading_number.h"
#include "settings_catalogue.h"

namespace corvanta {

// Does not clamp: for the range 1 to 2000 with default 500, a value of 2001 gives 500, not 2000.
// The default itself is not checked.
int32_t checked_setting(int32_t value, int32_t low, int32_t high, int32_t default_value) {
  return value >= low && value <= high ? value : default_value;
}

int32_t SimulatorOptions::delay_waits(int32_t rate) const {
  // The cases are the SimRate values slow, normal and fast.
  switch (rate) {
    case 2: return rate_delay_slow;
    case 3: return rate_delay_normal;
    case 4: return rate_delay_fast;
    default: return 0;
  }
}

namespace {

// A text setting that holds a number is read by its leading number.
double text_number(SettingsStore& store, const Setting& entry) { return leading_number(store.get_setting(entry)); }

// A stored 5 is neither on nor off and gives the entry's own default, so the result is 0 or 1 as
// long as that default is.
int32_t on_off(SettingsStore& store, const Setting& entry) {
  return checked_setting(store.get_setting_num(entry), 0, 1, entry.number_default);
}

}  // namespace

SimulatorOptions load_simulator_options(SettingsStore& store) {
  SimulatorOptions o;
  o.logging_enabled = on_off(store, run_settings::logging_enabled);
  o.refresh_breakpoints = on_off(store, run_settings::refresh_breakpoints);
  o.engine.halt_stops = on_off(store, run_settings::halt_stops) == 1;
  o.engine.infinite_loop_stops = on_off(store, run_settings::infinite_loop_stops) == 1;
  o.engine.ff_power_on = store.get_setting(run_settings::ff_power_on_defaults) != QStringLiteral("OFF");
  o.engine.unofficial_instructions = on_off(store, assembler_settings::unofficial_instructions) == 1;
  o.log_in_out = on_off(store, run_settings::log_in_out) == 1;
  o.next_basic_rate = store.get_setting_num(run_settings::next_basic_statement_rate);
  o.basic_tracking = on_off(store, run_settings::basic_tracking);
  o.refresh_memory_editor = on_off(store, run_settings::refresh_memory_editor);
  o.show_ascii = on_off(store, run_settings::show_ascii);
  o.prompt_before_in = on_off(store, run_settings::prompt_before_in);
  o.basic_tracking_mode = store.get_setting_num(run_settings::basic_tracking_mode);
  o.engine.relative_branch_hex = on_off(store, run_settings::relative_branch_hex) == 1;
  const double mhz = text_number(store, run_settings::clock_frequency);
  // The range is tested on the double, before it is narrowed to float.
  o.engine.clock_mhz = mhz >= 0.01 && mhz <= 120 ? static_cast<float>(mhz) : 4.0f;
  // Checked before the cast to 16 bits, which would turn 65537 into address 1; the check gives 0
  // instead.
  o.engine.start_address = static_cast<uint16_t>(
      checked_setting(round_half_even(text_number(store, run_settings::starting_address)), 0, 0xFFFF, 0));
  o.sim_rate = round_half_even(text_number(store, run_settings::simulation_rate));
  // As stored: only the Miscellaneous Options check their range.
  o.rate_delay_slow = store.get_setting_num(run_settings::slow_delay);
  o.rate_delay_normal = store.get_setting_num(run_settings::normal_delay);
  o.rate_delay_fast = store.get_setting_num(run_settings::fast_delay);
  return o;
}

int32_t ultimate_timer_interval(SettingsStore& store) {
  // Rounding comes before the check: 0.4 becomes 0, which is out of range, and gives 500.
  return checked_setting(round_half_even(text_number(store, run_settings::ultimate_timer)), 1, 2000, 500);
}

}  // namespace corvanta
