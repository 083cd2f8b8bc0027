// Time as one thread spends it: the wall clock less what the thread waited for a processor while
// it could have run. The suite runs its tests side by side, often beside a build, and a loaded
// machine stretches everything many times over; a bound in this time still catches work or a wait
// that is the code's own (a file read too often, a pipe without a reader), whatever else runs.
// Where the kernel keeps no scheduler statistics it is the wall clock. The kernel counts a wait
// for a processor once the thread runs again: while it waits, the wait is still in elapsed().
#pragma once

#include <sys/types.h>

#include <chrono>
#include <fstream>
#include <string>
#include <utility>

namespace corvanta {

class ThreadClock {
 public:
  static ThreadClock of_this_thread() { return ThreadClock("/proc/thread-self/"); }
  // The main thread of a process, say a program that the test started.
  static ThreadClock of_process(pid_t pid) {
    return ThreadClock("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/");
  }

  // Since the clock was made: running, or waiting for anything but a processor.
  std::chrono::milliseconds elapsed() const {
    const auto wall = std::chrono::steady_clock::now() - started_;
    return std::chrono::duration_cast<std::chrono::milliseconds>(wall - (waited() - waited_at_start_));
  }

  // All the thread has run on a processor; 0 where the kernel keeps no statistics.
  std::chrono::nanoseconds ran() const { return read().first; }

  // Whether the thread runs or waits for a processor, rather than for an event or a file; false
  // once it has ended.
  bool runnable() const {
    std::ifstream status(folder_ + "stat");
    std::string line;
    std::getline(status, line);
    // The state follows the name, which is in parentheses and may hold any character.
    const auto name_end = line.rfind(')');
    return name_end != std::string::npos && name_end + 2 < line.size() && line[name_end + 2] == 'R';
  }

 private:
  explicit ThreadClock(std::string folder)
      : folder_(std::move(folder)), waited_at_start_(waited()), started_(std::chrono::steady_clock::now()) {}

  // The first two numbers of the thread's schedstat: nanoseconds running, and runnable but not
  // running. Once the thread has ended, the last ones read.
  std::pair<std::chrono::nanoseconds, std::chrono::nanoseconds> read() const {
    std::ifstream statistics(folder_ + "schedstat");
    long long ran = 0;
    long long waited = 0;
    if (statistics >> ran >> waited) last_read_ = {std::chrono::nanoseconds(ran), std::chrono::nanoseconds(waited)};
    return last_read_;
  }
  std::chrono::nanoseconds waited() const { return read().second; }

  std::string folder_;  // the thread's folder under /proc
  mutable std::pair<std::chrono::nanoseconds, std::chrono::nanoseconds> last_read_{};
  std::chrono::nanoseconds waited_at_start_;
  std::chrono::steady_clock::time_point started_;
};

}  // namespace corvanta
