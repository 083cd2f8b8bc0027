// The main window's side of the machine views and peripheral devices: it owns them, opens them
// from the Tools menu and answers what they ask of the simulator (machine, run state, options,
// the IN prompt's switch to Step By Step).
#pragma once

#include "peripherals/peripheral_host.h"
#include "peripherals/peripheral_windows.h"

namespace corvanta {

class MainWindow;

class PeripheralWindowsLink : public PeripheralHost {
 public:
  explicit PeripheralWindowsLink(MainWindow& main_window);
  PeripheralWindows& windows() { return windows_; }

  Machine& machine() override;
  bool sim_running() const override;
  bool ultimate_rate() const override;
  bool refresh_memory_editor() const override;
  bool show_ascii() const override;
  void set_step_rate_request(bool on) override;
  void press(RunButton button, bool during_instruction) override;
  bool step_by_step_rate() const override;
  void raise_int() override;
  void switch_to_step_by_step() override;
  bool halt_stops() const override;
  void set_halt_stops(bool on) override;

 private:
  MainWindow& main_window_;
  PeripheralWindows windows_;
};

}  // namespace corvanta
