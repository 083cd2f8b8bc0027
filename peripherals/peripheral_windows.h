// The machine views and the peripheral devices behind the main window: Memory Editors 1-3,
// Peripheral Devices, the I/O Ports Editor, the Video Memory Screen, the two terminals, the
// ZX Spectrum ROM Interface and the external modules with their window. They answer the bus's
// device, terminal and module calls and the run's tool-window calls. Calls made inside an
// instruction only mark what changed; the open views repaint from a frame timer (and the
// power-on reset's or a load's refresh), so no window event runs inside an instruction except
// the modal IN prompt.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <array>
#include <memory>

#include "engine/bus_peripherals.h"
#include "engine/zx_services.h"
#include "external_modules.h"
#include "external_modules_window.h"
#include "io_ports_editor.h"
#include "memory_editor.h"
#include "peripheral_devices_window.h"
#include "peripheral_host.h"
#include "run/tool_windows.h"
#include "server_socket.h"
#include "terminal_window.h"
#include "video_memory_screen.h"
#include "zx_spectrum_window.h"

namespace corvanta {

class PeripheralWindows : public QObject, public BusPeripherals, public ToolWindows {
  Q_OBJECT
 public:
  explicit PeripheralWindows(PeripheralHost& host);
  ~PeripheralWindows() override;

  // The open window, or nullptr.
  MemoryEditor* memory_editor(int index) const { return editors_[index]; }  // index 0..2
  PeripheralDevicesWindow* devices_window() const { return devices_; }
  IoPortsEditor* ports_window() const { return ports_; }
  VideoMemoryScreen* video_window() const { return video_; }
  TerminalWindow* terminal_window(Terminal t) const { return terminals_[t == Terminal::memory_mapped ? 0 : 1]; }
  ZxSpectrumWindow* zx_window() const { return zx_; }
  ZxState& zx_state() { return zx_state_; }
  ExternalModulesWindow* modules_window() const { return modules_window_; }
  ExternalModules& modules() { return modules_; }
  // Connects the module slots as the settings hold them (the main window's settings load).
  void kreirajobjekte() { modules_.kreirajobjekte(); }
  // Lets outside programs call `server` through the user's socket (server_socket_path())
  // while this object lives; when that cannot be, says why in a notice and on the standard
  // error.
  void serve_outside_programs();
  // "Show ASCII Characters" changed: the open memory editors load again.
  void reload_memory_editors();
  // Repaints what the run changed since the last frame.
  void repaint_views();

  // BusPeripherals
  int32_t module_readmem(int32_t& address, int32_t value) override {
    return modules_.host().any_on() ? modules_.host().readmem(address) : value;
  }
  void module_writemem(int32_t address, int32_t value) override {
    if (modules_.host().any_on()) modules_.host().writemem(address, value);
  }
  bool modules_see_memory() const override { return modules_.host().any_on(); }
  int32_t module_readio(int32_t& port, int32_t value) override {
    return modules_.host().any_on() ? modules_.host().readio(port) : value;
  }
  void module_writeio(int32_t port, int32_t value) override {
    if (modules_.host().any_on()) modules_.host().writeio(port, value);
  }
  bool terminal_input_waiting(Terminal t) override;
  uint8_t terminal_take_input(Terminal t) override;
  void terminal_output(Terminal t, uint8_t byte) override;
  void device_changed(int device) override;
  void oneshot_changed() override;
  void ports_changed() override;
  void border_changed() override;
  int32_t ask_in_value(const std::string& instruction_label, const std::string& port_label) override;
  void nmi_gate_changed(bool) override {}
  void int_gate_changed(bool) override {}

  // ToolWindows
  void modules_init() override { modules_.host().call_modules(ModuleMethod::objectinit); }
  void modules_refresh() override {
    if (modules_.host().any_on()) modules_.host().call_modules(ModuleMethod::objectrefresh);
  }
  void modules_term() override { modules_.host().call_modules(ModuleMethod::objectterm); }
  void refresh_views() override;
  void open_window(ToolWindow window) override;
  // The ZX Spectrum services after every instruction while the interface is on.
  void zx_services() override;
  void zx_actions(const ZxActions& actions) override;
  // A slot in use is called after every instruction, and so are the ZX Spectrum services.
  bool idle_between_instructions() const override;
  bool zx_and_modules_only_between_instructions() const override { return true; }
  ToolWindows* zx_and_modules_link() override { return this; }
  ZxState* zx_only_between_instructions() override;

 private:
  // Shows the window of the slot, made by `make` and loaded first when none is open.
  template <typename W, typename Make>
  W* show(QPointer<W>& slot, Make make);
  bool any_view_open() const;

  PeripheralHost& host_;
  std::array<QPointer<MemoryEditor>, 3> editors_;
  QPointer<PeripheralDevicesWindow> devices_;
  QPointer<IoPortsEditor> ports_;
  QPointer<VideoMemoryScreen> video_;
  std::array<QPointer<TerminalWindow>, 2> terminals_;
  QPointer<ZxSpectrumWindow> zx_;
  ZxState zx_state_;
  QPointer<ExternalModulesWindow> modules_window_;
  ExternalModules modules_;
  // After the modules, so that it goes before the api it calls.
  std::unique_ptr<ServerSocket> server_socket_;
  QTimer frame_timer_;
  bool views_due_ = false;
  bool ports_due_ = false;
};

}  // namespace corvanta
