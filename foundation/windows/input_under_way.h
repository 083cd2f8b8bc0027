// When the user made the key or click whose handling is under way. A command that asks may tell
// a press made while earlier work held the events, which waited for it in the queue, from one made
// once that work was done: the Step pressed while a Step works is queued, at most four deep.
#pragma once

#include <QEvent>
#include <chrono>
#include <optional>

namespace corvanta {

using InputTime = std::chrono::steady_clock::time_point;

// Made by the program's application object for each event it delivers, for the length of that
// delivery (work_under_way.h).
class InputUnderWay {
 public:
  explicit InputUnderWay(const QEvent& event);
  ~InputUnderWay();
  InputUnderWay(const InputUnderWay&) = delete;
  InputUnderWay& operator=(const InputUnderWay&) = delete;
};

// When the innermost event under way was made, on the steady clock, when it is the user's key,
// click or wheel turn, or a shortcut of a key; nothing for any other event, for input the program
// or a test made without the window system's stamp, or without CountingApplication.
std::optional<InputTime> input_made_at();

// The window system stamps each key and click in milliseconds of a clock of its own; when an
// event stamped `stamp` and taken in `now` was made on ours. Learnt from the events themselves:
// the one taken soonest after it was made is the reference, taken as made when it was taken, and
// another was made as many milliseconds after it as their stamps lie apart. An event that would
// so have been made after it was taken was taken sooner, and becomes the reference. Where the
// clocks drift apart (a display on another machine) the reference ages by a millisecond a second,
// and the next event taken at once sets it again. Stamps of 32 bits wrap; their differences are
// taken modulo 2^32.
class InputClock {
 public:
  InputTime made_at(quint64 stamp, InputTime now);

 private:
  std::optional<quint32> reference_stamp_;
  InputTime reference_made_;
};

}  // namespace corvanta
