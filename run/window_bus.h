// The bus the main window attaches to the machine: the interrupt gates move the "&NMI" and
// "&INT" buttons, every device call goes to the peripheral windows that registered for them.
// With none registered, modules never answer, terminals hold no input and redraws are skipped.
#pragma once

#include <functional>

#include "engine/bus_peripherals.h"

namespace corvanta {

class WindowBus final : public BusPeripherals {
 public:
  using GateChanged = std::function<void(bool nmi, bool enabled)>;
  explicit WindowBus(GateChanged gate_changed) : gate_changed_(std::move(gate_changed)) {}
  void set_devices(BusPeripherals* devices) { devices_ = devices; }

  int32_t module_readmem(int32_t& address, int32_t value) override {
    return devices_ ? devices_->module_readmem(address, value) : value;
  }
  void module_writemem(int32_t address, int32_t value) override {
    if (devices_) devices_->module_writemem(address, value);
  }
  bool modules_see_memory() const override { return devices_ && devices_->modules_see_memory(); }
  int32_t module_readio(int32_t& port, int32_t value) override {
    return devices_ ? devices_->module_readio(port, value) : value;
  }
  void module_writeio(int32_t port, int32_t value) override {
    if (devices_) devices_->module_writeio(port, value);
  }
  bool terminal_input_waiting(Terminal t) override { return devices_ && devices_->terminal_input_waiting(t); }
  uint8_t terminal_take_input(Terminal t) override { return devices_ ? devices_->terminal_take_input(t) : 0; }
  void terminal_output(Terminal t, uint8_t byte) override {
    if (devices_) devices_->terminal_output(t, byte);
  }
  void device_changed(int device) override {
    if (devices_) devices_->device_changed(device);
  }
  void oneshot_changed() override {
    if (devices_) devices_->oneshot_changed();
  }
  void ports_changed() override {
    if (devices_) devices_->ports_changed();
  }
  void border_changed() override {
    if (devices_) devices_->border_changed();
  }
  // Reached only while "Prompt Before IN" is on; with no IN dialog registered the port keeps
  // its value.
  int32_t ask_in_value(const std::string& instruction_label, const std::string& port_label) override {
    return devices_ ? devices_->ask_in_value(instruction_label, port_label) : 0;
  }
  void nmi_gate_changed(bool enabled) override { gate_changed_(true, enabled); }
  void int_gate_changed(bool enabled) override { gate_changed_(false, enabled); }

 private:
  GateChanged gate_changed_;
  BusPeripherals* devices_ = nullptr;
};

}  // namespace corvanta
