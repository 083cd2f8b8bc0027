// The run side of the BASIC Compiler window: breakpoints set in the marks column and the
// Breakpoints menu, the list of their addresses the run stops at, the program-position mark
// that follows the run, and the run commands of the Edit menu, which forward to the main
// window. Marks and breakpoints act only while the loaded program was built from the open
// source. At the fast rates the mark moves on a frame timer (the last statement reached wins);
// every stop marks its own statement at once.
#include <QAction>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTimer>

#include "asmwindows/editor_main_window_link.h"
#include "asmwindows/menu_items.h"
#include "basic_compiler_window.h"
#include "basic_run_link.h"
#include "basic_run_rules.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/select_option_window.h"
#include "foundation/windows/show_modal.h"
#include "quick_basic_editor.h"
#include "run/settings_catalogue.h"
#include "settings_catalogue.h"

namespace corvanta {

namespace {

constexpr int kMarkFrameMs = 40;
constexpr int32_t kRateFast = 4, kRateExtremelyFast = 5, kRateUltimate = 6;

}  // namespace

void BasicCompilerWindow::build_simulation_items() {
  // The command is held as a member pointer and busy() is tested when the item is triggered, not
  // when the menu is built, so a command chosen in the middle of another one is dropped without a
  // message.
  const auto run_item = [this](QMenu* menu, const QString& caption, const QKeySequence& keys, auto command) {
    return item(menu, caption, keys, [this, command] {
      if (!busy()) (this->*command)();
    });
  };
  menustep = run_item(menu2, "Simulation - Step", Qt::Key_F2, &BasicCompilerWindow::menustep_Click);
  run_to_next_basic_statement_item =
      run_item(menu2, "Run To Next BASIC Statement", Qt::Key_F4, &BasicCompilerWindow::run_to_next_basic_statement);
  // The separator is kept as a member because prepare_compiler_edit_menu hides it together with
  // the two run items while nothing runs.
  menubreak4 = menu2->addSeparator();
}

// Must run before the first run event: run_started, run_stopped, tracking_changed and markline use
// mark_timer_ without testing it for null.
void BasicCompilerWindow::connect_run_side() {
  mark_timer_ = new QTimer(this);
  // Single shot, so the timer rests when no statement is reached; markline starts it again for the
  // next waiting address. At 40 ms that gives at most about 25 marks a second.
  mark_timer_->setSingleShot(true);
  mark_timer_->setInterval(kMarkFrameMs);
  connect(mark_timer_, &QTimer::timeout, this, &BasicCompilerWindow::flush_pending_mark);
  connect(QuillmoorSci1, &EditorControl::margin_clicked, this, &BasicCompilerWindow::marks_column_click);
}

void BasicCompilerWindow::build_breakpoints_menu() {
  menubreakpoints = menu2->addMenu("Breakpoints");
  EditorControl* source = QuillmoorSci1;
  // Wraps a change to the breakpoints so that the address list is rebuilt right after it; without
  // that a running program would go on stopping at the old addresses.
  const auto changed = [this](auto change) {
    return [this, change] {
      if (busy()) return;
      change();
      basic_compiler_breakpoints();
    };
  };
  menubreaktoggle = item(menubreakpoints, "Toggle Breakpoint", Qt::CTRL | Qt::Key_K,
                         changed([source] { source->toggle_breakpoint(source->current_line()); }));
  menubreakpoints->addSeparator();
  menubreakclear =
      item(menubreakpoints, "Clear All Breakpoints", {}, changed([source] { source->clear_breakpoints(); }));
  menubreakpoints->addSeparator();
  // This item and the next bypass the changed wrapper, so they neither test busy() nor rebuild the
  // address list.
  menubreakprev =
      item(menubreakpoints, "Previous Breakpoint", Qt::CTRL | Qt::Key_F5, [source] { source->previous_breakpoint(); });
  menubreaknext =
      item(menubreakpoints, "Next Breakpoint", Qt::CTRL | Qt::Key_F6, [source] { source->next_breakpoint(); });
  menubreakpoints->addSeparator();
  // Builds a handler that runs command only when the simulator's state equals needs_run, and
  // otherwise shows refusal. The state is read at each click, so the items need no enabling or
  // disabling as runs start and stop.
  const auto run_command = [this](bool needs_run, const char* refusal,
                                  std::function<void(EditorMainWindowLink&)> command) {
    return [this, needs_run, refusal, command] {
      EditorMainWindowLink* simulator = context_.simulator;
      if (busy() || !simulator) return;
      if (simulator->sim_running() != needs_run) showmessage(this, refusal, context_.dialogs);
      else command(*simulator);
    };
  };
  menubreakstart =
      item(menubreakpoints, "Start Simulation", Qt::CTRL | Qt::Key_F1,
           run_command(false, "Simulation already running...", [](EditorMainWindowLink& s) { s.menustart_Click(); }));
  menubreakstop =
      item(menubreakpoints, "Stop Simulation", Qt::CTRL | Qt::Key_F2,
           run_command(true, "Simulation already stopped...", [](EditorMainWindowLink& s) { s.menustop_Click(); }));
  // Capturing run_command by reference holds only because resume is called while this function
  // still runs; the handlers it returns carry their own copies of the rate and the command.
  const auto resume = [&run_command](int32_t rate) {
    return run_command(true, "Simulation is not running...", [rate](EditorMainWindowLink& s) { s.select_rate(rate); });
  };
  menubreakfast = item(menubreakpoints, "Resume With Fast", {}, resume(kRateFast));
  menubreakefast =
      item(menubreakpoints, "Resume With Extremely Fast", Qt::CTRL | Qt::Key_F3, resume(kRateExtremelyFast));
  menubreakultimate = item(menubreakpoints, "Resume With Ultimate", Qt::CTRL | Qt::Key_F4, resume(kRateUltimate));
}

void BasicCompilerWindow::build_tracking_items() {
  // A click has already flipped the tick when the handler runs, so the handler flips it back. The
  // tick then changes only when prepare_compiler_edit_menu reads the switch from the run link.
  menutracking = check_item(menu4, QString::fromUtf8(run_settings::basic_tracking.name), [this] {
    // The main window keeps the switch; its change comes back through tracking_changed.
    menutracking->setChecked(!menutracking->isChecked());
    if (context_.run) context_.run->menutracking_Click();
  });
  menutrackingmode =
      item(menu4, QString::fromUtf8(run_settings::basic_tracking_mode.name), {}, [this] { menutrackingmode_Click(); });
  menutracking->setEnabled(context_.run != nullptr);
  menutrackingmode->setEnabled(context_.run != nullptr);
}

void BasicCompilerWindow::build_breakpoints_switch() {
  menubreakenable = check_item(menu4, "Enable Breakpoints", [this] {
    // Swaps 0 and 1, and relies on the value being one of them. The new value is stored before it
    // is applied.
    breakpoints_enabled = 1 - breakpoints_enabled;
    context_.store.save_setting_num(basic_window_settings::enable_breakpoints, breakpoints_enabled);
    apply_breakpoints_switch();
  });
}

// Needs the menus built first, because both calls below set ticks, visibility and enabling on
// their items.
void BasicCompilerWindow::read_run_settings() {
  breakpoints_enabled = context_.store.get_setting_num(basic_window_settings::enable_breakpoints);
  basic_tracking_mode = context_.store.get_setting_num(run_settings::basic_tracking_mode);
  apply_breakpoints_switch();
  prepare_compiler_edit_menu();
}

void BasicCompilerWindow::apply_breakpoints_switch() {
  // Any value other than 0 and 1 leaves the tick and the submenu as they were.
  if (breakpoints_enabled == 0 || breakpoints_enabled == 1) {
    menubreakenable->setChecked(breakpoints_enabled == 1);
    menubreakpoints->menuAction()->setEnabled(breakpoints_enabled == 1);
  }
  // Switching off removes the breakpoints themselves, so switching on again starts with none. The
  // editor is cleared first because the rebuild reads its list.
  if (breakpoints_enabled == 0) {
    QuillmoorSci1->clear_breakpoints();
    basic_compiler_breakpoints();
  }
  show_marks_column();
}

void BasicCompilerWindow::marks_column_click(int button, int line) {
  if (button != 2 || busy()) return;
  QuillmoorSci1->select_line(line);
  // With breakpoints switched off the click still selects the line, but sets nothing.
  if (breakpoints_enabled != 1) return;
  QuillmoorSci1->toggle_breakpoint(line);
  basic_compiler_breakpoints();
}

void BasicCompilerWindow::refresh_map_ready() {
  // The answer is cached in map_ready_, so markline and needs_every_step need no path comparison
  // of their own. After a load or a change of source_path_ this must run again before they can
  // rely on it.
  BasicRunLink* run = context_.run;
  map_ready_ = run && basic_map_ready_for(run->basic_map_ready(), run->basic_map(), source_path_);
}

// Replaces the whole stop list from the editor's breakpoints. The list is filled only while the
// simulator runs and the map fits the source; otherwise it becomes empty, though the marks stay in
// the editor.
void BasicCompilerWindow::basic_compiler_breakpoints() {
  refresh_map_ready();
  if (!context_.run) return;
  const bool running = context_.simulator && context_.simulator->sim_running();
  context_.run->bas_breakpoints().assign(
      running ? basic_breakpoint_addresses(QuillmoorSci1->breakpoint_list(), context_.run->basic_map(), map_ready_)
              : std::vector<int32_t>{});
}

std::vector<int32_t> BasicCompilerWindow::bas_breakpoint_list() const {
  return context_.run ? context_.run->bas_breakpoints().addresses() : std::vector<int32_t>{};
}

void BasicCompilerWindow::prepare_compiler_edit_menu() {
  const bool running = context_.simulator && context_.simulator->sim_running();
  for (QAction* entry : {menustep, run_to_next_basic_statement_item, menubreak4}) entry->setVisible(running);
  // Comes before the enabling below, which would otherwise use the readiness of an earlier load.
  refresh_map_ready();
  const bool tracking = context_.run && context_.run->basic_tracking() == 1;
  // All three conditions are needed: with a run going and a fitting map but tracking at 0, the
  // item is visible yet greyed.
  run_to_next_basic_statement_item->setEnabled(running && tracking && map_ready_);
  menutracking->setChecked(tracking);
}

void BasicCompilerWindow::menustep_Click() {
  if (context_.simulator) context_.simulator->menustep_Click();
}

void BasicCompilerWindow::run_to_next_basic_statement() {
  if (context_.run) context_.run->run_to_next_basic_statement();
}

// The picker context is shared, so every field the window uses is filled before the window is
// created. select_option_last is the last index, 1 for two modes, and a negative index afterwards
// means no choice, which leaves mode and store untouched. A new mode takes effect at the next
// mark.
void BasicCompilerWindow::menutrackingmode_Click() {
  OptionPickerContext& picker = option_pickers();
  picker.select_option_prompt = "Please select mode";
  picker.select_option_prompt2 = "for basic program tracking:";
  picker.select_option_items = {};
  picker.select_option_items[0] = "Mode 1 (focus only if needed)";
  picker.select_option_items[1] = "Mode 2 (always focus in the middle; slower)";
  picker.select_option_last = 1;
  picker.select_option_index = basic_tracking_mode;
  SelectOptionWindow window(picker);
  show_modal(window);
  if (picker.select_option_index < 0) return;
  basic_tracking_mode = picker.select_option_index;
  context_.store.save_setting_num(run_settings::basic_tracking_mode, basic_tracking_mode);
}

// Called once the simulator already reports running, or basic_compiler_breakpoints would leave the
// stop list empty. The menu comes first because it refreshes map_ready_, which the lines below
// test.
void BasicCompilerWindow::run_started() {
  if (!context_.run) return;
  prepare_compiler_edit_menu();
  // An address still waiting from the previous run is thrown away, not flushed, so it cannot mark
  // a line in the new one.
  pending_mark_pc_ = -1;
  mark_timer_->stop();
  if (context_.run->basic_tracking() == 1 && map_ready_) unmarklines();
  // Zero tells markline_decision that nothing has been marked yet.
  marked_pc_ = 0;
  bas_breakpoint_marked = false;
  QuillmoorSci1->clear_break_mark();
  basic_compiler_breakpoints();
  quick_basic_run_started();
}

void BasicCompilerWindow::run_stopped() {
  prepare_compiler_edit_menu();
  // The last statement reached is marked now instead of up to 40 ms later.
  flush_pending_mark();
  // With the simulator stopped this empties the stop list; the next run_started fills it again
  // from the editor.
  basic_compiler_breakpoints();
}

void BasicCompilerWindow::tracking_changed() {
  if (!context_.run) return;
  prepare_compiler_edit_menu();
  const bool running = context_.simulator && context_.simulator->sim_running();
  if (context_.run->basic_tracking() == 0 || !running || !map_ready_) {
    // The waiting address goes along with the timer, or a later flush would bring back the mark
    // being cleared here.
    pending_mark_pc_ = -1;
    mark_timer_->stop();
    unmarklines();
    QuillmoorSci1->clear_break_mark();
    bas_breakpoint_marked = false;
  } else if (context_.run->basic_tracked_pc() > 0) {
    // Tracking switched on during a run marks the last known address at once, without waiting for
    // the next statement.
    markline(static_cast<uint16_t>(context_.run->basic_tracked_pc()));
  }
}

void BasicCompilerWindow::markline(uint16_t pc) {
  if (!map_ready_) return;
  if (context_.simulator && mark_waits_for_frame(context_.simulator->sim_rate())) {
    pending_mark_pc_ = pc;
    // The timer is not restarted while active, since a steady stream of statements would then put
    // the mark off for ever. With statements at 0, 10 and 30 ms the timer fires at 40 ms and marks
    // the third, as each call overwrites the pending address.
    if (!mark_timer_->isActive()) mark_timer_->start();
    return;
  }
  // After a change to a slower rate an older address may still be waiting; left there, it would
  // move the mark back when the timer fired.
  pending_mark_pc_ = -1;
  mark_timer_->stop();
  apply_mark(pc);
}

void BasicCompilerWindow::flush_pending_mark() {
  // Nothing below lets events run; should a flush ever be reached from inside one, its mark waits
  // for the next frame instead.
  if (flushing_mark_) {
    mark_timer_->start();
    return;
  }
  // Restores the flag on every way out, including the early return below.
  const QScopedValueRollback<bool> flushing(flushing_mark_, true);
  mark_timer_->stop();
  if (pending_mark_pc_ < 0) return;
  const auto pc = static_cast<uint16_t>(pending_mark_pc_);
  // Cleared before the mark is applied, so the same address is not marked twice.
  pending_mark_pc_ = -1;
  apply_mark(pc);
}

// Uses context_.run without a test: addresses get here only through markline, which lets them pass
// only with map_ready_ set, and that needs a run link.
void BasicCompilerWindow::apply_mark(uint16_t pc) {
  const LineMark mark = markline_decision(context_.run->basic_map(), pc, marked_pc_, basic_tracking_mode);
  if (mark.unmark_first) unmarklines();
  // Recorded even when nothing gets marked, so the next decision compares with the address last
  // reached.
  marked_pc_ = pc;
  // Lines of included files are marked in the Quick Basic Editor.
  if (mark.file > 0) show_included_mark(mark);
  // File -1 ends here too, and the mark already shown stays where it is.
  if (mark.file != 0) return;
  QuillmoorSci1->mark_pc_line(mark.line);
  scroll_to_line(mark.line, mark.scroll);
}

void BasicCompilerWindow::scroll_to_line(int32_t line, MarkScroll scroll) {
  if (scroll == MarkScroll::show) QuillmoorSci1->show_line(line);
  else if (scroll == MarkScroll::center) QuillmoorSci1->center_line(line);
}

// Clears the position mark in this window and those of the included files, as the last mark may be
// in either.
void BasicCompilerWindow::unmarklines() {
  QuillmoorSci1->clear_pc_mark();
  clear_quick_marks();
}

// Returns true when the run must stop at pc. The break marks of the previous stop are cleared
// first, whether or not this address stops the run.
bool BasicCompilerWindow::breakpoint_hit(uint16_t pc) {
  if (bas_breakpoint_marked) {
    bas_breakpoint_marked = false;
    QuillmoorSci1->clear_break_mark();
  }
  if (quick_basic_) quick_basic_->clear_break_mark();
  // The main file's breakpoints first, then those of the included files.
  if (!context_.run || !context_.run->bas_breakpoints().hit(pc)) return quick_breakpoint_hit(pc);
  // At the fast rates the position mark may lag behind, so it is brought up to date before the
  // break mark is set.
  flush_pending_mark();
  const int32_t line = context_.run->basic_map().line_at(pc);
  QuillmoorSci1->mark_break_line(line);
  scroll_to_line(line, mark_scroll(basic_tracking_mode));
  bas_breakpoint_marked = true;
  return true;
}

// True when the run must report each step: for tracking with a fitting map, for the needs of the
// included files' side, or because the stop list has entries. It reads the cached map_ready_, so
// the map must have been refreshed before.
bool BasicCompilerWindow::needs_every_step() const {
  const bool tracking = context_.run && context_.run->basic_tracking() == 1 && map_ready_;
  return tracking || needs_more_than_basic_lines() || (context_.run && !context_.run->bas_breakpoints().empty());
}

}  // namespace corvanta
