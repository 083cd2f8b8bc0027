// A bus with nothing behind it but the devices of PeripheralState: modules never answer,
// terminals hold nothing, redraws are counted and the IN prompt answers a preset byte.
#pragma once

#include <memory>

#include "engine/bus.h"
#include "engine/bus_peripherals.h"

namespace corvanta {

class QuietBus : public BusPeripherals {
 public:
  int32_t module_readmem(int32_t&, int32_t value) override { return value; }
  void module_writemem(int32_t, int32_t) override {}
  int32_t module_readio(int32_t&, int32_t value) override { return value; }
  void module_writeio(int32_t, int32_t) override {}
  bool terminal_input_waiting(Terminal) override { return false; }
  uint8_t terminal_take_input(Terminal) override { return 0; }
  void terminal_output(Terminal, uint8_t) override {}
  void device_changed(int) override { ++redraws; }
  void oneshot_changed() override { ++redraws; }
  void ports_changed() override {}
  void border_changed() override {}
  int32_t ask_in_value(const std::string&, const std::string&) override {
    ++prompts;
    return prompt_answer;
  }
  void nmi_gate_changed(bool) override {}
  void int_gate_changed(bool) override {}

  int redraws = 0;
  int prompts = 0;
  int32_t prompt_answer = 0xEE;
};

struct BusMachine {
  std::unique_ptr<Machine> machine = std::make_unique<Machine>();
  QuietBus bus;
  BusMachine() {
    machine->peripherals = &bus;
    machine->devices.prompt_before_in = false;
  }
  PeripheralState& devices() { return machine->devices; }
  uint8_t in(uint8_t port) { return readio_hooked(*machine, port); }
  void out(uint8_t port, uint8_t value) { writeio_hooked(*machine, port, value); }
};

}  // namespace corvanta
