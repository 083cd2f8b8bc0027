// Rebuilds the code-tracking maps from a listing file when the program was not just assembled
// here: the built-in assembler's listing (header frame, "Number of errors = 0" at the end) or
// the outside assembler's listing. Line numbers in both wrap where the line-number column runs
// out of digits (past 9999 in four); lines of the main file ascend, so a steep drop in that
// column is read as a wrap.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assembler/code_tracking.h"

namespace corvanta {

// Empties the map, then fills it from an error-free listing of either kind; false (map left
// empty) for a listing with errors, one not ending in a line end or one without the header
// frame. The lines are cut as every reader cuts them (foundation/text_lines.h).
bool build_tracking_from_listing_text(std::string_view text, CodeTrackingMap& map);

}  // namespace corvanta
