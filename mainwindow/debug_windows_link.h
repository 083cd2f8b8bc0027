// The main window's side of the debugging windows: it opens the Fast Debugger - Breakpoints
// Manager (8), the Simulation Log Viewer (26), Watch Variables (39) and the Viewer (63),
// answers what they ask of the simulator, and passes them the run's calls: the redraw after
// each step, the write tracking, the log rows and log.txt after Stop. The log viewer's rows,
// the watch lists and the write history live here, so they outlast their windows.
#pragma once

#include <QPointer>

#include "debugging/breakpoints_manager.h"
#include "debugging/debug_main_window_link.h"
#include "debugging/log_viewer_state.h"
#include "debugging/report_viewer.h"
#include "debugging/simulation_log_viewer.h"
#include "debugging/watch_host.h"
#include "debugging/watch_window.h"
#include "debugging/watch_window_link.h"
#include "run/tool_windows.h"

namespace corvanta {

class MainWindow;

class DebugWindowsLink : public ToolWindows, public DebugMainWindowLink, public WatchWindowLink {
 public:
  explicit DebugWindowsLink(MainWindow& main_window);
  ~DebugWindowsLink() override;

  // With a program loaded opens the Breakpoints Manager, else "Please load program file first.".
  void menubreak_Click();
  void menulogviewer_Click();
  void menuwatch_Click();
  // The open windows, or nullptr.
  BreakpointsManager* breakpoints_manager() const;
  SimulationLogViewer* log_viewer() const;
  WatchWindow* watch_window() const;
  ReportViewer* viewer() const;
  // The Viewer opened when needed, showing a report under its caption.
  void show_report(const QString& caption, const QString& text);

  // ToolWindows
  void refresh_views() override;
  void refreshwatch() override;
  void watchvariableswriteaccess() override;
  void reset_watch_history() override;
  bool log_viewer_open() const override { return log_viewer() != nullptr; }
  bool log_viewer_takes_rows() const override;
  void logadd(const std::string& row) override;
  void logclean() override;
  void show_log_file(const QString& path) override;
  void open_window(ToolWindow window) override;
  bool idle_between_instructions() const override;
  StepWatch* step_watch() override;

  // DebugMainWindowLink
  MachineCodeBreakpointList& machine_code_breakpoints() override;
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
  bool relative_branch_hex() const override;

  // WatchWindowLink
  WatchLists& watch_lists() override { return watch_lists_; }
  WatchWriteHistory& watch_history() override { return watch_history_; }
  std::span<uint8_t> watch_memory() override;
  int32_t last_write_address() const override;
  QString last_path() const override;

 private:
  // What the run's batches follow inside the engine's steps: the Breakpoints Manager's PC line
  // where it may move, and the writes to watched variables.
  class WindowsStepWatch : public StepWatch {
   public:
    // Either may be nullptr (not followed); marks and the last write seen as they stand now.
    void follow(BreakpointsManager* manager, WatchWindow* watch, WatchWriteHistory& history);
    void at_address(uint16_t pc) override { manager_->follow_pc(pc); }
    void written(std::span<const int32_t> addresses) override { watch_->written_at(addresses); }

   private:
    BreakpointsManager* manager_ = nullptr;
    WatchWindow* watch_ = nullptr;
  };

  // What the watch lists ask: settings, the loaded program, window 39.
  class WatchHostSide : public WatchHost {
   public:
    explicit WatchHostSide(DebugWindowsLink& link) : link_(link) {}
    int32_t get_setting_num(const Setting& entry) override;
    void save_setting_num(const Setting& entry, int32_t value) override;
    std::string program_file() override;
    bool watch_window_open() override;
    void refreshwatch() override;
    void set_sort_caption(const std::string& caption) override;

   private:
    DebugWindowsLink& link_;
  };

  ReportViewer& open_viewer();
  bool following_steps() const;
  // Watch Variables open with its write tracking on, or nullptr.
  WatchWindow* tracking_watch_window() const;

  MainWindow& main_window_;
  LogViewerState log_state_;
  QPointer<BreakpointsManager> breakpoints_manager_;
  QPointer<SimulationLogViewer> simulation_log_viewer_;
  QPointer<WatchWindow> watch_window_;
  WatchHostSide watch_host_{*this};
  WatchLists watch_lists_{watch_host_};
  WatchWriteHistory watch_history_;
  WindowsStepWatch step_watch_;
  QPointer<ReportViewer> report_viewer_;
};

}  // namespace corvanta
