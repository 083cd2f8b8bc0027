// The watch variables read from a compiled program's listing, the input as the listing's text.
// Whatever the listing says, every variable and constant lies within the 64K memory and a String
// reserves no more than it holds.
#include <cstdint>
#include <string_view>

#include "debugging/watch_listing_scan.h"
#include "fuzz_input.h"

namespace {

using namespace corvanta;

bool within_memory(const WatchEntry& entry) {
  constexpr int32_t kMemory = 0x10000;
  const bool string = entry.type == 6;
  return entry.address >= 0 && entry.address < kMemory && (!string || (entry.extra >= 0 && entry.extra <= kMemory));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const WatchListingScan scan = scan_watch_listing(FuzzInput(data, size).rest());
  for (const WatchEntry& entry : scan.variables) fuzz_check(within_memory(entry));
  for (const WatchEntry& entry : scan.constants) fuzz_check(within_memory(entry));
  return 0;
}
