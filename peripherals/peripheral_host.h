// What the machine views and the peripheral devices need of the main window: the machine, the
// run's state, the options they follow, the IN prompt's request for Step By Step and the ZX
// Spectrum interface's interrupt, switch and option.
#pragma once

#include <QWidget>
#include <cstdint>

#include "engine/machine_state.h"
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

  // For the ZX Spectrum ROM Interface: the main window's INT command, the switch to Step By
  // Step with the register panel redrawn, and "HALT Stops Simulation" (setting, engine option
  // and check mark), which the window turns off so that the ROM's HALT waiting for a frame does
  // not end the run, and back on when it closes.
  virtual bool step_by_step_rate() const = 0;
  virtual void raise_int() = 0;
  virtual void switch_to_step_by_step() = 0;
  virtual bool halt_stops() const = 0;
  virtual void set_halt_stops(bool on) = 0;
};

}  // namespace corvanta
