// When the tracking marks apply to the loaded program, which addresses the source editor's
// breakpoint lines stand for, and the answer of the Display Mode prompt.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "assembler/code_tracking.h"

namespace corvanta {

// The open source's path without ".asm" when the loaded program is its build: the program
// ends in ".obj" or ".hex" exactly (case counts), the source in ".asm" in any case, and the
// two bases are equal ignoring case. "" when the program is something else.
QString tracked_source_base(const QString& program_path, const QString& asm_file);

// The lowest code address at or after each main-file line; lines with no code after them
// give nothing.
std::vector<int32_t> breakpoint_addresses(const std::vector<int>& lines, const TrackingMap& map);

// How long the tracking marks of a fast run wait at most before they are shown: about two
// screen frames, so that the editors lay out and paint at most once each.
constexpr int kTrackingFrameMs = 40;

// At Extremely Fast and Ultimate an instruction lasts well under a microsecond: the marks then
// move on a frame timer. The slower rates mark every instruction.
bool asm_marks_wait_for_frame(int32_t sim_rate);

// Display Mode's answer 1..4 (rounded, halves to even) as the stored 0..3; -1 for any other.
int32_t display_mode_from_answer(const QString& answer);

}  // namespace corvanta
