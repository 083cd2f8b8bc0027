// The state of a simulation run that the main window, the run controller and the
// after-instruction services share: the rate, the request flags the commands file while the
// loop runs, and the enabled or visible state of every run control.
#pragma once

#include <cstdint>

namespace corvanta {

enum SimRate : int32_t {
  rate_step_by_step = 1,
  rate_slow = 2,
  rate_normal = 3,
  rate_fast = 4,
  rate_extremely_fast = 5,
  rate_ultimate = 6,
};

// The most Step requests outstanding, the one that runs included: further ones are dropped.
inline constexpr int32_t max_queued_steps = 4;

// What the user can reach: menu items, menu-bar items and the interrupt buttons.
struct RunControls {
  bool start = true;                                 // menustart
  bool stop = false;                                 // menustop
  bool step = false;                                 // menustep
  bool run_to_next_basic_statement = false;          // menustep4
  bool step_on_bar_visible = false;                  // menustep2, menu-bar "STEP"
  bool next_basic_statement_on_bar_visible = false;  // menustep3, menu-bar "Next Basic St."
  bool nmi = false;                                  // Command1
  bool intr = false;                                 // Command2
  bool reset = false;                                // Command3
  bool operator==(const RunControls&) const = default;
};

struct RunState {
  int32_t sim_rate = rate_step_by_step;
  bool sim_running = false;
  // stop_request lives in the machine, where HALT and a jump to itself set it.
  bool reset_held = false;
  bool reset_request = false;
  bool nmi_pending = false;
  bool int_pending = false;
  bool step_rate_request = false;  // the IN dialog asked for Step By Step
  int32_t temporary_rate = 0;      // set by Run To Next BASIC Statement
  bool run_to_basic_active = false;
  int32_t basic_tracking = 1;  // option "Basic Program Tracking"
  bool basic_map_ready = false;
  int32_t basic_tracked_pc = 0;
  bool ultimate_refresh_due = false;
  int32_t loop_active = 0;
  int32_t queued_steps = 0;
  RunControls controls;

  bool basic_step_available() const { return basic_tracking == 1 && basic_map_ready; }
};

}  // namespace corvanta
