// The one interface through which the bus reaches everything outside the processor: the
// external modules, the two terminals' queues and screens, the Peripheral Devices and I/O
// Ports Editor redraws, the ZX Spectrum border, the IN prompt and the interrupt buttons. The
// windows side implements it; the bus decides when each call happens.
#pragma once

#include <cstdint>
#include <string>

namespace corvanta {

enum class Terminal { memory_mapped, port_mapped };

class BusPeripherals {
 public:
  virtual ~BusPeripherals() = default;

  // External modules, slots 1..5 in order. A read starts with value -1; each module gets
  // what the previous one left and may answer with 0 or more. The result is the final value;
  // a module may also change the address or port, and the read goes on with the changed one.
  virtual int32_t module_readmem(int32_t& address, int32_t value) = 0;
  virtual void module_writemem(int32_t address, int32_t value) = 0;
  // Whether a module takes part in memory reads and writes; while none does, a batch of steps
  // lets them pass the modules by. Asked once per batch; an implementation that cannot tell
  // answers true.
  virtual bool modules_see_memory() const { return true; }
  virtual int32_t module_readio(int32_t& port, int32_t value) = 0;
  virtual void module_writeio(int32_t port, int32_t value) = 0;

  // Terminal input queue and output screen.
  virtual bool terminal_input_waiting(Terminal t) = 0;
  virtual uint8_t terminal_take_input(Terminal t) = 0;
  virtual void terminal_output(Terminal t, uint8_t byte) = 0;

  // Peripheral Devices window: redraw device 1..6 (only when the window is open).
  virtual void device_changed(int device) = 0;
  virtual void oneshot_changed() = 0;
  // I/O Ports Editor: redraw after a port access (only when open and refreshing).
  virtual void ports_changed() = 0;
  // ZX Spectrum ROM Interface: repaint the border in `zx_border`.
  virtual void border_changed() = 0;

  // IN Instruction Entry Dialog: the two label texts; returns the byte entered.
  virtual int32_t ask_in_value(const std::string& instruction_label, const std::string& port_label) = 0;

  // The main window's "&NMI" and "&INT" buttons follow the interrupt gate.
  virtual void nmi_gate_changed(bool enabled) = 0;
  virtual void int_gate_changed(bool enabled) = 0;
};

// Run between two instructions (window refresh, log row, breaks, module refresh).
class StepServices {
 public:
  virtual ~StepServices() = default;
  virtual void after_instruction() = 0;
};

}  // namespace corvanta
