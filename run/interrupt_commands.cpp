// The NMI, INT and RESET commands of the run controller.
#include "engine/interrupts.h"
#include "engine/port_log.h"
#include "interrupt_prompts.h"
#include "log_texts.h"
#include "run_controller.h"

namespace corvanta {

void RunController::write_log_row(uint16_t pc_column, const std::string& instruction) {
  const bool viewer = tools_ && tools_->log_viewer_takes_rows();
  if (!viewer && !log_.takes_lines()) return;
  const std::string row = log_row(m_, pc_column, instruction);
  if (log_.is_open() && !log_.write_line(row)) host_.show_notice(log_.error());
  if (viewer) tools_->logadd(row);
}

void RunController::raise_nmi() {
  if (!s_.nmi_pending && s_.sim_rate != rate_step_by_step) {
    s_.nmi_pending = true;
    return;
  }
  s_.nmi_pending = false;
  accept_nmi(m_);
  host_.ekran();
  write_log_row(m_.reg_pc, "NMI");
}

// Asked before anything changes, so that Cancel (or a question that could not be shown)
// abandons the interrupt with the machine untouched.
std::optional<uint8_t> RunController::interrupt_data_bus(int32_t mode) {
  if (mode == 1) return 0xFF;  // mode 1 reads nothing from the bus
  if (mode == 2 && m_.devices.zx_interface_on) return 0x00;
  for (bool wrong = false;; wrong = true) {
    const std::optional<QString> answer = host_.ask(interrupt_question(mode, wrong));
    if (!answer || answer->isEmpty()) return std::nullopt;
    if (const std::optional<uint8_t> byte = interrupt_answer(mode, *answer)) return byte;
  }
}

void RunController::raise_int() {
  if (!s_.int_pending && s_.sim_rate != rate_step_by_step) {
    s_.int_pending = true;
    return;
  }
  // While interrupts are disabled the request stays pending, as the INT line stays active, and
  // nothing is asked until it can be accepted.
  if (!m_.iff1) {
    s_.int_pending = true;
    return;
  }
  s_.int_pending = false;
  const std::optional<uint8_t> data_bus = interrupt_data_bus(m_.interrupt_mode);
  if (!data_bus) return;
  if (!accept_int(m_, [&data_bus] { return *data_bus; })) return;
  host_.ekran();
  write_log_row(m_.reg_pc, "INT");
}

void RunController::press_reset() {
  if (!s_.sim_running) return;
  s_.controls.step = false;
  s_.controls.step_on_bar_visible = false;
  publish_controls();
  s_.reset_held = true;
  if (s_.sim_rate == rate_step_by_step) {
    clean();
    s_.controls.nmi = s_.controls.intr = false;
    publish_controls();
  } else if (s_.loop_active) {
    schedule(0);
  }
}

void RunController::release_reset() {
  if (!s_.sim_running || !s_.reset_held) return;
  reset_release(true);
}

void RunController::clickreset() {
  if (!s_.sim_running) return;
  if (!s_.reset_request && s_.sim_rate != rate_step_by_step) {
    s_.reset_request = true;
    s_.reset_held = true;
    if (s_.loop_active) schedule(0);
    return;
  }
  s_.reset_request = false;
  s_.controls.step = false;
  s_.controls.step_on_bar_visible = false;
  s_.controls.nmi = s_.controls.intr = false;
  publish_controls();
  // The loop stays stopped until the hold is over.
  s_.reset_held = true;
  clean();
  reset_release(false);
}

// The release: a fresh power-on state shown as "RESET", then RESET disabled for the hold.
// The hold runs on a timer, so the window stays responsive; the run stays stopped meanwhile.
void RunController::reset_release(bool with_clean) {
  if (with_clean) clean();
  m_.last_instruction = "RESET";
  m_.next_instruction = texts_.text_at(m_, m_.reg_pc);
  host_.ekran();
  s_.controls.reset = false;
  publish_controls();
  reset_hold_timer_.start(reset_hold_ms);
}

void RunController::finish_reset_hold() {
  end_reset_hold();
  if (s_.sim_rate == rate_step_by_step) enter_step_mode();
  else start_loop();
}

void RunController::end_reset_hold() {
  s_.reset_held = false;
  s_.controls.reset = true;
  start_time_ = std::chrono::steady_clock::now();
  s_.controls.nmi = true;
  s_.controls.intr = false;
  publish_controls();
  if (log_.is_open() && !log_.write_line("RESET")) host_.show_notice(log_.error());
  if (m_.devices.io_logged && m_.devices.log_in_out) log_port_line(m_.devices, "RESET");
  show_port_log_failure();
}

}  // namespace corvanta
