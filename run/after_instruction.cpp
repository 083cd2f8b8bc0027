// The services the step runs after every instruction, in their fixed order: window refresh,
// log row, pending interrupts, the rate request and Run To Next BASIC Statement, source
// tracking, directives, breakpoints (the one rule of breakpoint_stop.h), the ZX Spectrum
// services and the external modules. A break never ends the step early: it selects Step By
// Step and the loop ends once the step has returned.
#include "run_controller.h"

namespace corvanta {

void RunController::after_instruction() {
  if (tools_) tools_->refresh_views();
  if (s_.sim_rate < rate_ultimate || s_.ultimate_refresh_due) refresh_main_window();
  else if (tools_) tools_->watchvariableswriteaccess();
  s_.ultimate_refresh_due = false;

  if (log_.takes_lines() || (tools_ && tools_->log_viewer_takes_rows())) {
    if (!m_.settings.make_mnemonic) m_.last_instruction = texts_.text_at(m_, m_.step_start_pc);
    write_log_row(m_.step_start_pc, m_.last_instruction);
  }

  if (s_.nmi_pending) raise_nmi();
  if (s_.int_pending) raise_int();

  if (s_.step_rate_request) {
    s_.step_rate_request = false;
    switch_to_step_by_step();
  }
  if (s_.run_to_basic_active && context_.basic_map.line_at(m_.reg_pc) > 0) {
    s_.run_to_basic_active = false;
    switch_to_step_by_step();
  }
  basic_line_service(tools_ && tools_->basic_window_open() && s_.basic_step_available());
  if (tools_) tools_->assembler_marks(m_.step_start_pc, m_.reg_pc);
  if (context_.directives.simdir_count() > 0) context_.directives.apply_at(m_, m_.reg_pc);
  if (stops_at_breakpoint(EditorBreakpointQuery::every_step, [] {})) switch_to_step_by_step();
  if (tools_) {
    tools_->zx_services();
    tools_->modules_refresh();
  }
}

// An interrupt a module or the ZX Spectrum frame filed at one step is accepted after the next by
// the whole chain, which ends with zx_services and the modules' objectrefresh as well; so is
// anything a window event during the step (the IN prompt) asked for.
void RunController::ZxAndModulesServices::after_instruction() {
  if (!run_.ultimate_step_without_services()) return run_.after_instruction();
  link->zx_services();
  link->modules_refresh();
}

}  // namespace corvanta
