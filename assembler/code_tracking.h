// Maps from code addresses back to the assembly source line that starts there, and the lookups
// that turn a breakpoint on a source line into an address. The assembler fills them.
#pragma once

#include <cstdint>
#include <vector>

namespace corvanta {

class TrackingMap {
 public:
  // The entries of a valid map: one for every address.
  static constexpr int32_t address_count = 0x10000;

  std::vector<int32_t> track_file{0};
  std::vector<int32_t> track_line{0};
  std::vector<int32_t> track_listing_line{0};
  int32_t track_valid = 0;

  // Back to the single entry of address 0.
  void clear();
  // 65,536 entries, all 0; the map is valid.
  void init();
  // Addresses outside 0..FFFFh are ignored.
  void set(int32_t address, int32_t file, int32_t line, int32_t listing_line);
  // Address of the first line at or after line (in that file) that has code; -1 when none.
  int32_t find_address_of_file_line(int32_t file, int32_t line) const;
  int32_t find_address_of_line(int32_t line) const { return find_address_of_file_line(0, line); }
};

struct CodeTrackingMap : TrackingMap {
  int32_t asm_tracking_active = 0;
  int32_t asm_last_mark = 0;
  int32_t asm_last_mark_next = 0;

  void clear_code_tracking() {
    clear();
    asm_tracking_active = asm_last_mark = asm_last_mark_next = 0;
  }
  void init_code_tracking() { init(); }
  void set_code_tracking(int32_t address, int32_t file, int32_t line, int32_t listing_line) {
    set(address, file, line, listing_line);
  }
};

}  // namespace corvanta
