#include "peripheral_windows_link.h"

#include <QAction>

#include "foundation/settings_store.h"
#include "main_window.h"
#include "run/settings_catalogue.h"

namespace corvanta {

PeripheralWindowsLink::PeripheralWindowsLink(MainWindow& main_window) : main_window_(main_window), windows_(*this) {}

Machine& PeripheralWindowsLink::machine() { return main_window_.context().machine; }

bool PeripheralWindowsLink::sim_running() const { return main_window_.context().run.sim_running; }

bool PeripheralWindowsLink::ultimate_rate() const { return main_window_.context().run.sim_rate == rate_ultimate; }

bool PeripheralWindowsLink::refresh_memory_editor() const {
  return main_window_.context().options.refresh_memory_editor == 1;
}

bool PeripheralWindowsLink::show_ascii() const { return main_window_.context().options.show_ascii == 1; }

void PeripheralWindowsLink::set_step_rate_request(bool on) { main_window_.context().run.step_rate_request = on; }

// A press made while an instruction executes would act in the middle of it (a block
// instruction would then leave the routine with a wrong PC): it is filed at every rate, and the
// step or the loop acts on it once the instruction is done.
void PeripheralWindowsLink::press(RunButton button, bool during_instruction) {
  RunState& s = main_window_.context().run;
  RunController& run = main_window_.run();
  switch (button) {
    case RunButton::nmi:
      if (!s.controls.nmi) return;
      if (during_instruction) s.nmi_pending = true;
      else run.raise_nmi();
      break;
    case RunButton::intr:
      if (!s.controls.intr) return;
      if (during_instruction) s.int_pending = true;
      else run.raise_int();
      break;
    case RunButton::reset:
      if (!s.controls.reset) return;
      if (during_instruction) s.reset_request = s.reset_held = true;
      else run.clickreset();
      break;
  }
}

bool PeripheralWindowsLink::step_by_step_rate() const {
  return main_window_.context().run.sim_rate == rate_step_by_step;
}

void PeripheralWindowsLink::raise_int() { main_window_.run().raise_int(); }

void PeripheralWindowsLink::switch_to_step_by_step() {
  main_window_.ekran();
  main_window_.switch_to_step_by_step();
}

bool PeripheralWindowsLink::halt_stops() const { return main_window_.context().machine.settings.halt_stops; }

void PeripheralWindowsLink::set_halt_stops(bool on) {
  SettingsStore::instance().save_setting_num(run_settings::halt_stops, on ? 1 : 0);
  main_window_.context().machine.settings.halt_stops = on;
  main_window_.menus().options.halt_stops_simulation->setChecked(on);
}

}  // namespace corvanta
