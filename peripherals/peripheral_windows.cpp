#include "peripheral_windows.h"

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
                            if (devices_) devices_->redraw(changed);
                            ports_changed();
                          }}) {
  frame_timer_.setInterval(frame_interval_ms);
  connect(&frame_timer_, &QTimer::timeout, this, &PeripheralWindows::repaint_views);
}

PeripheralWindows::~PeripheralWindows() {
  for (auto& editor : editors_) delete editor.data();
  delete devices_.data();
  delete ports_.data();
  delete video_.data();
  delete modules_window_.data();
}

template <typename W>
W* PeripheralWindows::show(QPointer<W>& slot, W* fresh) {
  if (!slot) {
    slot = fresh;
    slot->Form_Load();
    frame_timer_.start();
  } else {
    delete fresh;
  }
  slot->show();
  slot->raise();
  slot->activateWindow();
  return slot;
}

void PeripheralWindows::open_window(int16_t window) {
  switch (window) {
    case 2:
    case 3:
    case 4:
      if (!editors_[window - 2]) show(editors_[window - 2], new MemoryEditor(host_, window));
      else show<MemoryEditor>(editors_[window - 2], nullptr);
      break;
    case 5:
      if (!devices_) show(devices_, new Form5(host_, [this] { ports_changed(); }));
      else show<Form5>(devices_, nullptr);
      break;
    case 7:
      if (!video_) show(video_, new Form7(host_));
      else show<Form7>(video_, nullptr);
      break;
    case 20:
      if (!ports_) {
        show(ports_, new IoPortsEditor(host_, [this](int32_t port, int32_t value) {
               const DeviceRedraws changed = device_latch_write(host_.machine().devices, port, value);
               if (devices_) devices_->redraw(changed);
             }));
      } else {
        show<IoPortsEditor>(ports_, nullptr);
      }
      break;
    case 21:
      if (!modules_window_) show(modules_window_, new Form21(modules_));
      else show<Form21>(modules_window_, nullptr);
      break;
    default: break;
  }
}

bool PeripheralWindows::any_view_open() const {
  for (const auto& editor : editors_)
    if (editor) return true;
  return devices_ || ports_ || video_;
}

void PeripheralWindows::reload_memory_editors() {
  for (const auto& editor : editors_)
    if (editor) editor->Form_Load();
}

void PeripheralWindows::device_changed(int device) {
  if (devices_) devices_->mark(device_bit(device));
}

void PeripheralWindows::oneshot_changed() {
  if (devices_) devices_->mark(oneshot_boxes);
}

void PeripheralWindows::ports_changed() { ports_due_ = true; }

void PeripheralWindows::refresh_views() { views_due_ = true; }

void PeripheralWindows::repaint_views() {
  if (!any_view_open()) {
    frame_timer_.stop();
    return;
  }
  if (devices_) devices_->repaint_marked();
  const bool refreshing = host_.refresh_memory_editor();
  const bool running = host_.sim_running();
  if (refreshing && (running || views_due_)) {
    for (const auto& editor : editors_)
      if (editor) editor->memorijaprint();
    if (video_) video_->repaint_if_changed();
  }
  if (ports_ && refreshing && (running || views_due_ || ports_due_)) ports_->ioprint();
  views_due_ = ports_due_ = false;
}

int32_t PeripheralWindows::ask_in_value(const std::string& instruction_label, const std::string& port_label) {
  Form10 dialog(QString::fromStdString(instruction_label), QString::fromStdString(port_label));
  dialog.exec();
  host_.set_step_rate_request(dialog.step_rate_request);
  return dialog.entry_value;
}

}  // namespace corvanta
