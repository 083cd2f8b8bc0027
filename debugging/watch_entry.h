// One watch variable of a compiled BASIC program, and the list type that the full, user and
// found lists share. Lists are kept 0-based here; the window's rows count from 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvanta {

struct WatchEntry {
  std::string name;     // array elements as name(k); locals as "name (scope)"
  int32_t type = 0;     // the compiler's type code; other codes are kept but never shown
  int32_t address = 0;  // first, lowest byte
  int32_t extra = 0;    // bytes reserved for a String (length + 1); 0 for other types

  bool operator==(const WatchEntry&) const = default;
};

using WatchList = std::vector<WatchEntry>;

// The memory every entry lies in: addresses 0..FFFFh.
inline constexpr int32_t kWatchMemorySize = 0x10000;

// Bytes a type occupies in memory; 0 for a String (its size is `extra`) and unknown codes.
int32_t watch_type_width(int32_t type);

// True for the one-byte types 1, 2 and 12.
bool is_byte_type(int32_t type);

}  // namespace corvanta
