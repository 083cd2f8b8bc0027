// Options read at load: the switches, clock and timer fall back to their defaults outside their
// ranges, so none can end up at a value the run cannot use; the delays and the rate of Run To
// Next BASIC Statement are taken as stored.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <limits>

#include "foundation/settings_store.h"
#include "run/simulator_options.h"

namespace corvanta {
namespace {

class StoredOptions : public testing::Test {
 protected:
  QTemporaryDir dir;
  SettingsStore store{dir.filePath(QStringLiteral("settings.ini"))};
};

TEST_F(StoredOptions, DefaultsOfAnEmptyStore) {
  const SimulatorOptions o = load_simulator_options(store);
  EXPECT_EQ(o.sim_rate, 4);
  EXPECT_EQ(o.delay_waits(2), 140);
  EXPECT_EQ(o.delay_waits(3), 24);
  EXPECT_EQ(o.delay_waits(4), 5);
  EXPECT_EQ(o.delay_waits(5), 0);
  EXPECT_FLOAT_EQ(o.engine.clock_mhz, 4.0f);
  EXPECT_TRUE(o.engine.ff_power_on);
  EXPECT_TRUE(o.engine.halt_stops);
  EXPECT_EQ(o.next_basic_rate, 2);
  EXPECT_EQ(ultimate_timer_interval(store), 500);
}

TEST_F(StoredOptions, ClockFrequencyOutsideItsRangeFallsBackToFourMegahertz) {
  const std::pair<const char*, float> cases[] = {{"3.5", 3.5f}, {"0.01", 0.01f}, {"120", 120.0f}, {"0", 4.0f},
                                                 {"-2", 4.0f},  {"121", 4.0f},   {"fast", 4.0f}};
  for (const auto& [text, mhz] : cases) {
    store.save_setting(QStringLiteral("Clock Frequency"), QString::fromLatin1(text));
    EXPECT_FLOAT_EQ(load_simulator_options(store).engine.clock_mhz, mhz) << text;
  }
}

// The delays and the rate of Run To Next BASIC Statement are taken as stored, which the run
// gives a meaning; only the Options commands check their ranges.
TEST_F(StoredOptions, DelaysAndTheNextStatementRateAreTakenAsStored) {
  for (const int32_t stored : {1, 200, 0, -5, 201, std::numeric_limits<int32_t>::max()}) {
    store.save_setting_num(QStringLiteral("Simulation Rate Slow Delay"), stored);
    store.save_setting_num(QStringLiteral("Simulation Rate Normal Delay"), stored);
    store.save_setting_num(QStringLiteral("Simulation Rate Fast Delay"), stored);
    store.save_setting_num(QStringLiteral("Run To Next BASIC Statement Simulation Rate"), stored);
    const SimulatorOptions o = load_simulator_options(store);
    EXPECT_EQ(o.delay_waits(2), stored);
    EXPECT_EQ(o.delay_waits(3), stored);
    EXPECT_EQ(o.delay_waits(4), stored);
    EXPECT_EQ(o.next_basic_rate, stored);
  }
}

TEST_F(StoredOptions, TimerIntervalOutsideItsRangeFallsBack) {
  const std::pair<const char*, int32_t> intervals[] = {
      {"250", 250}, {"0", 500}, {"-1", 500}, {"2001", 500}, {"x", 500}};
  for (const auto& [stored, used] : intervals) {
    store.save_setting(QStringLiteral("Ultimate Timer"), QString::fromLatin1(stored));
    EXPECT_EQ(ultimate_timer_interval(store), used) << stored;
  }
}

TEST_F(StoredOptions, TextNumbersAreReadByTheirLeadingNumber) {
  store.save_setting(QStringLiteral("Simulation Rate"), QStringLiteral("5.5 fast"));
  store.save_setting(QStringLiteral("Starting Address"), QStringLiteral("256"));
  store.save_setting(QStringLiteral("FF Power On Defaults"), QStringLiteral("OFF"));
  const SimulatorOptions o = load_simulator_options(store);
  EXPECT_EQ(o.sim_rate, 6);
  EXPECT_EQ(o.engine.start_address, 256);
  EXPECT_FALSE(o.engine.ff_power_on);
}

}  // namespace
}  // namespace corvanta
