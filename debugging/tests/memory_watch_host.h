// A WatchHost for tests: settings in a map, the program path as a field, and counters of the
// window calls.
#pragma once

#include <map>
#include <string>

#include "debugging/watch_host.h"

namespace corvanta::testing {

class MemoryWatchHost : public WatchHost {
 public:
  std::map<std::string, int32_t> settings;
  std::string program;
  bool window_open = true;
  int32_t redraws = 0;
  std::string sort_caption;

  int32_t get_setting_num(const Setting& entry) override {
    const auto found = settings.find(std::string(entry.name));
    return found == settings.end() ? entry.number_default : found->second;
  }
  void save_setting_num(const Setting& entry, int32_t value) override { settings[std::string(entry.name)] = value; }
  std::string program_file() override { return program; }
  bool watch_window_open() override { return window_open; }
  void refreshwatch() override { ++redraws; }
  void set_sort_caption(const std::string& caption) override { sort_caption = caption; }
};

}  // namespace corvanta::testing
