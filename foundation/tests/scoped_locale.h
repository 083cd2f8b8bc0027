// Runs a part of a test under a C library locale, as Qt sets it from LANG at start-up, and puts
// the previous one back afterwards. The locales come with the Debian package locales-all
// (scripts/setup.sh); a missing one fails the test, since code that only works under "C" would
// then pass unnoticed.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace corvanta {

class ScopedLocale {
 public:
  explicit ScopedLocale(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)) {
    installed_ = std::setlocale(LC_ALL, name) != nullptr;
    EXPECT_TRUE(installed_) << "the locale " << name << " is missing (Debian package locales-all)";
  }
  ~ScopedLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

  bool installed() const { return installed_; }

 private:
  std::string previous_;
  bool installed_ = false;
};

}  // namespace corvanta
