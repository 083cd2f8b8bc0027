/*
 * Resets the address tables and searches them for the code address of a source line.
 */
#include "basic_line_map.h"

namespace corvanta {

namespace {

constexpr int32_t kAddressCount = 0x10000;

}  // namespace

void BasicLineMap::init_basic_tracking() {
  basic_track_file.assign(kAddressCount, 0);
  basic_track_line.assign(kAddressCount, 0);
  mapped_count = 0;
}

int32_t BasicLineMap::find_address_of_basic_file_line(int32_t file, int32_t line) const {
  int32_t best_address = -1;
  int32_t best_line = 0;
  for (int32_t address = 0; address < kAddressCount; ++address) {
    const int32_t recorded = basic_track_line[address];
    if (recorded == 0 || recorded < line || basic_track_file[address] != file) continue;
    if (best_address < 0 || recorded < best_line) {
      best_address = address;
      best_line = recorded;
    }
  }
  return best_address;
}

}  // namespace corvanta
