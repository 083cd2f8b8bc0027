/*
 * Keeps one BASIC window in step with the simulator's run and passes compiled assembly on to the
 * assembler window. The window works through context_, whose callbacks lead back here, to the
 * assembler link or to the main window. The line map, breakpoints and tracking state stay in the
 * main window's context and are merely forwarded. Calls from a run do nothing while no window
 * exists.
 */
#include "basic_window_link.h"

#include "asmwindows/assembler_window.h"
#include "assembler_window_link.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"
#include "foundation/windows/show_raised.h"
#include "main_window.h"
#include "services/settings_catalogue.h"

namespace corvanta {

// The assembler link must exist before this one and outlive it: its folders are shared, and the
// callbacks set here use it later.
BasicWindowLink::BasicWindowLink(MainWindow& main_window, AssemblerWindowLink& assembler_link)
    : MainWindowSimulator(main_window, assembler_link.folders()),
      assembler_link_(assembler_link),
      context_(std::make_unique<BasicWindowContext>(SettingsStore::instance(), folders_)) {
  context_->simulator = this;
  context_->run = this;
  context_->hand_over_compiled_asm = [this](const QString& asm_path, bool select) {
    hand_over_compiled_asm(asm_path, select);
  };
  context_->open_assembler_editor = [this](const QString& asm_path) { open_assembler_editor(asm_path); };
  context_->show_included_asm_error = [this](const QString& path, int32_t line) {
    assembler_link_.show_included_file_line(path, line);
  };
  // Looks up the debug link when a report is shown, not while this link is being built.
  context_->show_report = [&main_window](const QString& caption, const QString& text) {
    main_window.debug_link().show_report(caption, text);
  };
}

// Deletes the window while the context it was built on still exists.
BasicWindowLink::~BasicWindowLink() { delete window_; }

void BasicWindowLink::open_basic_window() {
  if (!window_) {
    window_ = new BasicCompilerWindow(*context_);
    window_->Form_Load();
  }
  show_raised(window_);
}

const BasicLineMap& BasicWindowLink::basic_map() const { return main_window_.context().basic_map; }
BasicBreakpointList& BasicWindowLink::bas_breakpoints() { return main_window_.context().bas_breakpoints; }
bool BasicWindowLink::basic_map_ready() const { return main_window_.context().run.basic_map_ready; }
int32_t BasicWindowLink::basic_tracking() const { return main_window_.context().run.basic_tracking; }
int32_t BasicWindowLink::basic_tracked_pc() const { return main_window_.context().run.basic_tracked_pc; }
void BasicWindowLink::menutracking_Click() { main_window_.menutracking_Click(); }
void BasicWindowLink::run_to_next_basic_statement() { main_window_.run_to_next_basic_statement(); }

void BasicWindowLink::run_started(uint16_t) {
  if (window_) window_->run_started();
}

void BasicWindowLink::run_stopped() {
  if (window_) window_->run_stopped();
}

void BasicWindowLink::loop_ended() {
  if (window_) window_->loop_ended();
}

void BasicWindowLink::markline(uint16_t pc) {
  if (window_) window_->markline(pc);
}

bool BasicWindowLink::editor_breakpoint_hit(uint16_t pc) { return window_ && window_->breakpoint_hit(pc); }

void BasicWindowLink::basic_tracking_changed() {
  if (window_) window_->tracking_changed();
}

// A missing window needs no steps, so it counts as idle.
bool BasicWindowLink::idle_between_instructions() const { return !window_ || !window_->needs_every_step(); }
bool BasicWindowLink::idle_apart_from_tracking_marks() const {
  return !window_ || !window_->needs_more_than_basic_lines();
}

void BasicWindowLink::open_window(ToolWindow window) {
  if (window == ToolWindow::basic_compiler) open_basic_window();
}

// With select, asm_path becomes the auto-start file and an open assembler window loads it. Without
// select, an open window reloads only if that file is already its stored one: with "A.asm" stored,
// "a.asm" reloads and "b.asm" changes nothing. With no window open, at most the setting is
// written.
void BasicWindowLink::hand_over_compiled_asm(const QString& asm_path, bool select) {
  AssemblerWindow* assembler = assembler_link_.assembler_window();
  // An assembler window with unsaved edits keeps its text and the file it belongs to.
  if (assembler && assembler->QuillmoorSci1->modified()) return;
  SettingsStore& store = context_->store;
  const bool shown =
      store.get_setting(services_settings::auto_start_asm_file).compare(asm_path, Qt::CaseInsensitive) == 0;
  // Stored before the load below, which is given no path.
  if (select) store.save_setting(services_settings::auto_start_asm_file, asm_path);
  if (assembler && (select || shown)) assembler->autostartload();
}

// An open window is raised first and then handed the file, which it declines while it has unsaved
// edits. For a closed one the path is stored before opening, so that Form_Load already finds it;
// calling hand_over_compiled_asm after opening would load the file whatever the window's switch
// says. An empty path just shows the window.
void BasicWindowLink::open_assembler_editor(const QString& asm_path) {
  if (assembler_link_.assembler_window()) {
    assembler_link_.open_assembler_window();
    if (!asm_path.isEmpty()) hand_over_compiled_asm(asm_path, true);
    return;
  }
  // A window opened afresh loads its auto-start file by its own switch.
  if (!asm_path.isEmpty()) context_->store.save_setting(services_settings::auto_start_asm_file, asm_path);
  assembler_link_.open_assembler_window();
}

}  // namespace corvanta
