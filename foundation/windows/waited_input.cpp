// The window system stamps each key and click in milliseconds of its own clock, which runs at the
// rate of ours but from another start. The difference of the two clocks is learnt from the events
// themselves: one taken at once shows it but for a few milliseconds, one that waited shows it
// short by its wait, so the greatest difference seen is the truest, and an event's wait is how far
// it falls short of that. No event is judged to have waited longer than it did. Where the clocks
// drift apart (a display on another machine) the greatest difference would grow stale and make
// every event look late: it shrinks by a millisecond a second, and the next event taken at once
// sets it again. The stamps have 32 bits and wrap, so the sums are taken modulo 2^32. An event
// without a stamp (one that the program or a test made) is never judged.
#include "waited_input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace corvanta {

namespace {

uint32_t milliseconds_of(std::chrono::steady_clock::time_point time) {
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count());
}

// How far a lies after b, for two values within 2^31 of each other modulo 2^32.
int32_t after(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b); }

bool drop(QEvent* event) {
  // Taken, so that a key is not tried as a shortcut either.
  event->accept();
  return true;
}

}  // namespace

std::chrono::milliseconds WaitedInput::waited(const QInputEvent& event) {
  const auto now = std::chrono::steady_clock::now();
  const uint32_t lead = static_cast<uint32_t>(event.timestamp()) - milliseconds_of(now);
  std::optional<uint32_t> truest;
  if (lead_) {
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(now - lead_learnt_).count();
    truest = *lead_ - static_cast<uint32_t>(since / 1000);
  }
  if (!truest || after(lead, *truest) >= 0) {
    lead_ = lead;
    lead_learnt_ = now;
    return {};
  }
  return std::chrono::milliseconds(after(*truest, lead));
}

bool WaitedInput::late(const QInputEvent& event) {
  if (&event == passed_ && event.timestamp() == passed_stamp_) return false;
  if (waited(event) > bound_) return true;
  passed_ = &event;
  passed_stamp_ = event.timestamp();
  return false;
}

bool WaitedInput::eventFilter(QObject*, QEvent* event) {
  if (!event->isInputEvent()) return false;
  const auto& input = static_cast<const QInputEvent&>(*event);
  if (input.timestamp() == 0) return false;
  switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
      if (!late(input)) return false;
      dropped_keys_.insert(static_cast<const QKeyEvent&>(input).key());
      return drop(event);
    case QEvent::KeyRelease: {
      waited(input);
      const auto& key = static_cast<const QKeyEvent&>(input);
      if (!dropped_keys_.contains(key.key())) return false;
      if (!key.isAutoRepeat()) dropped_keys_.remove(key.key());
      return drop(event);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (!late(input)) return false;
      dropped_buttons_ |= static_cast<const QMouseEvent&>(input).button();
      return drop(event);
    case QEvent::MouseButtonRelease: {
      waited(input);
      const Qt::MouseButton button = static_cast<const QMouseEvent&>(input).button();
      if (!dropped_buttons_.testFlag(button)) return false;
      dropped_buttons_ &= ~Qt::MouseButtons(button);
      return drop(event);
    }
    case QEvent::Wheel: return late(input) && drop(event);
    default:
      // A move and the like only tell the clock.
      waited(input);
      return false;
  }
}

void drop_input_that_waited() {
  auto* filter = new WaitedInput;
  filter->setParent(qApp);
  qApp->installEventFilter(filter);
}

}  // namespace corvanta
