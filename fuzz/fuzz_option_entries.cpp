// The typed answers of the Options menu's number entries, the input as the answer. Every answer
// that is taken lies within its entry's range, and the clock frequency stored as text reads back
// at the next start as the frequency entered, within its range.
#include <QString>
#include <cmath>
#include <cstdint>

#include "foundation/windows/leading_number.h"
#include "fuzz_input.h"
#include "mainwindow/option_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvanta;
  const auto text = FuzzInput(data, size).rest();
  const QString answer = QString::fromUtf8(text);

  const int32_t address = entered_address(answer);
  fuzz_check(address >= -1 && address <= 0xFFFF);
  fuzz_check(address < 0 || answer.size() <= 4);
  if (const auto interval = ultimate_interval_entry(answer)) fuzz_check(*interval >= 1 && *interval <= 2000);
  if (const auto mhz = clock_entry(answer)) {
    fuzz_check(*mhz >= 0.01f && *mhz <= 120.0f);
    const double stored = leading_number(clock_setting_text(*mhz));
    fuzz_check(stored >= 0.01 && stored <= 120);
    fuzz_check(std::fabs(stored - *mhz) <= 1e-6 * *mhz);
  }
  // The info messages' duration and mode.
  if (const auto seconds = clamped_entry(answer, 1, 10)) fuzz_check(*seconds >= 1 && *seconds <= 10);
  if (const auto mode = clamped_entry(answer, 1, 2)) fuzz_check(*mode >= 1 && *mode <= 2);
  return 0;
}
