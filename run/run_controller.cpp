#include "run_controller.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/port_log.h"
#include "engine/power_on_reset.h"
#include "engine/tracked_run.h"
#include "engine/z80_step.h"
#include "engine/zx_services.h"
#include "foundation/settings_store.h"
#include "log_texts.h"
#include "settings_catalogue.h"

namespace corvanta {

namespace {

// Work per Ultimate tick, and how many steps run between two looks at the clock. A look and
// the choice of the next batch cost about as much as fifty steps of a batch; after 1024 steps
// that is a few hundredths, and a tick still ends a few microseconds after its budget.
constexpr auto ultimate_budget = std::chrono::milliseconds(10);
// Work per Extremely Fast tick: about one screen frame, so that Qt paints once per frame.
constexpr auto frame_budget = std::chrono::milliseconds(16);
constexpr int steps_between_clock_reads = 1024;
constexpr int wait_unit_ms = 5;
// How often a run held by a command's dialog looks whether the dialog has closed.
constexpr int dialog_wait_ms = 20;

// The pause after a pass at a rate with waits: a stored delay of 0 or less waits not at all, and
// a large one waits as long as a timer can.
int wait_ms(int32_t waits) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{waits} * wait_unit_ms, 0, std::numeric_limits<int>::max()));
}

}  // namespace

RunController::RunController(SimulatorContext& context, RunHost& host, SettingsStore& store, QObject* parent)
    : QObject(parent),
      context_(context),
      m_(context.machine),
      s_(context.run),
      host_(host),
      store_(store),
      bus_([this](bool nmi, bool enabled) { gate_changed(nmi, enabled); }) {
  m_.peripherals = &bus_;
  m_.services = this;
  m_.texts = &texts_;
  // Off until the main window has read "Prompt Before IN New".
  m_.devices.prompt_before_in = false;
  loop_timer_.setSingleShot(true);
  connect(&loop_timer_, &QTimer::timeout, this, &RunController::tick);
  reset_hold_timer_.setSingleShot(true);
  connect(&reset_hold_timer_, &QTimer::timeout, this, &RunController::finish_reset_hold);
  connect(&ultimate_timer_, &QTimer::timeout, this, [this] { ultimate_timer_tick(); });
}

RunController::~RunController() {
  m_.peripherals = nullptr;
  m_.services = nullptr;
  m_.texts = nullptr;
}

void RunController::publish_controls() { host_.controls_changed(s_.controls); }

void RunController::gate_changed(bool nmi, bool enabled) {
  (nmi ? s_.controls.nmi : s_.controls.intr) = enabled;
  publish_controls();
}

double RunController::elapsed_seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_time_).count();
}

void RunController::clean() {
  corvanta::clean(m_);
  if (tools_) {
    tools_->reset_watch_history();
    tools_->refresh_views();
    tools_->refreshwatch();
  }
  host_.ekran();
}

void RunController::clean1() {
  m_.stop_request = false;
  s_.nmi_pending = s_.int_pending = false;
  s_.reset_held = s_.reset_request = false;
  s_.step_rate_request = false;
  m_.ei_pending = false;
  m_.devices.io_logged = false;
  m_.devices.io_log_failed = false;
  m_.devices.io_log_error.clear();
  m_.devices.io_log_failure.clear();
  m_.instruction_tstates = 0;
}

void RunController::refresh_main_window() {
  m_.last_instruction = texts_.text_at(m_, m_.step_start_pc);
  m_.next_instruction = texts_.text_at(m_, m_.reg_pc);
  show_machine();
}

void RunController::show_machine() {
  host_.ekran();
  if (tools_) tools_->refreshwatch();
}

void RunController::start_run() {
  if (s_.sim_running) return;
  s_.sim_running = true;
  clean();
  clean1();
  m_.next_instruction = texts_.text_at(m_, m_.reg_pc);
  host_.ekran();
  s_.controls.nmi = true;
  s_.controls.intr = false;
  s_.controls.reset = true;
  s_.controls.start = false;
  s_.controls.stop = true;
  publish_controls();
  start_time_ = std::chrono::steady_clock::now();
  m_.devices.last_path = context_.last_path.toStdString();
  if (context_.options.logging_enabled == 1 && !log_.open(context_.last_path, simulation_log_limit(store_)))
    host_.show_notice(log_.error());
  if (tools_) {
    if (tools_->log_viewer_open()) tools_->logclean();
    tools_->run_started(m_.reg_pc);
  }
  s_.temporary_rate = 0;
  s_.run_to_basic_active = false;
  s_.basic_tracked_pc = 0;
  if (tools_) tools_->modules_init();
  if (s_.sim_rate != rate_step_by_step) {
    if (s_.sim_rate == rate_ultimate) {
      ultimate_timer_.start(ultimate_timer_interval(store_));
      s_.ultimate_refresh_due = false;
    }
    start_loop();
  } else {
    enter_step_mode();
  }
}

void RunController::enter_step_mode() {
  s_.controls.step = true;
  s_.controls.step_on_bar_visible = true;
  if (s_.basic_step_available()) {
    s_.controls.next_basic_statement_on_bar_visible = true;
    s_.controls.run_to_next_basic_statement = true;
  }
  publish_controls();
}

void RunController::leave_step_mode() {
  s_.controls.step = s_.controls.run_to_next_basic_statement = false;
  s_.controls.step_on_bar_visible = s_.controls.next_basic_statement_on_bar_visible = false;
  publish_controls();
}

void RunController::start_loop() {
  s_.loop_active = 1;
  schedule(0);
}

void RunController::schedule(int interval_ms) { loop_timer_.start(interval_ms); }

void RunController::pass() { z80_step(m_); }

// At Ultimate between two refresh ticks, with no log, request or directive, only the tool windows
// and the Fast Debugger's breakpoints may want the after-instruction services. Only a timer, a
// window or a command can change that, and none of them runs inside a batch of steps; an
// external module or the ZX Spectrum frame can file an interrupt, which ZxAndModulesServices
// hands to the whole chain.
bool RunController::ultimate_step_without_own_work() const {
  return s_.sim_rate == rate_ultimate && !s_.ultimate_refresh_due && !log_.takes_lines() && !s_.nmi_pending &&
         !s_.int_pending && !s_.step_rate_request && !s_.run_to_basic_active && context_.directives.simdir_count() == 0;
}

void RunController::basic_line_service(bool tracking) {
  if (!tracking) {
    s_.basic_tracked_pc = 0;
    return;
  }
  if (context_.basic_map.line_at(m_.reg_pc) >= 1 && s_.basic_tracked_pc != m_.reg_pc) {
    tools_->markline(m_.reg_pc);
    s_.basic_tracked_pc = m_.reg_pc;
  }
}

void RunController::run_batch() {
  const auto deadline = std::chrono::steady_clock::now() + ultimate_budget;
  bool ended = false;
  do {
    const Batch batch = choose_batch();
    switch (batch.kind) {
      case BatchKind::services_due: ended = run_serviced_steps(this, true); break;
      case BatchKind::quiet: ended = run_quiet_batch(); break;
      case BatchKind::watched: ended = run_watched_batch(batch.watch, deadline); break;
      case BatchKind::tracking_marks: ended = run_tracking_mark_steps(); break;
      case BatchKind::zx: ended = run_zx_batch(*batch.zx); break;
      case BatchKind::zx_and_modules:
        zx_and_modules_.link = batch.zx_and_modules_link;
        ended = run_serviced_steps(&zx_and_modules_, false);
        break;
      case BatchKind::every_step: ended = run_serviced_steps(this, false); break;
    }
  } while (!ended && std::chrono::steady_clock::now() < deadline);
  m_.services = this;
}

RunController::Batch RunController::choose_batch() {
  if (!ultimate_step_without_own_work()) return {BatchKind::services_due};
  const bool breakpoints = !context_.machine_code_breakpoints.empty();
  if (!tools_ || tools_->idle_between_instructions())
    return breakpoints ? Batch{.kind = BatchKind::watched} : Batch{.kind = BatchKind::quiet};
  if (StepWatch* watch = tools_->step_watch()) return {.kind = BatchKind::watched, .watch = watch};
  // The tracking batch stops at the Fast Debugger's breakpoints and the editors' breakpoint
  // addresses; its steps one by one, for the BASIC window's breakpoints, look at neither.
  if (tools_->idle_apart_from_tracking_marks()) {
    editor_stops_.clear();
    tools_->editor_breakpoint_addresses(editor_stops_);
    if (context_.bas_breakpoints.empty() || (!breakpoints && editor_stops_.empty())) return {BatchKind::tracking_marks};
  }
  // The kinds below do not test the Fast Debugger's breakpoints.
  if (breakpoints) return {BatchKind::services_due};
  // The ZX Spectrum keyboard answers every IN while its interface is on, so no prompt runs then.
  if (ZxState* zx = tools_->zx_only_between_instructions()) return {BatchKind::zx, zx};
  if (tools_->zx_and_modules_only_between_instructions())
    return {BatchKind::zx_and_modules, nullptr, tools_->zx_and_modules_link()};
  return {BatchKind::every_step};
}

// Single steps, each followed by the given services. With until_nothing_due the batch stops as
// soon as the run's own work between steps is done, so that the next one may choose a lighter kind.
bool RunController::run_serviced_steps(StepServices* services, bool until_nothing_due) {
  m_.services = services;
  bool ended = false;
  for (int i = 0; i < steps_between_clock_reads && !ended; ++i) {
    z80_step(m_);
    ended = loop_should_end();
    if (until_nothing_due && ultimate_step_without_services()) break;
  }
  return ended;
}

// Only the step itself can end the run (a stop request), and the engine's batch stops right
// after it; it stops too after a step whose IN prompt let window events run, which then gets
// the services they may have asked for.
bool RunController::run_quiet_batch() {
  m_.services = nullptr;
  z80_run(m_, steps_between_clock_reads);
  if (m_.devices.in_prompt_ran && !ultimate_step_without_services()) after_instruction();
  return loop_should_end();
}

// Steps inside the engine's batches with the tool windows' watch, if any, after each (the
// Breakpoints Manager's PC line, the write tracking of Watch Variables), up to the deadline or a
// step that arrives at a Fast Debugger breakpoint; that step, and one whose IN prompt left work,
// get the whole chain, which stops the run there. Nothing the choice of the kind rests on can
// change in between but through the IN prompt, so the watch is asked for once. The last step's
// refresh_views puts the views where that step leaves them.
bool RunController::run_watched_batch(StepWatch* tools_watch, std::chrono::steady_clock::time_point deadline) {
  m_.services = nullptr;
  const AddressMarks& breakpoints = context_.machine_code_breakpoints.stop_marks();
  StepWatch& watch = tools_watch ? *tools_watch : no_tools_watch_;
  WatchedRun run{};
  do {
    run = z80_run_watched(m_, steps_between_clock_reads, breakpoints, watch);
  } while (!run.at_stop_mark && !m_.devices.in_prompt_ran && !loop_should_end() &&
           std::chrono::steady_clock::now() < deadline);
  if (run.at_stop_mark || (m_.devices.in_prompt_ran && !ultimate_step_without_own_work())) after_instruction();
  else if (tools_watch) tools_->refresh_views();
  return loop_should_end();
}

// Steps that serve only the tracking marks: the BASIC Compiler window's mark, which moves once
// after the steps to the last new statement reached, and the assembler window's marks, which wait
// for its frame timer. The engine's batch notes both, and ends after a step that arrives at a Fast
// Debugger breakpoint or at an editor's breakpoint address, which then gets the whole chain that
// stops the run there (or runs on, where the editor's line is not hit after all). While the BASIC
// window holds breakpoints the steps run one by one instead, each asking at the addresses of its
// list.
bool RunController::run_tracking_mark_steps() {
  const bool tracking = tools_->basic_window_open() && s_.basic_step_available();
  if (!tracking) s_.basic_tracked_pc = 0;
  if (!context_.bas_breakpoints.empty()) return run_tracking_mark_steps_one_by_one(tracking);
  TrackedRun run;
  run.executed_slots = tools_->assembler_mark_slots();
  run.statement_lines = tracking ? context_.basic_map.basic_track_line.data() : nullptr;
  run.statement_pc = s_.basic_tracked_pc;
  run.stop_marks = stop_marks_.put_in(context_.machine_code_breakpoints, editor_stops_);
  m_.services = nullptr;
  z80_run_tracked(m_, run, steps_between_clock_reads);
  stop_marks_.taken_out();
  // The batch looked at where each step began; where the last one left PC is looked at here.
  const uint16_t pc = m_.reg_pc;
  if (tracking && context_.basic_map.line_at(pc) >= 1 && pc != run.statement_pc) {
    run.statement_pc = pc;
    run.statement_reached = true;
  }
  s_.basic_tracked_pc = run.statement_pc;
  if (run.statement_reached) tools_->markline(run.statement_pc);
  if (run.executed_slots) tools_->assembler_batch_marks(run, pc);
  // The IN prompt let window events run: they may have asked for more than marks.
  if (run.at_stop_mark || (m_.devices.in_prompt_ran && !ultimate_step_without_services())) after_instruction();
  return loop_should_end();
}

bool RunController::run_tracking_mark_steps_one_by_one(bool tracking) {
  m_.services = nullptr;
  int32_t reached = -1;
  const auto mark_reached = [this, &reached] {
    if (reached >= 0) tools_->markline(static_cast<uint16_t>(reached));
    reached = -1;
  };
  bool ended = false;
  for (int i = 0; i < steps_between_clock_reads && !ended; ++i) {
    z80_step(m_);
    const uint16_t pc = m_.reg_pc;
    if (!ultimate_step_without_services()) {
      mark_reached();
      after_instruction();
    } else {
      if (tracking && context_.basic_map.line_at(pc) >= 1 && s_.basic_tracked_pc != pc)
        reached = s_.basic_tracked_pc = pc;
      tools_->assembler_marks(m_.step_start_pc, pc);
      if (stops_at_breakpoint(EditorBreakpointQuery::basic_addresses_only, mark_reached)) switch_to_step_by_step();
    }
    ended = loop_should_end();
  }
  mark_reached();
  return ended;
}

// The frame interrupt and the traps run inside the engine's batch, which stops after a step
// that leaves work for the windows.
bool RunController::run_zx_batch(ZxState& zx) {
  m_.services = nullptr;
  ZxActions actions;
  z80_run_zx(m_, zx, steps_between_clock_reads, actions);
  if (actions.any()) tools_->zx_actions(actions);
  return loop_should_end();
}

// Extremely Fast: every step runs its services and sets the panel's texts, but the window is
// painted only when the tick returns to the event loop, not after every step.
void RunController::run_frame() {
  const auto deadline = std::chrono::steady_clock::now() + frame_budget;
  do {
    pass();
  } while (!loop_should_end() && std::chrono::steady_clock::now() < deadline);
}

void RunController::tick() {
  if (!s_.loop_active) return;
  if (host_.command_dialog_open()) {
    schedule(dialog_wait_ms);
    return;
  }
  if (!loop_should_end()) {
    if (s_.sim_rate == rate_ultimate) run_batch();
    else if (s_.sim_rate == rate_extremely_fast) run_frame();
    else pass();
  }
  show_port_log_failure();
  if (loop_should_end()) {
    finish_loop();
    return;
  }
  schedule(wait_ms(context_.options.delay_waits(s_.sim_rate)));
}

void RunController::finish_loop() {
  loop_timer_.stop();
  refresh_main_window();
  if (tools_) tools_->loop_ended();
  s_.loop_active = 0;
  if (m_.stop_request) stop_run();
  if (s_.reset_held && s_.sim_running) {
    clean();
    s_.controls.nmi = s_.controls.intr = false;
    publish_controls();
    if (s_.reset_request) clickreset();
  }
}

void RunController::step_instruction() {
  if (s_.sim_rate != rate_step_by_step) return;
  if (s_.loop_active) {
    s_.queued_steps = std::min(s_.queued_steps + 1, max_queued_steps);
    return;
  }
  // A Step pressed while earlier ones held the events waited for them: it joins their queue.
  if (const auto pressed = host_.command_pressed_at(); pressed && steps_outstanding_at(*pressed) >= max_queued_steps)
    return;
  ++s_.queued_steps;
  while (s_.queued_steps > 0) {
    if (s_.sim_running) {
      s_.loop_active = 1;
      pass();
      show_port_log_failure();
      finish_loop();
    }
    --s_.queued_steps;
    std::shift_left(step_ends_.begin(), step_ends_.end(), 1);
    step_ends_.back() = std::chrono::steady_clock::now();
  }
}

int RunController::steps_outstanding_at(std::chrono::steady_clock::time_point time) const {
  return static_cast<int>(std::count_if(step_ends_.begin(), step_ends_.end(), [time](auto end) { return end > time; }));
}

void RunController::show_port_log_failure() {
  if (m_.devices.io_log_error.empty()) return;
  host_.show_notice(QString::fromLocal8Bit(std::exchange(m_.devices.io_log_error, {})));
}

void RunController::stop_run() {
  if (!m_.stop_request && s_.sim_rate != rate_step_by_step && s_.loop_active) {
    m_.stop_request = true;
    schedule(0);
    return;
  }
  // A second Stop, or a Stop after the run already ended, has nothing left to do.
  if (!s_.sim_running) return;
  // A Stop within the RESET hold ends it first, so both logs keep the RESET its end writes.
  if (reset_hold_timer_.isActive()) {
    reset_hold_timer_.stop();
    end_reset_hold();
  }
  s_.sim_running = false;
  loop_timer_.stop();
  if (tools_) tools_->run_stopped();
  const double elapsed = elapsed_seconds();
  s_.controls = RunControls{};
  publish_controls();
  const bool logged = log_.is_open();
  const QString log_failure = log_.close(elapsed_text(elapsed), duration_line(m_.clock_cycles, m_.settings.clock_mhz));
  if (m_.devices.io_logged && m_.devices.log_in_out) log_port_line(m_.devices, "\r\n");
  show_port_log_failure();
  // The notices of the logs' failures may have been on screen only for a moment.
  QString summary = stop_summary(m_.instruction_count, elapsed, m_.clock_cycles, m_.settings.clock_mhz);
  if (logged && log_.was_cut()) summary += QStringLiteral("\r\n") + log_cut_notice(log_.limit());
  if (!log_failure.isEmpty()) summary += QStringLiteral("\r\n") + log_failure;
  if (!m_.devices.io_log_failure.empty())
    summary += QStringLiteral("\r\n") + QString::fromLocal8Bit(m_.devices.io_log_failure);
  host_.show_summary(summary);
  if (logged && tools_) tools_->show_log_file(log_.path());
  ultimate_timer_.stop();
  if (s_.temporary_rate == 1) {
    s_.temporary_rate = 0;
    select_rate(rate_step_by_step);
  }
}

void RunController::select_rate(int32_t rate) {
  if (rate < rate_step_by_step || rate > rate_ultimate) return;
  host_.rate_checked(rate);
  if (rate >= rate_normal) s_.temporary_rate = 0;
  set_rate(rate);
}

void RunController::set_rate(int32_t rate) {
  s_.sim_rate = rate;
  m_.settings.make_mnemonic = rate != rate_ultimate;
  apply_rate();
}

void RunController::apply_rate() {
  store_.save_setting(run_settings::simulation_rate, QString::number(s_.sim_rate));
  if (!s_.controls.stop) return;
  if (s_.sim_rate == rate_ultimate) {
    ultimate_timer_.start(ultimate_timer_interval(store_));
    s_.ultimate_refresh_due = false;
  }
  // During the RESET hold the run is paused; its end sets the controls for the rate.
  if (s_.reset_held) return;
  if (s_.sim_rate == rate_step_by_step) {
    enter_step_mode();
    // A loop waiting out a delay ends now rather than after it.
    if (s_.loop_active && loop_timer_.isActive()) schedule(0);
  } else if (s_.controls.step) {
    leave_step_mode();
    start_loop();
  } else if (s_.loop_active && loop_timer_.isActive()) {
    schedule(wait_ms(context_.options.delay_waits(s_.sim_rate)));
  }
}

void RunController::run_to_next_basic_statement() {
  s_.run_to_basic_active = true;
  s_.temporary_rate = 1;
  static constexpr int32_t rates[] = {rate_normal, rate_fast, rate_extremely_fast, rate_ultimate};
  const int32_t rate = rates[std::clamp(context_.options.next_basic_rate, 0, 3)];
  host_.rate_checked(rate);
  set_rate(rate);
}

}  // namespace corvanta
