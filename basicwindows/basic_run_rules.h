// How the BASIC Compiler window follows a run: whether the loaded program's line map belongs to
// the open source, which addresses its breakpoint lines stand for, and where and when the
// program-position mark goes.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "run/basic_line_map.h"

namespace corvanta {

// The map may mark and break in the source at source_path only when the loader found it ready
// and built it from that very file (letter case ignored, but two files whose names differ only
// in it stay two): a map of another source, or one left from before the window opened another
// file, stands for other lines.
bool basic_map_ready_for(bool basic_map_ready, const BasicLineMap& map, const QString& source_path);

// The stop addresses of the breakpoint lines of the main file, in their order: each line
// stops at the nearest line with code at or after it, so a comment's breakpoint stops at the
// next statement (twice listed when that line has one too) and one past the last code stops
// nowhere. Empty unless the map is ready for the source.
std::vector<int32_t> basic_breakpoint_addresses(const std::vector<int>& lines, const BasicLineMap& map, bool map_ready);

enum class MarkScroll { none, show, center };

// basic_tracking_mode 0 brings the line into view, 1 centres it; other values do not scroll.
MarkScroll mark_scroll(int32_t tracking_mode);

// Where markline puts the program-position mark for the instruction at pc.
struct LineMark {
  bool unmark_first = false;  // back in the main file from an included one: clear every mark first
  int32_t file = -1;          // 0 the main file, k the k-th included file, -1 nothing to mark
  int32_t line = 0;
  MarkScroll scroll = MarkScroll::none;
};
// previous_pc is the address marked before (0 = none).
LineMark markline_decision(const BasicLineMap& map, uint16_t pc, uint16_t previous_pc, int32_t tracking_mode);

// At Fast and the faster rates a statement may last a few microseconds: the mark then moves on
// a frame timer, the last statement reached winning. Slower rates mark every statement.
bool mark_waits_for_frame(int32_t sim_rate);

}  // namespace corvanta
