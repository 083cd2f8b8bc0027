#include "input_under_way.h"

#include <QInputEvent>
#include <cstdint>
#include <vector>

namespace corvanta {

namespace {

// For each event under way, innermost last: when the user made it, where it is their input.
std::vector<std::optional<InputTime>> under_way;
// The key of the shortcut override last taken in: the shortcut that may follow is that key's.
std::optional<InputTime> last_key_made;
InputClock input_clock;

std::optional<InputTime> made_at(const QEvent& event) {
  if (event.type() == QEvent::Shortcut) return last_key_made;
  if (!event.isInputEvent()) return std::nullopt;
  const quint64 stamp = static_cast<const QInputEvent&>(event).timestamp();
  std::optional<InputTime> made;
  if (stamp != 0) made = input_clock.made_at(stamp, std::chrono::steady_clock::now());
  if (event.type() == QEvent::ShortcutOverride) last_key_made = made;
  return made;
}

}  // namespace

InputUnderWay::InputUnderWay(const QEvent& event) { under_way.push_back(made_at(event)); }

InputUnderWay::~InputUnderWay() { under_way.pop_back(); }

std::optional<InputTime> input_made_at() { return under_way.empty() ? std::nullopt : under_way.back(); }

InputTime InputClock::made_at(quint64 stamp, InputTime now) {
  const auto stamp_32 = static_cast<quint32>(stamp);
  if (reference_stamp_) {
    const auto aged = std::chrono::duration_cast<std::chrono::seconds>(now - reference_made_).count();
    const auto after_reference = static_cast<int32_t>(stamp_32 - *reference_stamp_);
    const InputTime made = reference_made_ + std::chrono::milliseconds(int64_t{after_reference} + aged);
    if (made <= now) return made;
  }
  reference_stamp_ = stamp_32;
  reference_made_ = now;
  return now;
}

}  // namespace corvanta
