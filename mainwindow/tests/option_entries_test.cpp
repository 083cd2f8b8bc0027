// How the Options menu's number entries read a typed answer: addresses, intervals, the clock.
#include "mainwindow/option_entries.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

// The answer is read as hexadecimal, so "12" gives 18 decimal. A trailing space, a fifth digit or
// a sign makes the whole answer -1, which no accepted answer can give, since these run from 0 to
// FFFFh.
TEST(EnteredAddress, PadsShortAnswersAndRefusesTheRest) {
  const std::pair<const char*, int32_t> cases[] = {{"12", 0x12}, {"ab", 0xAB},  {"FFFF", 0xFFFF}, {"0", 0},
                                                   {"XYZ", -1},  {"10000", -1}, {"12 ", -1},      {"-1", -1}};
  for (const auto& [answer, address] : cases)
    EXPECT_EQ(entered_address(QString::fromLatin1(answer)), address) << answer;
}

TEST(UltimateIntervalEntry, AcceptsOneToTwoThousand) {
  // The leading whole number counts and the rest is dropped: "250ms" gives 250, "2.5" gives 2. A
  // number outside 1 to 2000 is refused and not clamped.
  const std::pair<const char*, std::optional<int32_t>> cases[] = {
      {"2000", 2000}, {"1", 1},  {"2001", std::nullopt}, {"0", std::nullopt}, {"", std::nullopt},
      {"250ms", 250}, {"2.5", 2}};
  for (const auto& [answer, interval] : cases)
    EXPECT_EQ(ultimate_interval_entry(QString::fromLatin1(answer)), interval) << answer;
}

TEST(ClockEntry, AcceptsOneHundredthToOneHundredTwentyMegahertz) {
  // Both ends of the range are accepted, and a unit typed after the number is ignored.
  EXPECT_EQ(clock_entry(QStringLiteral("120")), 120.0f);
  EXPECT_EQ(clock_entry(QStringLiteral("0.01")), 0.01f);
  EXPECT_EQ(clock_entry(QStringLiteral("3.5MHz")), 3.5f);
  EXPECT_EQ(clock_entry(QStringLiteral("120.5")), std::nullopt);
  EXPECT_EQ(clock_entry(QStringLiteral("0.009")), std::nullopt);
  EXPECT_EQ(clock_entry(QStringLiteral("fast")), std::nullopt);
}

TEST(ClockSettingText, HasNoZeroBeforeTheLeadingPoint) {
  const std::pair<float, const char*> cases[] = {
      {3.5f, "3.5"}, {0.25f, ".25"}, {4.0f, "4"}, {0.01f, ".01"}, {3.579545f, "3.579545"}};
  for (const auto& [mhz, text] : cases) EXPECT_EQ(clock_setting_text(mhz), QString::fromLatin1(text)) << text;
}

TEST(ClampedEntry, ClampsAndEndsOnZero) {
  EXPECT_EQ(clamped_entry(QStringLiteral("25"), 1, 10), 10);
  EXPECT_EQ(clamped_entry(QStringLiteral("-3"), 1, 10), 1);
  // Zero ends the entry before the clamp is applied, since clamping 0 to 1..10 would give 1. Below
  // zero the clamp does apply, so -3 gives 1.
  EXPECT_EQ(clamped_entry(QStringLiteral("0"), 1, 10), std::nullopt);
  EXPECT_EQ(clamped_entry(QString(), 1, 10), std::nullopt);
}

}  // namespace
}  // namespace corvanta
