#include "held_close.h"

#include <QCloseEvent>
#include <QWidget>
#include <utility>

namespace corvanta {

bool HeldClose::hold(QCloseEvent* event) {
  if (commands_ == 0) return false;
  close_held_ = true;
  event->ignore();
  return true;
}

HeldClose::Command::Command(HeldClose& held) : held_(held) { ++held_.commands_; }

// Closed at the end of the command itself: a window closed on delete is deleted once the events
// run again from where the command was called, no longer under it.
HeldClose::Command::~Command() {
  if (--held_.commands_ == 0 && std::exchange(held_.close_held_, false)) held_.window_.close();
}

}  // namespace corvanta
