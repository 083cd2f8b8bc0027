// The fixed columns of a listing line, as the assembler writes them and every reader parses them
// again: the windows, the loader, and the reading of a file's encoding, which must know a row of
// a protected library line by its source text column.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace corvanta {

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
// The second of a listing's four heading rows, between rows of "-".
inline constexpr std::string_view kListingTitle = "QUILLMOOR Z80 ASSEMBLER LISTING";
// The most bytes a row takes beside its source or error text: its columns and its line end.
inline constexpr size_t kListingRowHead = 32;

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

// Whether the line begins as a listing's code line: the line number's digits, a level marker of
// "+" and blanks, the address's hexadecimal digits, a blank and an opcode column of hexadecimal
// digits and blanks, up to the source text column.
bool is_listing_code_line(std::string_view line);

}  // namespace corvanta
