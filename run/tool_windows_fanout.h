// Several tool-window links behind the single ToolWindows the run talks to. Every call reaches
// every link in the order they were added (the assembler side first), with no short cut: a
// link that answers "yes" does not keep the others from seeing the step. Yes/no answers are
// or-ed; the idle answers are true only while every link's is, and
// zx_and_modules_only_between_instructions() while every link is idle or wants only zx_services
// and modules_refresh; zx_only_between_instructions() and step_watch() answer the one link's
// state or watch while every other link is idle, and assembler_mark_slots() the first link's that
// has any.
#pragma once

#include "tool_windows.h"

#include <vector>

namespace corvanta {

class ToolWindowsFanout : public ToolWindows {
 public:
  void add(ToolWindows* link);
  bool empty() const { return links_.empty(); }

  void run_started(uint16_t pc) override;
  void run_stopped() override;
  void loop_ended() override;
  void modules_init() override;
  void modules_refresh() override;
  void modules_term() override;
  void refresh_views() override;
  void refreshwatch() override;
  void watchvariableswriteaccess() override;
  void reset_watch_history() override;
  bool log_viewer_open() const override;
  bool log_viewer_takes_rows() const override;
  void logadd(const std::string& row) override;
  void logclean() override;
  void show_log_file(const QString& path) override;
  bool basic_window_open() const override;
  void markline(uint16_t pc) override;
  void basic_tracking_changed() override;
  void assembler_marks(uint16_t executed, uint16_t next) override;
  const uint8_t* assembler_mark_slots() const override;
  void assembler_batch_marks(const TrackedRun& run, uint16_t next) override;
  bool editor_breakpoint_hit(uint16_t pc) override;
  void editor_breakpoint_addresses(std::vector<uint16_t>& addresses) const override;
  void zx_services() override;
  void open_window(ToolWindow window) override;
  bool idle_between_instructions() const override;
  bool idle_apart_from_tracking_marks() const override;
  bool zx_and_modules_only_between_instructions() const override;
  ToolWindows* zx_and_modules_link() override;
  ZxState* zx_only_between_instructions() override;
  StepWatch* step_watch() override;
  void zx_actions(const ZxActions& actions) override;

 private:
  std::vector<ToolWindows*> links_;
};

}  // namespace corvanta
