// What the machine views and the peripheral devices need of the main window: the machine, the
// run's state, the options they follow, and the IN prompt's request for Step By Step.
#pragma once

#include <QWidget>
#include <cstdint>

#include "machine_state.h"
#include "server_api.h"

namespace corvanta {

class PeripheralHost {
 public:
  virtual ~PeripheralHost() = default;
  virtual Machine& machine() = 0;
  virtual bool sim_running() const = 0;
  virtual bool ultimate_rate() const = 0;
  // "Refresh Memory Editor New" and "Show ASCII Characters" as last read.
  virtual bool refresh_memory_editor() const = 0;
  virtual bool show_ascii() const = 0;
  // The IN prompt's "Switch To Step By Step Rate": the run switches after the instruction.
  virtual void set_step_rate_request(bool on) = 0;
  // The automation class presses "&NMI", "&INT" or "RESET": nothing while the button is
  // disabled; during an instruction the press is filed and acted on after it.
  virtual void press(RunButton button, bool during_instruction) = 0;
};

}  // namespace corvanta
