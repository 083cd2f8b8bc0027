// Rebuilds the code-tracking maps from a listing file when the program was not just assembled
// here: the built-in assembler's listing (header frame, "Number of errors = 0" at the end) or
// the outside assembler's listing. Line numbers in both wrap where the line-number column runs
// out of digits (past 9999 in four); lines of the main file ascend, so a steep drop in that
// column is read as a wrap. The lines are taken one at a time as they are read, the kind of the
// listing known only from its last: a listing of 420 MB is never held whole.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/code_tracking.h"

namespace corvanta {

// The lines with code of one kind of listing, by address, the later line at an address in the
// place of the earlier. Kept as a list while they are fewer than the addresses, so that a short
// listing costs no map of every address until the one it ends in; folded into such a map once
// they are as many, so that a long one takes no more room than that.
class CodeLinesByAddress {
 public:
  // Addresses outside 0..FFFFh are ignored, as the map ignores them.
  void set(int32_t address, int32_t file, int32_t line, int32_t listing_line);
  // `map` becomes the valid map of every address with these lines.
  void put_into(TrackingMap& map) const;

 private:
  struct Line {
    int32_t address, file, line, listing_line;
  };
  std::vector<Line> lines_;
  TrackingMap folded_;  // valid once the lines went into it
};

class TrackingFromListing {
 public:
  // The listing's lines in order, cut as every reader cuts them (foundation/text_lines.h),
  // without their line ends.
  void add_line(std::string_view line);
  // Empties the map, then fills it from an error-free listing of either kind; false (map left
  // empty) for a listing with errors, one not ending in a line end or one without the header
  // frame.
  bool finish(bool ends_with_line_end, CodeTrackingMap& map) const;

 private:
  // The built-in assembler's listing: a line is read once the next one has come, as the last
  // line counts the errors.
  void add_own_listing_line(std::string_view line, size_t index);
  void add_outside_listing_line(std::string_view line, size_t index);

  size_t lines_ = 0;
  std::array<std::string, 4> frame_;  // the first four lines
  std::string last_;
  CodeLinesByAddress own_, outside_;
  int32_t own_base_ = 0, own_column_ = 0;          // the line-number column's wrap, for each
  int32_t outside_base_ = 0, outside_column_ = 0;  // kind of listing
  int32_t outside_previous_ = 0;
};

// The listing as one text.
bool build_tracking_from_listing_text(std::string_view text, CodeTrackingMap& map);

}  // namespace corvanta
