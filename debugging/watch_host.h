// What the watch lists need from the rest of the program: settings, the loaded program's
// path and the Watch Variables window. Tests use an in-memory host.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/setting.h"

namespace corvanta {

class WatchHost {
 public:
  virtual ~WatchHost() = default;
  // A number of the debugging settings (settings_catalogue.h): a missing one reads as its default.
  virtual int32_t get_setting_num(const Setting& entry) = 0;
  virtual void save_setting_num(const Setting& entry, int32_t value) = 0;
  // The path of the program loaded into the simulator ("" before any load).
  virtual std::string program_file() = 0;
  // Window 39: whether it is open, its redraw, its "Current Selection" menu caption.
  virtual bool watch_window_open() = 0;
  virtual void refreshwatch() = 0;
  virtual void set_sort_caption(const std::string& caption) = 0;
};

}  // namespace corvanta
