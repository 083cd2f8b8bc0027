// The simulated time of a clock-cycle count, as shown in the run summary and the log trailer.
#pragma once

#include <cstdint>
#include <string>

namespace corvanta {

// Microseconds with exactly two decimals and the unit: 4 cycles at 4 MHz give "1.00µs".
// clock_mhz is the simulated clock (the setting allows 0.01..120) and must be above 0.
// Below 10,000,000 cycles the hundredths are rounded to nearest (a half to even); from there
// on they are cut off.
std::string cycles_to_us_text(int64_t cycles, float clock_mhz);

}  // namespace corvanta
