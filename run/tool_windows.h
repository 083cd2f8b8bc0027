// What the run and the after-instruction services ask of the tool windows (editors, Fast
// Debugger, memory views, log viewer, Watch Variables, external modules). The windows that
// answer these calls register an implementation; with none registered every call is a no-op
// and every question answers "no".
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/windows/window_table.h"

namespace corvanta {

class StepWatch;
struct TrackedRun;
struct ZxActions;
struct ZxState;

class ToolWindows {
 public:
  virtual ~ToolWindows() = default;

  // Start: edit menus of the editors, their tracking marks and breakpoint lists for the run
  // that begins at pc; Stop: the edit menus again.
  virtual void run_started(uint16_t /*pc*/) {}
  virtual void run_stopped() {}
  // The run's loop has ended (a stop, a break to Step By Step, a step done): tracking marks that
  // wait for a frame at the fast rates are shown now.
  virtual void loop_ended() {}
  // External modules, slots 1..5 in order; errors of the modules are ignored.
  virtual void modules_init() {}
  virtual void modules_refresh() {}
  virtual void modules_term() {}

  // Redraws of the Fast Debugger, memory editors, video screen and I/O Ports Editor after a
  // step or a reset, each by its own refresh option.
  virtual void refresh_views() {}
  virtual void refreshwatch() {}
  virtual void watchvariableswriteaccess() {}
  // The power-on reset forgets which watched variables were written last.
  virtual void reset_watch_history() {}

  // Simulation Log Viewer (window 26) and the Viewer window (63).
  virtual bool log_viewer_open() const { return false; }
  // Open and keeping what logadd brings: no log file shown and fewer than its 450,000 rows. The
  // step builds no log row for a viewer that would drop it.
  virtual bool log_viewer_takes_rows() const { return false; }
  virtual void logadd(const std::string& /*row*/) {}
  virtual void logclean() {}
  virtual void show_log_file(const QString& /*path*/) {}

  // Breaks and tracking after a step, with the address of the next instruction.
  virtual bool basic_window_open() const { return false; }
  virtual void markline(uint16_t /*pc*/) {}
  // "Basic Program Tracking" was switched: the marks follow (or go) and the menus with them.
  virtual void basic_tracking_changed() {}
  virtual void assembler_marks(uint16_t /*executed*/, uint16_t /*next*/) {}
  // The same for a batch of steps at the Ultimate rate (z80_run_tracked): the slots of the
  // assembler window's marks per address, nullptr while it marks nothing; then the last instruction
  // the batch executed in each slot, and the next one.
  virtual const uint8_t* assembler_mark_slots() const { return nullptr; }
  virtual void assembler_batch_marks(const TrackedRun& /*run*/, uint16_t /*next*/) {}
  // The editors' breakpoint lines: removes an earlier hit mark, marks a new hit; true = break.
  virtual bool editor_breakpoint_hit(uint16_t /*pc*/) { return false; }
  // Appends the addresses at which editor_breakpoint_hit may answer true, for the batches that
  // stop there and ask it (see idle_apart_from_tracking_marks).
  virtual void editor_breakpoint_addresses(std::vector<uint16_t>& /*addresses*/) const {}
  // ZX Spectrum frame interrupt and ROM traps.
  virtual void zx_services() {}
  // Opens the tool window modelessly, as its menu item does; one already open is raised.
  virtual void open_window(ToolWindow /*window*/) {}

  // True while none of the calls above has anything to do between two instructions at the
  // Ultimate rate, so the run may leave the after-instruction services out of its batches.
  // An implementation that breaks, marks or refreshes after a step must answer false then.
  virtual bool idle_between_instructions() const { return false; }
  // True while between instructions nothing is wanted beyond the tracking marks: the run's own
  // service of the BASIC Compiler window (markline on a new statement, editor_breakpoint_hit
  // where the BASIC breakpoint list holds the address) and assembler_marks, which at the Ultimate
  // rate only note the addresses for a frame timer; the run then serves them without the others.
  // Breakpoints at editor_breakpoint_addresses do not count: the run ends its batch at the step
  // that arrives at one, which then gets every call above.
  virtual bool idle_apart_from_tracking_marks() const { return idle_between_instructions(); }
  // True while zx_services and modules_refresh are the only calls above with anything to do
  // between two instructions: the run may then serve the ZX Spectrum interface and the external
  // modules alone.
  virtual bool zx_and_modules_only_between_instructions() const { return false; }
  // The link whose zx_services and modules_refresh serve them, for that service alone.
  virtual ToolWindows* zx_and_modules_link() { return nullptr; }
  // The ZX Spectrum interface's state while zx_services is the only call above with anything
  // to do between two instructions, else nullptr: the run may then serve the frame interrupt and
  // the traps inside its batches of steps (z80_run_zx) and hand what they leave to zx_actions.
  virtual ZxState* zx_only_between_instructions() { return nullptr; }
  // The window side of the ZX Spectrum services of a step: interrupt, captions, messages, redraws.
  virtual void zx_actions(const ZxActions& /*actions*/) {}
  // While refresh_views and watchvariableswriteaccess are the only calls above with anything to
  // do between two instructions, and a StepWatch (engine/step_watch.h) can follow what they
  // follow inside the engine's batches of steps: that watch, its marks up to date for the
  // batches that follow; else nullptr. The run then calls refresh_views once after each batch,
  // for the step it ended on.
  virtual StepWatch* step_watch() { return nullptr; }
};

}  // namespace corvanta
