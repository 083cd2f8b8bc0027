// When a key or click was made, from the window system's stamp: the event taken soonest after it
// was made sets the difference of the two clocks, an event that waited was made as long before it
// was taken, the stamps wrap at 32 bits, and the difference ages where the clocks drift apart.
#include <gtest/gtest.h>

#include "foundation/windows/input_under_way.h"

namespace corvanta {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

const InputTime start = InputTime() + seconds(1000);

TEST(InputClock, AnEventThatWaitedWasMadeAsLongBeforeItWasTaken) {
  InputClock clock;
  EXPECT_EQ(clock.made_at(5000, start), start);
  // Stamped 20 ms after the first, taken 320 ms after it: it waited 300 ms.
  EXPECT_EQ(clock.made_at(5020, start + milliseconds(320)), start + milliseconds(20));
  // Two stamped alike were made alike, whenever each was taken.
  EXPECT_EQ(clock.made_at(5020, start + milliseconds(321)), start + milliseconds(20));
}

TEST(InputClock, AnEventTakenSoonerThanTheReferenceBecomesIt) {
  InputClock clock;
  // The first waited 50 ms unseen; the next, taken at once, shows it.
  EXPECT_EQ(clock.made_at(5000, start + milliseconds(50)), start + milliseconds(50));
  EXPECT_EQ(clock.made_at(5100, start + milliseconds(100)), start + milliseconds(100));
  EXPECT_EQ(clock.made_at(5000, start + milliseconds(200)), start);
}

TEST(InputClock, StampsThatWrapAtThirtyTwoBitsGoOn) {
  InputClock clock;
  const quint64 last = 0xFFFF'FFF0;
  EXPECT_EQ(clock.made_at(last, start), start);
  EXPECT_EQ(clock.made_at(0x10, start + milliseconds(500)), start + milliseconds(32));
  // A stamp of 64 bits counts by its lower 32, as the window system's do.
  EXPECT_EQ(clock.made_at(0x1'0000'0020, start + milliseconds(500)), start + milliseconds(48));
}

TEST(InputClock, TheDifferenceAgesByAMillisecondASecond) {
  InputClock clock;
  EXPECT_EQ(clock.made_at(5000, start), start);
  // 100 s later by the stamps, taken 100.2 s later: 100 ms of age put it later than its wait.
  EXPECT_EQ(clock.made_at(105'000, start + milliseconds(100'200)), start + milliseconds(100'100));
  // One that would so have been made after it was taken becomes the reference.
  EXPECT_EQ(clock.made_at(205'000, start + milliseconds(200'050)), start + milliseconds(200'050));
}

}  // namespace
}  // namespace corvanta
