#include "checked_number.h"

#include <cmath>
#include <limits>

namespace corvanta {

namespace {

// Both bounds are exact doubles, so the comparison itself cannot round a value into range.
constexpr double kLowest = -2147483648.0;
constexpr double kAboveHighest = 2147483648.0;

}  // namespace

std::optional<int32_t> nearest_int32(double value) {
  const double rounded = std::nearbyint(value);                               // the default rounding mode is to even
  if (!(rounded >= kLowest && rounded < kAboveHighest)) return std::nullopt;  // NaN fails too
  return static_cast<int32_t>(rounded);
}

std::optional<int32_t> whole_int32(double value) {
  const std::optional<int32_t> rounded = nearest_int32(value);
  if (!rounded || static_cast<double>(*rounded) != value) return std::nullopt;
  return rounded;
}

int32_t round_half_even(double value) {
  if (std::isnan(value)) return 0;
  if (const std::optional<int32_t> rounded = nearest_int32(value)) return *rounded;
  return value < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

}  // namespace corvanta
