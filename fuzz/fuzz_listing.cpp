// The listing readers on the input as a listing's text: the code-tracking map built from either
// assembler's listing, and the outside assembler's error count and error lines. Whatever the
// text, the map holds only line numbers that a listing line could have produced.
#include <QString>
#include <cstdint>
#include <string_view>

#include "asmwindows/listing_tracking.h"
#include "asmwindows/outside_assembler.h"
#include "assembler/code_tracking.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvanta;
  const std::string_view text = FuzzInput(data, size).rest();
  static CodeTrackingMap map;
  if (build_tracking_from_listing_text(text, map)) {
    fuzz_check(map.track_valid == 1);
    const auto lines = static_cast<int64_t>(size) + 1;
    for (const int32_t line : map.track_listing_line) fuzz_check(line >= 0 && line <= lines);
  }
  const QString listing = QString::fromUtf8(text);
  if (const auto count = outside_listing_error_count(listing)) fuzz_check(*count >= 0);
  for (const AsmErrorEntry& entry : outside_listing_error_lines(listing)) fuzz_check(entry.listing_line >= 1);
  return 0;
}
