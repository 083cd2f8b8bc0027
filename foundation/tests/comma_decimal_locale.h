// Runs a test under a C library locale whose decimal separator is a comma, as Qt sets it from
// LANG=de_DE.UTF-8, and puts the previous locale back afterwards. The locale comes with the
// Debian package locales-all (scripts/setup.sh); without it the test fails, since a number
// reader that only works under "C" would then pass unnoticed.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace corvanta {

class CommaDecimalLocale {
 public:
  CommaDecimalLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
    installed_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    EXPECT_TRUE(installed_) << "the locale de_DE.UTF-8 is missing (Debian package locales-all)";
    if (installed_) {
      EXPECT_EQ(std::localeconv()->decimal_point, std::string(","));
    }
  }
  ~CommaDecimalLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
  CommaDecimalLocale(const CommaDecimalLocale&) = delete;
  CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

 private:
  std::string previous_;
  bool installed_ = false;
};

}  // namespace corvanta
