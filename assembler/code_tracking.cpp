#include "code_tracking.h"

namespace corvanta {

void TrackingMap::clear() {
  track_file.assign(1, 0);
  track_line.assign(1, 0);
  track_listing_line.assign(1, 0);
  track_valid = 0;
}

void TrackingMap::init() {
  track_file.assign(address_count, 0);
  track_line.assign(address_count, 0);
  track_listing_line.assign(address_count, 0);
  track_valid = 1;
}

void TrackingMap::set(int32_t address, int32_t file, int32_t line, int32_t listing_line) {
  if (address < 0 || address >= static_cast<int32_t>(track_line.size())) return;
  track_file[address] = file;
  track_line[address] = line;
  track_listing_line[address] = listing_line;
}

int32_t TrackingMap::find_address_of_file_line(int32_t file, int32_t line) const {
  if (static_cast<int32_t>(track_line.size()) < address_count) return -1;
  // The nearest line with code wins, not the lowest address: after an ORG that moves
  // backwards, a later line can sit at a lower address.
  int32_t best_address = -1;
  int32_t best_line = 0;
  for (int32_t address = 0; address < address_count; ++address) {
    const int32_t recorded = track_line[address];
    if (track_file[address] != file || recorded < line || recorded == 0) continue;
    if (best_address < 0 || recorded < best_line) {
      best_address = address;
      best_line = recorded;
    }
  }
  return best_address;
}

}  // namespace corvanta
