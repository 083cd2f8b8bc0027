/*
 * Keeps a table from address to list index, which answers the look-up for each changed write
 * address. Resetting the history leaves that table standing, since it depends on the list alone.
 */
#include "watch_write_history.h"

#include "watch_value_text.h"

namespace corvanta {

void WatchWriteHistory::reset() {
  watch_recent = {-1, -1, -1};
  watch_last_write_seen = -1;
}

void WatchWriteHistory::rebuild_index(const WatchList& list) {
  first_entry_at_.assign(0x10000, -1);
  entry_marks_.fill(0);
  const auto claim = [&](int64_t address, int32_t index) {
    // The first claim wins: with a two-byte entry at 1000h as index 0 and a byte entry at 1001h as
    // index 1, a write to 1001h hits index 0.
    if (address < 0 || address > 0xFFFF || first_entry_at_[address] >= 0) return;
    first_entry_at_[address] = index;
    entry_marks_[address] = 1;
  };
  for (size_t i = 0; i < list.size(); ++i) {
    const WatchEntry& e = list[i];
    if (!watch_type_shown(e.type)) continue;
    claim(e.address, static_cast<int32_t>(i));
    if (!is_byte_type(e.type)) claim(int64_t{e.address} + 1, static_cast<int32_t>(i));
  }
}

int32_t WatchWriteHistory::note_write(int32_t last_write_address) {
  if (last_write_address == watch_last_write_seen) return -1;
  watch_last_write_seen = last_write_address;
  return take_write(last_write_address);
}

}  // namespace corvanta
