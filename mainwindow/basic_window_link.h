// The main window's side of the BASIC Compiler window: it opens the window from Tools > BASIC
// Compiler and by auto start, answers what the window asks of the simulator (run state, run
// commands, loading the built program, the BASIC line map and tracking), tells it when a run
// starts and stops and lets it mark and break after every step, and hands freshly compiled
// assembler output to the assembler window.
#pragma once

#include <QPointer>
#include <memory>

#include "basicwindows/basic_compiler_window.h"
#include "basicwindows/basic_run_link.h"
#include "basicwindows/basic_window_context.h"
#include "main_window_simulator.h"
#include "run/tool_windows.h"

namespace corvanta {

class AssemblerWindowLink;
class MainWindow;

class BasicWindowLink : public MainWindowSimulator, public BasicRunLink, public ToolWindows {
 public:
  BasicWindowLink(MainWindow& main_window, AssemblerWindowLink& assembler_link);
  ~BasicWindowLink() override;

  // Shows the one BASIC Compiler window, opening it first when needed.
  void open_basic_window();
  BasicCompilerWindow* basic_window() const { return window_; }
  // The compiler's side shared by the window and the maker's panel.
  BasicWindowContext& basic_context() { return *context_; }

  // BasicRunLink
  const BasicLineMap& basic_map() const override;
  BasicBreakpointList& bas_breakpoints() override;
  bool basic_map_ready() const override;
  int32_t basic_tracking() const override;
  int32_t basic_tracked_pc() const override;
  void menutracking_Click() override;
  void run_to_next_basic_statement() override;

  // ToolWindows: the window's run entries, marks and breakpoints follow the run.
  void run_started(uint16_t pc) override;
  void run_stopped() override;
  void loop_ended() override;
  bool basic_window_open() const override { return window_ != nullptr; }
  void markline(uint16_t pc) override;
  bool editor_breakpoint_hit(uint16_t pc) override;
  void basic_tracking_changed() override;
  // Idle unless the window tracks a map of its source or holds breakpoints for the run; apart
  // from the run's own marking and breaking, idle unless a stop mark waits to be removed or
  // the Quick Basic Editor holds breakpoints.
  bool idle_between_instructions() const override;
  bool idle_apart_from_tracking_marks() const override;
  // Auto start: window 16.
  void open_window(ToolWindow window) override;

 private:
  // Reloads the assembler window with asm_path when it shows that file, or when select is
  // true (which makes it the window's file); never over unsaved edits there.
  void hand_over_compiled_asm(const QString& asm_path, bool select);
  // Shows the assembler window, with asm_path as its file unless that is "" or the window
  // holds unsaved edits.
  void open_assembler_editor(const QString& asm_path);

  AssemblerWindowLink& assembler_link_;
  std::unique_ptr<BasicWindowContext> context_;
  QPointer<BasicCompilerWindow> window_;
};

}  // namespace corvanta
