// The main window's side of the machine views and peripheral devices: it owns them, opens them
// from the Tools menu and answers what they ask of the simulator (machine, run state, options,
// the IN prompt's switch to Step By Step).
#pragma once

#include <array>
#include <utility>

#include "peripherals/peripheral_host.h"
#include "peripherals/peripheral_windows.h"

namespace corvanta {

class MainWindow;

// Tools menu items and the windows they open.
inline constexpr std::array<std::pair<const char*, int16_t>, 10> peripheral_menu_windows = {{{"menueditor", 2},
                                                                                             {"menueditor2", 3},
                                                                                             {"menueditor3", 4},
                                                                                             {"menuperipheral", 5},
                                                                                             {"menuio", 20},
                                                                                             {"menuvideo", 7},
                                                                                             {"menuexternal", 21},
                                                                                             {"menuioterm", 22},
                                                                                             {"menuioterm2", 25},
                                                                                             {"menuzxspectrum", 23}}};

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
