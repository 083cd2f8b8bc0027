/*
 * Builds the messages shown after a load or save, giving the size in bytes and in kilobytes. The
 * kilobyte text is worked out in whole numbers, so no floating-point rounding enters it.
 */
#include "size_notice.h"

#include "foundation/number_texts.h"

namespace corvanta {

std::string kilobytes_text(int32_t bytes) {
  // 1024 divides 10^10, so ten decimals hold every fraction of a kilobyte exactly.
  constexpr int64_t decimals_per_byte = 9765625;  // 10^10 / 1024
  const int64_t whole = bytes / 1024;
  std::string text = whole == 0 ? "" : std::to_string(whole);
  if (const int64_t fraction = bytes % 1024; fraction != 0) {
    std::string digits = std::to_string(fraction * decimals_per_byte);
    // Puts back leading zeros the number lost: 16 bytes give 156250000, padded to 0156250000,
    // hence ".015625".
    digits.insert(0, 10 - digits.size(), '0');
    text += "." + digits.substr(0, digits.find_last_not_of('0') + 1);
  }
  if (text.empty()) text = "0";
  // Cut, not rounded: 10000 bytes are 9.765625 and show as "9.76".
  return text.substr(0, 4);
}

namespace {

std::string completion_notice(int32_t bytes, const char* done) {
  return "Operation completed.\r\nTotal " + num_text(bytes) + " (" + kilobytes_text(bytes) + "K) bytes " + done + ".";
}

}  // namespace

std::string bytes_loaded_notice(int32_t bytes) { return completion_notice(bytes, "loaded"); }

std::string bytes_saved_notice(int32_t bytes) { return completion_notice(bytes, "saved"); }

}  // namespace corvanta
