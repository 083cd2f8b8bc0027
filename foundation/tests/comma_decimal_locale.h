// Runs a test under a C library locale whose decimal separator is a comma, as Qt sets it from
// LANG=de_DE.UTF-8, and puts the previous locale back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "scoped_locale.h"

namespace corvanta {

class CommaDecimalLocale : public ScopedLocale {
 public:
  CommaDecimalLocale() : ScopedLocale("de_DE.UTF-8") {
    if (installed()) {
      EXPECT_EQ(std::localeconv()->decimal_point, std::string(","));
    }
  }
};

}  // namespace corvanta
