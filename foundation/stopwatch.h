// Millisecond stopwatch on the monotonic clock, for timing a compilation.
#pragma once

#include <chrono>

namespace corvanta {

class Stopwatch {
 public:
  // Starts (or restarts) the measurement.
  void perf_start() { started_ = std::chrono::steady_clock::now(); }

  // Milliseconds since the last perf_start, with fractions.
  double perf_elapsed_ms() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_).count();
  }

 private:
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace corvanta
