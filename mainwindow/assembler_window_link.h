// The main window's side of the assembler window: it opens the window from Tools > Assembler,
// answers what the window asks of the simulator (run state, run commands, loading an
// assembled program into memory) and tells it when a run starts and stops.
#pragma once

#include <QPointer>
#include <memory>

#include "asmwindows/asm_window_context.h"
#include "asmwindows/assembler_window.h"
#include "foundation/write_permission.h"
#include "main_window_simulator.h"
#include "run/tool_windows.h"

namespace corvanta {

class MainWindow;

class AssemblerWindowLink : public MainWindowSimulator, public ToolWindows {
 public:
  explicit AssemblerWindowLink(MainWindow& main_window);
  ~AssemblerWindowLink() override;

  // Shows the one assembler window, opening it first when needed.
  void open_assembler_window();
  AssemblerWindow* assembler_window() const { return window_; }
  // A compile error in an included assembly file: the Quick Assembler Editor, which belongs to
  // the assembler window (opened first when it is closed), shows the file with the line marked.
  void show_included_file_line(const QString& path, int32_t line);
  AsmWindowContext& assembler_context() { return *context_; }
  // The folders the assembler and BASIC windows share.
  ProgramFolders& folders() { return program_folders_; }

  // The run-dependent items of the window's Edit menu follow the run.
  void run_started(uint16_t pc) override;
  void run_stopped() override;
  void loop_ended() override;
  // Source tracking and the source editor's breakpoints during a run.
  void assembler_marks(uint16_t executed, uint16_t next) override;
  const uint8_t* assembler_mark_slots() const override;
  void assembler_batch_marks(const TrackedRun& run, uint16_t next) override;
  bool editor_breakpoint_hit(uint16_t pc) override;
  void editor_breakpoint_addresses(std::vector<uint16_t>& addresses) const override;
  // Idle unless the assembler window tracks source lines or holds breakpoints; apart from its
  // marks while they wait for a frame, and its breakpoints, at which the run stops to ask.
  bool idle_between_instructions() const override;
  bool idle_apart_from_tracking_marks() const override;
  // Auto start: window 17.
  void open_window(ToolWindow window) override;

 private:
  // The one assembler window, created and loaded when there is none.
  AssemblerWindow& created_window();

  ProgramFolders program_folders_;
  std::unique_ptr<AsmWindowContext> context_;
  QPointer<AssemblerWindow> window_;
};

}  // namespace corvanta
