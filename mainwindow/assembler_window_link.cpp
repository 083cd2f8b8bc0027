#include "assembler_window_link.h"

#include <QFileInfo>

#include "form1.h"
#include "form17.h"
#include "info_popup.h"
#include "message_box.h"
#include "settings_store.h"

namespace corvanta {

AssemblerWindowLink::AssemblerWindowLink(Form1& main_window) : main_window_(main_window) {
  SettingsStore& store = SettingsStore::instance();
  folders_.last_path = main_window.context().last_path;
  folders_.last_path_2 = store.get_setting("Last Path 2", "");
  context_ = std::make_unique<AsmWindowContext>(store, folders_);
  context_->simulator = this;
}

AssemblerWindowLink::~AssemblerWindowLink() { delete window_; }

void AssemblerWindowLink::open_assembler_window() {
  if (!window_) {
    window_ = new Form17(*context_);
    window_->Form_Load();
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

bool AssemblerWindowLink::sim_running() const { return main_window_.context().run.sim_running; }
int32_t AssemblerWindowLink::sim_rate() const { return main_window_.context().run.sim_rate; }
void AssemblerWindowLink::menustart_Click() { main_window_.run().menustart_Click(); }
void AssemblerWindowLink::menustop_Click() { main_window_.run().menustop_Click(); }
void AssemblerWindowLink::menustep_Click() { main_window_.run().menustep_Click(); }
void AssemblerWindowLink::select_rate(int32_t rate) { main_window_.run().menuspeed_Click(rate); }

void AssemblerWindowLink::msg_stop_sim() {
  my_msgbox("Please stop the simulation first.", 64, "");
}

void AssemblerWindowLink::run_started(uint16_t pc) {
  if (window_) window_->run_started(pc);
}

void AssemblerWindowLink::assembler_marks(uint16_t executed, uint16_t next) {
  if (!window_ || context_->assembler.code_tracking_map.asm_tracking_active != 1) return;
  window_->marks_set(executed);
  window_->marks_set_next(next);
}

bool AssemblerWindowLink::editor_breakpoint_hit(uint16_t pc) {
  return window_ && window_->breakpoint_hit(pc);
}

void AssemblerWindowLink::run_stopped() {
  if (window_) window_->prepare_assembler_edit_menu();
}

bool AssemblerWindowLink::main_window_closing() const {
  return main_window_.main_window_closing == 1;
}

void AssemblerWindowLink::load_assembled_program(const QString& obj_path) {
  main_window_.disable_main_menus();
  SimulatorContext& simulator = main_window_.context();
  main_window_.run().clean();
  clear_memory(simulator.machine.memory, loader_state);
  program_file_.clear();
  const ProgramLoad load =
      load_program_file(obj_path.toStdString(), simulator.machine.memory, loader_state, hex_);
  main_window_.run().refresh_main_window();
  main_window_.enable_main_menus();
  if (load.failure != LoadFailure::none) {
    my_msgbox(QString::fromStdString(load.message), 16, "");
    return;
  }
  program_file_ = obj_path;
  // The program's folder becomes the simulator's.
  simulator.last_path = QFileInfo(obj_path).absolutePath() + "/";
  folders_.last_path = simulator.last_path;
  SettingsStore::instance().save_setting("Last Path", simulator.last_path);
  show_info(&main_window_, QString::fromStdString(load.message));
}

}  // namespace corvanta
