/*
 * Formats a local time by the C locale's date and time forms.
 */
#include "date_time_text.h"

namespace corvanta {

std::string date_time_text(const std::tm& local) {
  char text[128];
  // strftime returns 0 when the text does not fit, which gives an empty string.
  const size_t length = std::strftime(text, sizeof text, "%x %X", &local);
  return std::string(text, length);
}

std::string date_time_text_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return date_time_text(local);
}

}  // namespace corvanta
