// A catalogue entry: how each kind of reading turns a stored number into what its reader sees,
// and which value names a family of settings holds.
#include "foundation/setting.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace corvanta {
namespace {

constexpr int32_t most = std::numeric_limits<int32_t>::max();
constexpr int32_t least = std::numeric_limits<int32_t>::min();

TEST(Setting, EachReadingGivesItsReaderWhatItTakes) {
  struct Case {
    Setting entry;
    int64_t stored;
    int32_t read;
  };
  const Case cases[] = {
      {number_as_stored("Interval", 10), -4, -4},
      {number_as_stored("Interval", 10), most, most},
      {on_off_setting("Switch", 1), 7, 7},
      {bounded_number("Scale", 100, 10, 400), 5, 10},
      {bounded_number("Scale", 100, 10, 400), 250, 250},
      {bounded_number("Scale", 100, 10, 400), int64_t{most} + 1, 400},
      {bounded_number("Scale", 100, 10, 400), int64_t{least} - 1, 10},
      {fallback_number("Sort", 0, 0, 7), 9, 3},  // the default handed in, not the entry's
      {fallback_number("Sort", 0, 0, 7), 7, 7},
      {fallback_number("Sort", 0, 0, 7), -1, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.entry.reading_of(c.stored, 3), c.read) << c.entry.name << " stored as " << c.stored;
}

TEST(Setting, AFamilyHoldsTheNamesItBeginsOrTheSubkeyEndingsItNames) {
  constexpr Setting colours = bounded_number("EC Color*", 0, 0, 0xFFFFFF);
  constexpr Setting heights = bounded_number("_height", 0, 0, 1 << 18);
  constexpr Setting single = on_off_setting("Tips", 1);
  EXPECT_TRUE(colours.is_family());
  EXPECT_TRUE(heights.is_family());
  EXPECT_FALSE(single.is_family());
  EXPECT_TRUE(colours.holds("EC ColorKeyword"));
  EXPECT_TRUE(colours.holds("ec colorKeyword"));  // the store compares without letter case
  EXPECT_FALSE(colours.holds("EA ColorKeyword"));
  EXPECT_TRUE(heights.holds("Form2\\Form2_HEIGHT"));
  EXPECT_FALSE(heights.holds("Form2_height"));  // a design geometry lives in its window's subkey
  EXPECT_TRUE(single.holds("TIPS"));
  EXPECT_FALSE(single.holds("Tips2"));
}

TEST(Setting, AKeyNamesItsEntryOrOneMemberOfAFamily) {
  static constexpr Setting colours = bounded_number("EC Color*", 0, 0, 0xFFFFFF);
  static constexpr Setting single = on_off_setting("Tips", 1);
  const SettingKey plain = single;
  EXPECT_EQ(plain.name(), "Tips");
  const SettingKey member = SettingKey::member(colours, "EC ColorKeyword");
  EXPECT_EQ(member.name(), "EC ColorKeyword");
  EXPECT_EQ(&member.entry(), &colours);
  EXPECT_EQ(SettingKey::after_beginning(colours, "Back").name(), "EC ColorBack");
  EXPECT_THROW(SettingKey::member(colours, "EA ColorKeyword"), std::invalid_argument);
  EXPECT_THROW(SettingKey::member(single, "Tips"), std::invalid_argument);
}

}  // namespace
}  // namespace corvanta
