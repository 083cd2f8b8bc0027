/*
 * Keeps one assembler window, made on demand, in step with a run of the simulator. Opening it or
 * showing a file line creates the window; the run's calls reach it only while it exists, and
 * otherwise do nothing or answer "no breakpoint" or "idle". Setting marks also needs
 * asm_tracking_active to be 1.
 */
#include "assembler_window_link.h"

#include "asmwindows/assembler_window.h"
#include "assembler/settings_catalogue.h"
#include "foundation/settings_store.h"
#include "foundation/windows/show_raised.h"
#include "foundation/windows/startup.h"
#include "main_window.h"

namespace corvanta {

// Base classes are built before members, so program_folders_ is not yet constructed when the base
// receives it; the folders are filled in here, in the body.
AssemblerWindowLink::AssemblerWindowLink(MainWindow& main_window) : MainWindowSimulator(main_window, program_folders_) {
  SettingsStore& store = SettingsStore::instance();
  folders_.last_path = main_window.context().last_path;
  // Built before the main window reads its settings: a first start must store the data
  // folder here, not an empty path.
  folders_.last_path_2 = store.get_setting(assembler_settings::last_path_2, app_state().data_folder);
  context_ = std::make_unique<AsmWindowContext>(store, folders_);
  context_->simulator = this;
}

// The body runs before context_ is destroyed, so the window goes before the context it was built
// on. The QPointer reads null if the window was destroyed elsewhere, and deleting null does
// nothing.
AssemblerWindowLink::~AssemblerWindowLink() { delete window_; }

AssemblerWindow& AssemblerWindowLink::created_window() {
  if (!window_) {
    window_ = new AssemblerWindow(*context_);
    window_->Form_Load();
  }
  return *window_;
}

void AssemblerWindowLink::open_assembler_window() { show_raised(&created_window()); }

void AssemblerWindowLink::show_included_file_line(const QString& path, int32_t line) {
  created_window().prikazifajl(path, line, 0);
}

void AssemblerWindowLink::run_started(uint16_t pc) {
  if (window_) window_->run_started(pc);
}

void AssemblerWindowLink::assembler_marks(uint16_t executed, uint16_t next) {
  if (!window_ || context_->assembler.code_tracking_map.asm_tracking_active != 1) return;
  window_->marks_set(executed);
  window_->marks_set_next(next);
}

// Null under the same conditions in which assembler_marks does nothing.
const uint8_t* AssemblerWindowLink::assembler_mark_slots() const {
  if (!window_ || context_->assembler.code_tracking_map.asm_tracking_active != 1) return nullptr;
  return window_->mark_slots().data();
}

void AssemblerWindowLink::assembler_batch_marks(const TrackedRun& run, uint16_t next) {
  if (window_ && context_->assembler.code_tracking_map.asm_tracking_active == 1)
    window_->marks_set_for_batch(run, next);
}

// Without a window no address counts as a hit, and the list below stays as the caller passed it.
bool AssemblerWindowLink::editor_breakpoint_hit(uint16_t pc) { return window_ && window_->breakpoint_hit(pc); }
void AssemblerWindowLink::editor_breakpoint_addresses(std::vector<uint16_t>& addresses) const {
  if (window_) window_->stop_addresses(addresses);
}

void AssemblerWindowLink::run_stopped() {
  if (window_) window_->prepare_assembler_edit_menu();
}

void AssemblerWindowLink::loop_ended() {
  if (window_) window_->flush_pending_marks();
}

bool AssemblerWindowLink::idle_between_instructions() const { return !window_ || !window_->needs_every_step(); }
bool AssemblerWindowLink::idle_apart_from_tracking_marks() const {
  return !window_ || !window_->needs_more_than_marks();
}

void AssemblerWindowLink::open_window(ToolWindow window) {
  if (window == ToolWindow::assembler) open_assembler_window();
}

}  // namespace corvanta
