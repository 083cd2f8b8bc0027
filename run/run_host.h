// What the run controller asks of the window that shows it: the register panel, the state
// of the run controls, the Rate menu's check mark, the summary and notices, the questions of
// the INT command, and when a Step was pressed.
#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>

#include "run_state.h"

namespace corvanta {

class RunHost {
 public:
  virtual ~RunHost() = default;
  virtual void ekran() = 0;
  virtual void controls_changed(const RunControls& controls) = 0;
  virtual void rate_checked(int32_t rate) = 0;
  virtual void show_summary(const QString& text) = 0;
  virtual void show_notice(const QString& text) = 0;
  // The typed answer; nullopt after Cancel or when no question could be shown.
  virtual std::optional<QString> ask(const QString& question) = 0;
  // Whether a modal dialog a command opened is up (an input box, a message, an option picker):
  // the run waits until it closes, so that the command runs to its end before the next
  // instruction and no dialog of the run (the IN prompt) opens over it.
  virtual bool command_dialog_open() const = 0;
  // When the user made the key or click that asks for the command under way, as the window
  // system stamped it; nothing for a command the program runs itself.
  virtual std::optional<std::chrono::steady_clock::time_point> command_pressed_at() const = 0;
};

}  // namespace corvanta
