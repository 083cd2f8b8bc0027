// What the Watch Variables window and its two dialogs ask of the program: the watch lists and
// the write history (they outlast the window), the memory they read and write directly, the
// run's last write address and the loaded program. The main window's DebugWindowsLink
// implements it; tests give a stand-in.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

#include "watch_lists.h"
#include "watch_write_history.h"

namespace corvanta {

class WatchWindowLink {
 public:
  virtual ~WatchWindowLink() = default;
  virtual WatchLists& watch_lists() = 0;
  virtual WatchWriteHistory& watch_history() = 0;
  // Addresses 0..FFFFh; writes pass no bus routine, so no device or module sees them.
  virtual std::span<uint8_t> watch_memory() = 0;
  virtual int32_t last_write_address() const = 0;
  // Full path of the loaded program ("" when none), and the folder the file dialogs start in.
  virtual QString program_file() const = 0;
  virtual QString last_path() const = 0;
  // Redraws the Watch Variables window when it is open.
  virtual void refreshwatch() = 0;
};

}  // namespace corvanta
