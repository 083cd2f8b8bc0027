// A BusPeripherals that records every call in order and answers from scripted values, for
// tests of the bus's hook order and of the interrupt gates.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/bus_peripherals.h"
#include "foundation/number_texts.h"

namespace corvanta::testing {

// Stands in for the devices behind the bus, so that a test can script their answers and then
// compare the order of calls. Hooks append a short text to calls, with addresses and values in
// hex; terminal_input_waiting is the exception and leaves no entry, so polling does not show up.
// Reads are answered from the module fields, the terminal queues or in_answer, which a test fills
// before it steps the machine.
class RecordingPeripherals : public BusPeripherals {
 public:
  std::vector<std::string> calls;
  int32_t module_answer = -1;              // what the modules answer to reads; -1 = none answers
  std::optional<int32_t> module_moves_to;  // the address or port the modules read instead
  std::deque<uint8_t> terminal_queue[2];
  int32_t in_answer = 0;

  int32_t module_readmem(int32_t& address, int32_t value) override {
    // Logged before the address is replaced, so the entry shows what the bus asked for and not
    // where the read was moved to.
    calls.push_back("module readmem " + hex4(address));
    if (module_moves_to) address = *module_moves_to;
    // -1 means that no value has been supplied yet. A value such as 55h passes through unchanged,
    // and module_answer is used only in place of -1.
    return value == -1 ? module_answer : value;
  }
  void module_writemem(int32_t address, int32_t value) override {
    calls.push_back("module writemem " + hex4(address) + "=" + hex2(value));
  }
  int32_t module_readio(int32_t& port, int32_t value) override {
    calls.push_back("module readio " + hex2(port));
    if (module_moves_to) port = *module_moves_to;
    return value == -1 ? module_answer : value;
  }
  void module_writeio(int32_t port, int32_t value) override {
    calls.push_back("module writeio " + hex2(port) + "=" + hex2(value));
  }
  bool terminal_input_waiting(Terminal t) override { return !terminal_queue[index(t)].empty(); }
  uint8_t terminal_take_input(Terminal t) override {
    // The queue must not be empty, as front() on an empty deque is undefined;
    // terminal_input_waiting tells whether a byte is there.
    uint8_t byte = terminal_queue[index(t)].front();
    terminal_queue[index(t)].pop_front();
    calls.push_back(std::string("terminal take ") + hex2(byte));
    return byte;
  }
  void terminal_output(Terminal t, uint8_t byte) override {
    calls.push_back(std::string(index(t) ? "port" : "memory") + " terminal out " + hex2(byte));
  }
  void device_changed(int device) override { calls.push_back("device " + std::to_string(device)); }
  void oneshot_changed() override { calls.push_back("oneshot"); }
  void ports_changed() override { calls.push_back("ports"); }
  void border_changed() override { calls.push_back("border"); }
  int32_t ask_in_value(const std::string& instruction_label, const std::string& port_label) override {
    calls.push_back("ask [" + instruction_label + "] [" + port_label + "]");
    return in_answer;
  }
  void nmi_gate_changed(bool enabled) override { calls.push_back(enabled ? "nmi on" : "nmi off"); }
  void int_gate_changed(bool enabled) override { calls.push_back(enabled ? "int on" : "int off"); }

 private:
  // Picks the queue and the name in the log: 0 is the memory-mapped terminal, 1 the port one.
  static int index(Terminal t) { return t == Terminal::memory_mapped ? 0 : 1; }
};

}  // namespace corvanta::testing
