// Keys and clicks made while a command holds the events (a large source commented, formatted,
// replaced, saved, printed, loaded or compiled) wait in the queue until it lets events run again.
// Taken in then, a second Alt+E M or a second click on the command's button pressed during the
// freeze ran the command once more, over its own result. A key or click that waited longer than
// a moment for the program is dropped wherever it comes in, once the command has ended or while
// it lets other events run, as a box drops those that came before it (requests_before_box.h).
// Typing into a window that keeps up never waits that long.
#pragma once

#include <QObject>
#include <QSet>
#include <chrono>
#include <cstdint>
#include <optional>

class QInputEvent;

namespace corvanta {

// How long a key or click may wait for the program and still be taken.
inline constexpr std::chrono::milliseconds kLongestInputWait{500};

// An application event filter that drops what waited longer than its bound. A key or button
// whose press was dropped has its release dropped too, so that no window sees half a click.
class WaitedInput : public QObject {
 public:
  explicit WaitedInput(std::chrono::milliseconds bound = kLongestInputWait) : bound_(bound) {}

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  // How long the event waited between the window system stamping it and now.
  std::chrono::milliseconds waited(const QInputEvent& event);
  // Whether a press waited longer than the bound.
  bool late(const QInputEvent& event);

  std::chrono::milliseconds bound_;
  // The window system's clock less ours, in milliseconds modulo 2^32, and when it was learnt.
  std::optional<uint32_t> lead_;
  std::chrono::steady_clock::time_point lead_learnt_;
  QSet<int> dropped_keys_;
  Qt::MouseButtons dropped_buttons_;
  // The last press let through: it goes on from the window to its widget, and stays let through.
  const QEvent* passed_ = nullptr;
  uint64_t passed_stamp_ = 0;
};

// From now on the program drops keys and clicks that waited longer than kLongestInputWait.
void drop_input_that_waited();

}  // namespace corvanta
