// A run controller over a fresh machine, with a host that records what the window would show
// and answers the INT questions from a script, and a log viewer that collects rows.
#pragma once

#include <QCoreApplication>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/settings_store.h"
#include "run/run_controller.h"

namespace corvanta {

struct RecordingHost : RunHost {
  int panel_redraws = 0;
  RunControls controls;
  int32_t checked_rate = 0;
  std::vector<QString> summaries, notices, questions;
  std::deque<std::optional<QString>> answers;
  // Runs while a question is shown, as the user's clicks would during a modal dialog.
  std::function<void()> while_asking;
  bool dialog_open = false;
  // When the Step under way was pressed; nothing for one the test asks for itself.
  std::optional<std::chrono::steady_clock::time_point> pressed_at;

  void ekran() override { ++panel_redraws; }
  void controls_changed(const RunControls& c) override { controls = c; }
  void rate_checked(int32_t rate) override { checked_rate = rate; }
  void show_summary(const QString& text) override { summaries.push_back(text); }
  void show_notice(const QString& text) override { notices.push_back(text); }
  std::optional<QString> ask(const QString& question) override {
    questions.push_back(question);
    if (while_asking) while_asking();
    if (answers.empty()) return std::nullopt;
    const std::optional<QString> answer = std::move(answers.front());
    answers.pop_front();
    return answer;
  }
  bool command_dialog_open() const override { return dialog_open; }
  std::optional<std::chrono::steady_clock::time_point> command_pressed_at() const override { return pressed_at; }
};

struct LogViewerWindows : ToolWindows {
  bool viewer_open = false;
  bool viewer_full = false;  // or showing a log file
  std::vector<std::string> viewer_rows;
  bool log_viewer_open() const override { return viewer_open; }
  bool log_viewer_takes_rows() const override { return viewer_open && !viewer_full; }
  void logadd(const std::string& row) override { viewer_rows.push_back(row); }
};

class RunFixture {
 public:
  RunFixture() : store(dir.filePath(QStringLiteral("settings.ini"))), run(context, host, store) {
    context.last_path = dir.path() + QStringLiteral("/");
    context.machine.settings.ff_power_on = false;
    run.reset_hold_ms = 0;
  }

  void load(uint16_t address, std::initializer_list<uint8_t> bytes) {
    for (uint8_t b : bytes) context.machine.memory[address++] = b;
  }
  // Runs loop ticks until the loop ends (or the limit is reached); returns the ticks run.
  int ticks_until_loop_ends(int limit = 100000) {
    int ticks = 0;
    while (context.run.loop_active && ticks < limit) {
      run.tick();
      ++ticks;
    }
    return ticks;
  }
  // Lets the RESET hold and other short timers fire.
  static void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

  Machine& m() { return context.machine; }
  RunState& s() { return context.run; }

  QTemporaryDir dir;
  SettingsStore store;
  SimulatorContext context;
  RecordingHost host;
  RunController run;
};

}  // namespace corvanta
