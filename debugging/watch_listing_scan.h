// Reading the compiled program's listing (.lst of the compiler's .asm): the variable comment
// lines give the program's variables, the .EQU lines the compiler's temporaries and system
// variables; a variable the compiler made for itself goes with its temporaries. Lines without
// the full layout are skipped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "watch_entry.h"

namespace corvanta {

struct WatchListingScan {
  WatchList variables;  // in listing order, arrays expanded element by element
  WatchList constants;  // every .EQU constant and the compiler's own variables, "... (system)"
};

// The marker the compiler puts in front of each variable's comment.
inline constexpr std::string_view kWatchVariableMarker = ";       The address of '";

// Scans the listing text, line by line.
WatchListingScan scan_watch_listing(std::string_view listing);

// The same a line at a time, as the listing is read, and whether it is the listing of a program
// this version compiled (listing_header_matches).
class WatchListingReading {
 public:
  void take(std::string_view line);
  bool header_matched() const { return header_matched_; }
  WatchListingScan scan() { return std::move(scan_); }

 private:
  WatchListingScan scan_;
  int32_t last_string_size_ = 0;
  bool header_matched_ = false;
};

// True when the listing holds the header that this very version of the compiler writes.
bool listing_header_matches(std::string_view listing);

}  // namespace corvanta
