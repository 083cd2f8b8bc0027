#include "peripheral_windows_link.h"

#include "form1.h"

namespace corvanta {

PeripheralWindowsLink::PeripheralWindowsLink(Form1& main_window) : main_window_(main_window), windows_(*this) {}

Machine& PeripheralWindowsLink::machine() { return main_window_.context().machine; }

bool PeripheralWindowsLink::sim_running() const { return main_window_.context().run.sim_running; }

bool PeripheralWindowsLink::ultimate_rate() const { return main_window_.context().run.sim_rate == rate_ultimate; }

bool PeripheralWindowsLink::refresh_memory_editor() const {
  return main_window_.context().options.refresh_memory_editor == 1;
}

bool PeripheralWindowsLink::show_ascii() const { return main_window_.context().options.show_ascii == 1; }

void PeripheralWindowsLink::set_step_rate_request(bool on) { main_window_.context().run.step_rate_request = on; }

}  // namespace corvanta
