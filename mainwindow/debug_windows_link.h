// The main window's side of the debugging windows: it opens the Fast Debugger - Breakpoints
// Manager (8), the Simulation Log Viewer (26) and the Viewer (63), answers what they ask of the
// simulator, and passes them the run's calls: the redraw after each step, the log rows and
// log.txt after Stop. The log viewer's rows live here, so they outlast its window.
#pragma once

#include <QPointer>

#include "debug_simulator_link.h"
#include "form26.h"
#include "form63.h"
#include "form8.h"
#include "log_viewer_state.h"
#include "tool_windows.h"

namespace corvanta {

class Form1;

class DebugWindowsLink : public ToolWindows, public DebugSimulatorLink {
 public:
  explicit DebugWindowsLink(Form1& main_window);
  ~DebugWindowsLink() override;

  // With a program loaded opens the Breakpoints Manager, else "Please load program file first.".
  void menubreak_Click();
  void menulogviewer_Click();
  // The open windows, or nullptr.
  Form8* breakpoints_manager() const;
  Form26* log_viewer() const;
  Form63* viewer() const;
  // The Viewer opened when needed, showing a report under its caption.
  void show_report(const QString& caption, const QString& text);

  // ToolWindows
  void refresh_views() override;
  bool log_viewer_open() const override { return log_viewer() != nullptr; }
  void logadd(const std::string& row) override;
  void logclean() override;
  void show_log_file(const QString& path) override;
  void open_window(int16_t window) override;
  bool idle_between_instructions() const override;

  // DebugSimulatorLink
  FdBreakpointList& fd_breakpoints() override;
  int32_t reg_pc() const override;
  bool sim_running() const override;
  int32_t sim_rate() const override;
  void menustart_Click() override;
  void menustep_Click() override;
  void menustop_Click() override;
  void select_rate(int32_t rate) override;
  void ekran() override;
  QString program_file() const override;
  std::span<const uint8_t> memory() const override;
  int32_t program_end() const override;
  bool unofficial_instructions() const override;

 private:
  Form63& open_viewer();
  bool following_steps() const;

  Form1& main_window_;
  LogViewerState log_state_;
  QPointer<Form8> form8_;
  QPointer<Form26> form26_;
  QPointer<Form63> form63_;
};

}  // namespace corvanta
