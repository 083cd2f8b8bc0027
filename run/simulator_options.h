// The simulator options the run reads, loaded from the settings when the main window opens
// and again after each change from the Options menu.
// The switches, the clock and the starting address fall back to their defaults outside their
// values; the delays and the rate of Run To Next BASIC Statement are taken as stored, which the
// run gives a meaning (a delay of 0 or less waits not at all, a rate index beyond 0..3 runs at
// the nearer end).
#pragma once

#include <cstdint>

#include "engine/machine_state.h"

namespace corvanta {

class SettingsStore;

struct SimulatorOptions {
  int32_t rate_delay_slow = 140;  // 5 ms waits per pass at each rate, as stored
  int32_t rate_delay_normal = 24;
  int32_t rate_delay_fast = 5;
  int32_t logging_enabled = 0;
  int32_t refresh_breakpoints = 1;  // the Fast Debugger follows every step
  int32_t basic_tracking = 1;
  int32_t basic_tracking_mode = 1;  // how the BASIC window follows the run
  int32_t next_basic_rate = 2;      // 0 Normal, 1 Fast, 2 Extremely Fast, 3 Ultimate
  int32_t sim_rate = 1;
  bool log_in_out = false;            // the port log io.txt ("Log IN And OUT New")
  int32_t refresh_memory_editor = 1;  // the memory views follow the run
  int32_t show_ascii = 1;             // the memory editors' character column
  int32_t prompt_before_in = 1;       // an IN nothing answers asks the user
  EngineSettings engine;

  // Waits of the rate (0 at the two fastest rates and at Step By Step).
  int32_t delay_waits(int32_t rate) const;
};

SimulatorOptions load_simulator_options(SettingsStore& store);

// "Ultimate Timer" in milliseconds (1..2000), read whenever a run at Ultimate begins.
int32_t ultimate_timer_interval(SettingsStore& store);

// A number within [low, high], or the default.
int32_t checked_setting(int32_t value, int32_t low, int32_t high, int32_t default_value);

}  // namespace corvanta
