// Starts, paces, steps and stops a simulation run without a nested event loop: a timer drives
// the step, one pass per tick at Slow, Normal and Fast (the rate's delay as interval), one step
// per zero-interval tick at Extremely Fast, and at Ultimate batches of steps within about
// 10 ms per tick. The rate, the stop request and the RESET hold are checked after every single
// step, so a break never lets one more instruction run. Stop, NMI, INT and RESET only file a
// request while the loop runs; the loop or the step acts on it between two instructions.
#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "batch_stop_marks.h"
#include "breakpoint_stop.h"
#include "disassembler/machine_texts.h"
#include "engine/bus_peripherals.h"
#include "engine/step_watch.h"
#include "run_host.h"
#include "simulation_log.h"
#include "simulator_context.h"
#include "tool_windows.h"
#include "window_bus.h"

namespace corvanta {

class SettingsStore;

class RunController final : public QObject, public StepServices {
  Q_OBJECT
 public:
  RunController(SimulatorContext& context, RunHost& host, SettingsStore& store, QObject* parent = nullptr);
  ~RunController() override;

  // The tool windows and peripherals that answer the run's calls; nullptr = none.
  void set_tool_windows(ToolWindows* tools) { tools_ = tools; }
  void set_devices(BusPeripherals* devices) { bus_.set_devices(devices); }

  // What the Simulation and Rate menus do.
  // A run from where the machine stands: Step By Step waits for steps, any other rate loops.
  void start_run();
  // One instruction at Step By Step. Steps asked for while one works queue up, at most four with
  // the one that works, and run one after another: those pressed while its events run (the IN
  // prompt), and those pressed while it held the events, which come once it is done.
  void step_instruction();
  // While a run loops away from Step By Step, files a stop it acts on between two instructions;
  // else ends the run and shows its summary.
  void stop_run();
  void run_to_next_basic_statement();
  // Rates outside Step By Step .. Ultimate are ignored; a run under way follows the new rate.
  void select_rate(int32_t rate);
  void switch_to_step_by_step() { select_rate(rate_step_by_step); }

  // Interrupt control: the buttons "&NMI" (Command1) and "&INT" (Command2), "RESET" (Command3)
  // pressed and released, and a whole RESET as one command. Away from Step By Step an interrupt
  // is filed and accepted once the instruction is done.
  void raise_nmi();
  void raise_int();
  void press_reset();
  void release_reset();
  void clickreset();

  // Power-on reset with the refresh of the views and the panel; clearing of the run's flags.
  void clean();
  void clean1();
  // The panel and the watches, with the instruction texts rebuilt for where the run stands
  // (the fast rates build none while running).
  void refresh_main_window();
  // The panel and the watches as the machine is, texts untouched (after a load).
  void show_machine();

  // One tick of the run loop; public so that tests and benchmarks can drive it directly.
  void tick();
  bool loop_scheduled() const { return loop_timer_.isActive(); }
  int loop_interval_ms() const { return loop_timer_.interval(); }
  bool ultimate_timer_active() const { return ultimate_timer_.isActive(); }
  void ultimate_timer_tick() { context_.run.ultimate_refresh_due = true; }
  // Milliseconds RESET stays disabled after a release.
  int reset_hold_ms = 500;

  void after_instruction() override;

 private:
  // The Ultimate batches' service while the ZX Spectrum interface and the external modules are
  // the only tool windows that want every step: zx_services and their objectrefresh alone.
  class ZxAndModulesServices final : public StepServices {
   public:
    explicit ZxAndModulesServices(RunController& run) : run_(run) {}
    void after_instruction() override;
    ToolWindows* link = nullptr;

   private:
    RunController& run_;
  };

  // The ways an Ultimate batch of steps runs, chosen before its first step (choose_batch). Only
  // the IN prompt lets window events run during a batch; a batch stops early when a step leaves
  // work that its kind does not serve, and the next batch chooses again.
  //
  //   kind             chosen while                                  after each step
  //   services_due     the run has work of its own between steps:    the whole chain, until that
  //                    the refresh tick, the log, an NMI, INT or      work is done
  //                    rate request, Run To Next BASIC Statement,
  //                    a #sim directive; a Fast Debugger breakpoint
  //                    with a tool window neither the watch nor the
  //                    tracking batch serves
  //   quiet            no tool window wants anything between steps   nothing: the engine's batch
  //                    and no Fast Debugger breakpoint is set
  //   watched          a Fast Debugger breakpoint is set, or the      the watch inside the engine's
  //                    tool windows want only what a StepWatch        batch, which ends at a
  //                    follows: the Breakpoints Manager's PC line,    breakpoint; the whole chain
  //                    the watch write tracking                       for the step it ends on
  //   tracking_marks   only the tracking marks want steps (BASIC     the statement mark and the
  //                    Compiler window, assembler window) and the    assembler marks, noted inside
  //                    assembler editors' breakpoints; with those    the engine's batch, which ends
  //                    or a Fast Debugger breakpoint, only while     at a Fast Debugger breakpoint
  //                    the BASIC window holds no breakpoints         or an editor's breakpoint
  //                                                                  address (the whole chain for
  //                                                                  that step); with BASIC breakpoints
  //                                                                  step by step, the editors
  //                                                                  asked at their addresses
  //   zx               only the ZX Spectrum interface wants steps    its frame interrupt and
  //                                                                  traps, inside the engine's batch
  //   zx_and_modules   only the ZX Spectrum interface and the        their own service alone
  //                    external modules want steps
  //   every_step       another tool window wants every step          the whole chain
  enum class BatchKind { services_due, quiet, watched, tracking_marks, zx, zx_and_modules, every_step };
  struct Batch {
    BatchKind kind;
    ZxState* zx = nullptr;                       // zx: the interface's state
    ToolWindows* zx_and_modules_link = nullptr;  // zx_and_modules: the link that serves them
    StepWatch* watch = nullptr;                  // watched: the tool windows' watch, or none
  };

  void start_loop();
  void schedule(int interval_ms);
  void finish_loop();
  bool loop_should_end() const { return s_.sim_rate == rate_step_by_step || m_.stop_request || s_.reset_held; }
  // At Ultimate between two refresh ticks: nothing of the run's own is due after a step, apart
  // from the test of the Fast Debugger's breakpoints.
  bool ultimate_step_without_own_work() const;
  // The same with no Fast Debugger breakpoint set: only the tool windows may want the services.
  bool ultimate_step_without_services() const {
    return ultimate_step_without_own_work() && context_.machine_code_breakpoints.empty();
  }
  // The mark of a new BASIC statement; tracking: the BASIC window is open and follows a ready map.
  void basic_line_service(bool tracking);
  // Whether the run stops at a breakpoint before the next instruction; every break at a
  // breakpoint goes through here.
  template <typename BeforeAsking>
  bool stops_at_breakpoint(EditorBreakpointQuery query, BeforeAsking&& before_asking) {
    return breakpoint_stops(m_.reg_pc, context_.machine_code_breakpoints, context_.bas_breakpoints, tools_, query,
                            before_asking);
  }
  void run_batch();
  Batch choose_batch();
  // Each runs one batch of its kind; true when the loop is to end.
  bool run_serviced_steps(StepServices* services, bool until_nothing_due);
  bool run_quiet_batch();
  bool run_watched_batch(StepWatch* tools_watch, std::chrono::steady_clock::time_point deadline);
  bool run_tracking_mark_steps();
  bool run_tracking_mark_steps_one_by_one(bool tracking);
  bool run_zx_batch(ZxState& zx);
  void run_frame();
  void pass();
  void set_rate(int32_t rate);
  void apply_rate();
  // How many of the Steps run so far were still to finish at `time`.
  int steps_outstanding_at(std::chrono::steady_clock::time_point time) const;
  void enter_step_mode();
  void leave_step_mode();
  void publish_controls();
  void gate_changed(bool nmi, bool enabled);
  std::optional<uint8_t> interrupt_data_bus(int32_t mode);
  void write_log_row(uint16_t pc_column, const std::string& instruction);
  // The message of io.txt's first failure in this run, shown once the step that met it is done.
  void show_port_log_failure();
  void reset_release(bool with_clean);
  // The end of the RESET hold: RESET enabled again, the RESET lines of both logs, the run on.
  void finish_reset_hold();
  // All of it but the run on, which a Stop within the hold leaves out.
  void end_reset_hold();
  double elapsed_seconds() const;

  SimulatorContext& context_;
  Machine& m_;
  RunState& s_;
  RunHost& host_;
  SettingsStore& store_;
  ToolWindows* tools_ = nullptr;
  WindowBus bus_;
  // The machine's instruction texts, for the step and for the panel and the log.
  MachineTexts texts_;
  ZxAndModulesServices zx_and_modules_{*this};
  // The watch of a batch that only the Fast Debugger's breakpoints end: it follows nothing.
  StepWatch no_tools_watch_;
  // The tracking batch's stops: the editors' breakpoint addresses, asked for as it is chosen.
  std::vector<uint16_t> editor_stops_;
  BatchStopMarks stop_marks_;
  SimulationLog log_;
  QTimer loop_timer_;
  QTimer ultimate_timer_;
  QTimer reset_hold_timer_;
  std::chrono::steady_clock::time_point start_time_;
  // When the last Steps finished, as many as may be queued, the latest last.
  std::array<std::chrono::steady_clock::time_point, max_queued_steps> step_ends_{};
};

}  // namespace corvanta
