/*
 * Forwards the editing windows' questions and commands to the main window, its run controller and
 * its loader. It caches none of the answers: each query reads the main window's current state, so
 * a rate or clock changed elsewhere shows at the next call. A load is the one command that also
 * writes to the shared program folders.
 */
#include "main_window_simulator.h"

#include "main_window.h"

namespace corvanta {

bool MainWindowSimulator::sim_running() const { return main_window_.context().run.sim_running; }
int32_t MainWindowSimulator::sim_rate() const { return main_window_.context().run.sim_rate; }
void MainWindowSimulator::menustart_Click() { main_window_.run().start_run(); }
void MainWindowSimulator::menustop_Click() { main_window_.run().stop_run(); }
void MainWindowSimulator::menustep_Click() { main_window_.run().step_instruction(); }
void MainWindowSimulator::select_rate(int32_t rate) { main_window_.run().select_rate(rate); }
void MainWindowSimulator::msg_stop_sim() { main_window_.msg_stop_sim(); }

void MainWindowSimulator::load_assembled_program(const QString& obj_path) {
  main_window_.load_built_program(obj_path);
  // Copied after the load, since the main window's last_path is read as the load left it.
  folders_.last_path = main_window_.context().last_path;
}

bool MainWindowSimulator::program_loading() const { return main_window_.program_loading != 0; }
QString MainWindowSimulator::program_file() const { return main_window_.program_file; }

bool MainWindowSimulator::main_window_closing() const { return main_window_.main_window_closing == 1; }

int32_t MainWindowSimulator::program_size() const { return main_window_.loader().program_size; }

float MainWindowSimulator::clock_mhz() const { return main_window_.context().machine.settings.clock_mhz; }

}  // namespace corvanta
