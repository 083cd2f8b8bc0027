/*
 * Creates the tool windows on request and carries changes in the machine to those that are open.
 * Calls from the run and the bus mostly set marks here or in the devices window, and a frame timer
 * turns the marks into repaints. Opening a window starts that timer, and the timer stops itself at
 * the first tick that finds no repaintable view. The window slots are guarded pointers that become
 * null when a window is destroyed, so callers test them first. ZX Spectrum and module state
 * belongs to this object rather than to the windows.
 */
#include "peripheral_windows.h"

#include <QThread>

#include "foundation/product_caption.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/show_modal.h"
#include "foundation/windows/show_raised.h"
#include "foundation/windows/window_manager.h"
#include "server_protocol.h"
#include "value_dialogs.h"

namespace corvanta {

namespace {

// About one repaint per display frame.
constexpr int frame_interval_ms = 16;

}  // namespace

PeripheralWindows::PeripheralWindows(PeripheralHost& host)
    : host_(host),
      modules_(host, {.memory = [this] { refresh_views(); },
                      .ports =
                          [this](DeviceRedraws changed) {
                            // Unlike the marks set by the bus calls, a module's port write redraws
                            // the device at once; the ports editor still waits for the next frame.
                            if (devices_) devices_->redraw(changed);
                            ports_changed();
                          }}) {
  frame_timer_.setInterval(frame_interval_ms);
  connect(&frame_timer_, &QTimer::timeout, this, &PeripheralWindows::repaint_views);
}

// The windows go in the destructor body, while the members some of them were built with, such as
// zx_state_ and modules_, still exist. A slot whose window is already gone holds null, and
// deleting null does nothing.
PeripheralWindows::~PeripheralWindows() {
  for (auto& editor : editors_) delete editor.data();
  delete devices_.data();
  delete ports_.data();
  delete video_.data();
  for (auto& terminal : terminals_) delete terminal.data();
  delete zx_.data();
  delete modules_window_.data();
}

void PeripheralWindows::serve_outside_programs() {
  server_socket_ = std::make_unique<ServerSocket>(modules_.api());
  const std::string path = server_socket_path();
  if (!server_socket_->listen(path)) {
    qWarning("No server for outside programs: %s", server_socket_->error().c_str());
    show_info(window_registry().main_window,
              QStringLiteral("The server for outside programs could not start: %1. Outside programs such as "
                             "corvanta-call cannot reach this program.")
                  .arg(QString::fromStdString(server_socket_->error())));
    // Dropped last, because both messages above read the error text from this object.
    server_socket_.reset();
  }
}

// An open window is only raised; Form_Load runs once, right after creation. The timer is started
// here because it may have stopped itself while no view was open.
template <typename W, typename Make>
W* PeripheralWindows::show(QPointer<W>& slot, Make make) {
  if (!slot) {
    slot = make();
    slot->Form_Load();
    frame_timer_.start();
  }
  show_raised(slot);
  return slot;
}

void PeripheralWindows::open_window(ToolWindow window) {
  switch (window) {
    case ToolWindow::memory_editor:
    case ToolWindow::memory_editor_2:
    case ToolWindow::memory_editor_3:
      // The slot is the distance from the first editor's window number, so that editor gets 0; the
      // three numbers must be consecutive to stay inside the array.
      show(editors_[window_number_of(window) - window_number_of(ToolWindow::memory_editor)],
           [&] { return new MemoryEditor(host_, window); });
      break;
    case ToolWindow::peripheral_devices:
      show(devices_, [this] { return new PeripheralDevicesWindow(host_, [this] { ports_changed(); }); });
      break;
    case ToolWindow::video_memory_screen: show(video_, [this] { return new VideoMemoryScreen(host_); }); break;
    case ToolWindow::memory_mapped_terminal:
    case ToolWindow::port_terminal: {
      const bool memory_mapped = window == ToolWindow::memory_mapped_terminal;
      show(terminals_[memory_mapped ? 0 : 1],
           [&] { return new TerminalWindow(host_, memory_mapped ? Terminal::memory_mapped : Terminal::port_mapped); });
      break;
    }
    case ToolWindow::zx_spectrum: show(zx_, [this] { return new ZxSpectrumWindow(host_, zx_state_); }); break;
    case ToolWindow::io_ports_editor:
      show(ports_, [this] {
        // A port edited by hand also goes through the device latches, so an open devices window
        // follows it. The opposite direction is the ports_changed callback given to that window
        // above.
        return new IoPortsEditor(host_, [this](int32_t port, int32_t value) {
          const DeviceRedraws changed = device_latch_write(host_.machine().devices, port, value);
          if (devices_) devices_->redraw(changed);
        });
      });
      break;
    case ToolWindow::external_modules:
      show(modules_window_, [this] { return new ExternalModulesWindow(modules_); });
      break;
    default: break;
  }
}

// The ZX Spectrum and modules windows do not count, since repaint_views paints neither; with only
// those open the timer stops at its next tick.
bool PeripheralWindows::any_view_open() const {
  for (const auto& editor : editors_)
    if (editor) return true;
  return devices_ || ports_ || video_ || terminals_[0] || terminals_[1];
}

// A closed terminal reports no input, yields 0 when read, and drops output.
bool PeripheralWindows::terminal_input_waiting(Terminal t) {
  TerminalWindow* w = terminal_window(t);
  return w && w->interm_notempty();
}

uint8_t PeripheralWindows::terminal_take_input(Terminal t) {
  TerminalWindow* w = terminal_window(t);
  return w ? w->interm_getbyte() : 0;
}

void PeripheralWindows::terminal_output(Terminal t, uint8_t byte) {
  if (TerminalWindow* w = terminal_window(t)) w->outterm_addbyte(byte);
}

void PeripheralWindows::border_changed() {
  if (zx_) zx_->set_border();
}

// Depends on the interface switch, not on its window: with the interface on and the window closed
// this is false, although zx_services then returns without doing anything.
bool PeripheralWindows::idle_between_instructions() const {
  return !host_.machine().devices.zx_interface_on && !modules_.host().any_on();
}

// Gives out the state only when the ZX services are the sole work between instructions; one active
// module is enough to return null.
ZxState* PeripheralWindows::zx_only_between_instructions() {
  return host_.machine().devices.zx_interface_on && zx_ && !modules_.host().any_on() ? &zx_state_ : nullptr;
}

void PeripheralWindows::zx_services() {
  Machine& m = host_.machine();
  if (!m.devices.zx_interface_on || !zx_) return;
  zx_actions(zx_step_services(m, zx_state_));
}

void PeripheralWindows::zx_actions(const ZxActions& actions) {
  if (!zx_) return;
  Machine& m = host_.machine();
  if (actions.raise_int) host_.raise_int();
  if (actions.caption != TapeCaption::unchanged) zx_->show_tape(actions.caption);
  if (actions.tape_empty) {
    my_msgbox(QStringLiteral("Tape buffer is empty.\r\nClick Tape Buffer Control to load TAP file.\r\n"
                             "Then resume the simulation by selecting Ultimate simulation rate."),
              48, product_caption());
    // Tested after the message has been answered, so a run that is stopped or already stepping by
    // then is not switched.
    if (host_.sim_running() && !host_.step_by_step_rate()) {
      show_info(zx_, QStringLiteral("The simulation will be now switched to the Step By Step mode."));
      host_.switch_to_step_by_step();
    }
  }
  if (actions.fast_load) {
    // The block goes into memory past the bus, so the whole screen is drawn before and after.
    constexpr unsigned long pause_ms = 500;
    // Draws what the program has put on the screen so far, since the load may overwrite it. The
    // two pauses block this thread for about a second in total, and no events are handled
    // meanwhile.
    zx_->draw_screen_complete();
    QThread::msleep(pause_ms);
    zx_->show_tape(zx_fast_load(m, zx_state_.tape));
    zx_->draw_screen_complete();
    QThread::msleep(pause_ms);
  }
}

void PeripheralWindows::reload_memory_editors() {
  for (const auto& editor : editors_)
    if (editor) editor->Form_Load();
}

// Only marks, as this can be called in the middle of an instruction; with the window closed
// nothing is recorded.
void PeripheralWindows::device_changed(int device) {
  if (devices_) devices_->mark(device_bit(device));
}

void PeripheralWindows::oneshot_changed() {
  if (devices_) devices_->mark(oneshot_boxes);
}

void PeripheralWindows::ports_changed() { ports_due_ = true; }

void PeripheralWindows::refresh_views() { views_due_ = true; }

// Marks survive the early return below, so a change noted while no view is open is painted on the
// first frame after one opens.
void PeripheralWindows::repaint_views() {
  if (!any_view_open()) {
    frame_timer_.stop();
    return;
  }
  if (devices_) devices_->repaint_marked();
  const bool refreshing = host_.refresh_memory_editor();
  const bool running = host_.sim_running();
  // During a run these views are repainted on every frame without needing a mark; when stopped,
  // they wait for refresh_views. A port change alone, with the run stopped, therefore repaints the
  // ports editor but not the memory editors.
  if (refreshing && (running || views_due_)) {
    for (const auto& editor : editors_)
      if (editor) editor->memorijaprint();
    if (video_) video_->repaint_if_changed();
  }
  if (ports_ && refreshing && (running || views_due_ || ports_due_)) ports_->ioprint();
  for (const auto& terminal : terminals_)
    if (terminal) terminal->repaint_marked();
  // Cleared even when the refresh option is off, so a mark made during that time is not painted
  // later when the option returns.
  views_due_ = ports_due_ = false;
}

int32_t PeripheralWindows::ask_in_value(const std::string& instruction_label, const std::string& port_label) {
  InPromptDialog dialog(QString::fromStdString(instruction_label), QString::fromStdString(port_label));
  // Set for exactly as long as the dialog is open, because events run inside the instruction
  // during that time.
  modules_.set_in_prompt(true);
  show_modal(dialog);
  modules_.set_in_prompt(false);
  // Passed on whether true or false, so each prompt replaces the request left by the previous one.
  host_.set_step_rate_request(dialog.step_rate_request);
  return dialog.entry_value;
}

}  // namespace corvanta
