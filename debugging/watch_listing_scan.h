// Reading the compiled program's listing (.lst of the compiler's .asm): the variable comment
// lines give the program's variables, the .EQU lines the compiler's temporaries and system
// variables. Lines without the full layout are skipped.
#pragma once

#include <string>
#include <string_view>

#include "watch_entry.h"

namespace corvanta {

struct WatchListingScan {
  WatchList variables;  // in listing order, arrays expanded element by element
  WatchList constants;  // every .EQU constant, named "... (system)"
};

// The marker the compiler puts in front of each variable's comment.
inline constexpr std::string_view kWatchVariableMarker = ";       The address of '";

// Scans the listing text, line by line.
WatchListingScan scan_watch_listing(std::string_view listing);

// True when the listing holds the header that this very version of the compiler writes.
bool listing_header_matches(std::string_view listing);

}  // namespace corvanta
