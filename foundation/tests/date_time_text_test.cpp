// The date and time stamp of the log lines in the user's regional short form.
#include "foundation/date_time_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <regex>

#include "comma_decimal_locale.h"

namespace corvanta {
namespace {

std::tm fifteenth_of_december() {
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 11;
  local.tm_mday = 15;
  local.tm_hour = 9;
  local.tm_min = 25;
  local.tm_sec = 18;
  return local;
}

TEST(DateTimeText, IsTheRegionalShortDateAndTheTimeWithSeconds) {
  EXPECT_EQ(date_time_text(fifteenth_of_december()), "12/15/26 09:25:18");
  CommaDecimalLocale german;
  EXPECT_EQ(date_time_text(fifteenth_of_december()), "15.12.2026 09:25:18");
}

TEST(DateTimeText, NowHasTheSameForm) {
  EXPECT_TRUE(std::regex_match(date_time_text_now(), std::regex(R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d)")));
}

}  // namespace
}  // namespace corvanta
