// The listing file: fixed columns that the windows and the loader parse again. Writing it
// also builds the error list and, when asked, records each line in the code-tracking map.
// Every reader of a listing takes the columns from here, so the two sides cannot drift apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvanta {

class Assembler;

// One fixed column of a listing line: where it starts (0-based) and how many characters it holds.
struct ListingColumn {
  size_t start;
  size_t width;
};

// A code line reads "0012+  4000 DD 36 01 02  LD (IX+1),2": the line number (four digits that
// wrap past 9999), the include level marker, the address, a blank, the opcode bytes and the
// source text. An instruction with more bytes goes on in rows of their own, without source text.
inline constexpr ListingColumn kListingLineNumber{0, 4};
// The line-number column keeps a number's last digits: it shows the number modulo this.
inline constexpr int32_t kListingLineWrap = [] {
  int32_t wrap = 1;
  for (size_t digit = 0; digit < kListingLineNumber.width; ++digit) wrap *= 10;
  return wrap;
}();
inline constexpr ListingColumn kListingLevelMarker{4, 3};
inline constexpr ListingColumn kListingAddress{7, 4};
inline constexpr int32_t kListingBytesPerRow = 4;
// "XX " per byte; the last byte's blank separates the bytes from the source text.
inline constexpr ListingColumn kListingOpcodes{12, 3 * kListingBytesPerRow};
inline constexpr size_t kListingSourceColumn = kListingOpcodes.start + kListingOpcodes.width;

static_assert(kListingLevelMarker.start == kListingLineNumber.start + kListingLineNumber.width);
static_assert(kListingAddress.start == kListingLevelMarker.start + kListingLevelMarker.width);
static_assert(kListingOpcodes.start == kListingAddress.start + kListingAddress.width + 1);

// The text of the column in a listing line: shorter when the line ends inside it, empty past it.
constexpr std::string_view listing_column(std::string_view line, ListingColumn column) {
  return column.start < line.size() ? line.substr(column.start, column.width) : std::string_view();
}
// The source text of a listing line: all from its column on; empty when the line ends before it.
constexpr std::string_view listing_source_text(std::string_view line) {
  return kListingSourceColumn < line.size() ? line.substr(kListingSourceColumn) : std::string_view();
}

// Three characters: "   ", "+  ", "++ " or "+++" for level 0, 1, 2 and deeper.
std::string include_level_marker(int32_t level);
// The listing text; fills the error list and, with track, the code-tracking map.
std::string build_listing(Assembler& assembler, bool track);

}  // namespace corvanta
