// What the debugging windows ask of the simulator's main window: the breakpoint list, the
// machine's PC and memory, the run state and commands, and the loaded program. The main
// window's DebugWindowsLink implements it; tests give a stand-in.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

#include "run/machine_code_breakpoints.h"

namespace corvanta {

class DebugMainWindowLink {
 public:
  virtual ~DebugMainWindowLink() = default;
  virtual MachineCodeBreakpointList& machine_code_breakpoints() = 0;
  virtual int32_t reg_pc() const = 0;
  virtual bool sim_running() const = 0;
  virtual int32_t sim_rate() const = 0;  // 1 = Step By Step .. 6 = Ultimate
  // Start, Step, Stop and the rates, as the main window's menus run them.
  virtual void menustart_Click() = 0;
  virtual void menustep_Click() = 0;
  virtual void menustop_Click() = 0;
  virtual void select_rate(int32_t rate) = 0;
  virtual void ekran() = 0;
  // Full path of the loaded program; "" when none.
  virtual QString program_file() const = 0;
  // Memory from address 0, and the end of the loaded program (its last address + 1).
  virtual std::span<const uint8_t> memory() const = 0;
  virtual int32_t program_end() const = 0;
  // "Enable Unofficial Instructions" and "Display Relative Branch Hex Argument".
  virtual bool unofficial_instructions() const = 0;
  virtual bool relative_branch_hex() const = 0;
};

}  // namespace corvanta
