// The settings of a run: the simulator's options and the rates (see foundation/setting.h).
#pragma once

#include <array>

#include "foundation/setting.h"

namespace corvanta::run_settings {

// Read through on_off, so a stored value other than 0 and 1 gives the default 1.
// RunState::basic_step_available also needs the value 1.
inline constexpr Setting basic_tracking = on_off_setting("Basic Program Tracking", 1);
inline constexpr Setting basic_tracking_mode = number_as_stored("Basic Program Tracking Mode", 1);
// Text, read by its leading number; a frequency outside 0.01 to 120 is replaced by 4.
inline constexpr Setting clock_frequency = text_setting("Clock Frequency", "4");
inline constexpr Setting relative_branch_hex = on_off_setting("Display Relative Branch Hex Argument", 0);
// The loader compares with exactly "OFF": every other text, "off" in lower case included, keeps
// the power-on defaults.
inline constexpr Setting ff_power_on_defaults = text_setting("FF Power On Defaults", "ON");
inline constexpr Setting logging_enabled = on_off_setting("Enable Logging New", 0);
inline constexpr Setting halt_stops = on_off_setting("HALT Stops Simulation New", 1);
inline constexpr Setting infinite_loop_stops = on_off_setting("Infinite Loop Stop New", 0);
inline constexpr Setting log_in_out = on_off_setting("Log IN And OUT New", 0);
inline constexpr Setting prompt_before_in = on_off_setting("Prompt Before IN New", 1);
inline constexpr Setting refresh_breakpoints = on_off_setting("Refresh Breakpoints Manager New", 1);
inline constexpr Setting refresh_memory_editor = on_off_setting("Refresh Memory Editor New", 1);
// An index of its own, not a SimRate: the default 2 means Extremely Fast, which as a SimRate is 5,
// while SimRate 2 is Slow.
inline constexpr Setting next_basic_statement_rate = number_as_stored("Run To Next BASIC Statement Simulation Rate", 2);
inline constexpr Setting show_ascii = on_off_setting("Show ASCII Characters", 1);
// A count of 5 ms waits per pass, not milliseconds: 140 waits make about 700 ms.
inline constexpr Setting slow_delay = number_as_stored("Simulation Rate Slow Delay", 140);
// 24 waits of 5 ms, about 120 ms per pass.
inline constexpr Setting normal_delay = number_as_stored("Simulation Rate Normal Delay", 24);
// 5 waits of 5 ms, about 25 ms per pass.
inline constexpr Setting fast_delay = number_as_stored("Simulation Rate Fast Delay", 5);
// The number is rounded first and then checked against 0 to 65535; outside that the run starts at
// 0.
inline constexpr Setting starting_address = text_setting("Starting Address", "0");
// A SimRate kept as text: "4" is rate_fast. The loader does not check its range, so a stored 9
// reaches SimulatorOptions::sim_rate as 9.
inline constexpr Setting simulation_rate = text_setting("Simulation Rate", "4");
// Milliseconds, with a reader of its own, ultimate_timer_interval, rather than a field of
// SimulatorOptions. Outside 1 to 2000 it gives 500.
inline constexpr Setting ultimate_timer = text_setting("Ultimate Timer", "500");
// Megabytes of log.txt; the bound only keeps absurd values out.
inline constexpr Setting log_limit_mb = bounded_number("Simulation Log Limit MB", 1024, 1, 1024 * 1024);

// Every entry above, for the tests that read them all.
inline constexpr std::array catalogue{&basic_tracking,
                                      &basic_tracking_mode,
                                      &clock_frequency,
                                      &relative_branch_hex,
                                      &ff_power_on_defaults,
                                      &logging_enabled,
                                      &halt_stops,
                                      &infinite_loop_stops,
                                      &log_in_out,
                                      &prompt_before_in,
                                      &refresh_breakpoints,
                                      &refresh_memory_editor,
                                      &next_basic_statement_rate,
                                      &show_ascii,
                                      &slow_delay,
                                      &normal_delay,
                                      &fast_delay,
                                      &starting_address,
                                      &simulation_rate,
                                      &ultimate_timer,
                                      &log_limit_mb};

}  // namespace corvanta::run_settings
