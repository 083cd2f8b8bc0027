// What the Breakpoints Manager shows of its listing: the first shown line (the scroll bar's
// value) and its bounds, the rows in use, the row of the PC marker, and the rules that move
// them: the PC line held in view during a run, the wheel, and focusing a breakpoint's line.
// drawlines only moves this model; the window paints from it on its next repaint.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "breakpoints_listing.h"
#include "run/machine_code_breakpoints.h"

namespace corvanta {

class ListingView {
 public:
  // Rows in use: 20, 25, 30, 35 or 40; a stored value outside 20..40 takes 20.
  static int32_t valid_listing_rows(int32_t stored);

  BreakpointsListing listing;
  int32_t listing_rows = 20;
  int32_t first_line = 1;   // line shown in row 0; row i shows line first_line + i
  int32_t upper_bound = 1;  // the largest first line
  bool scroll_enabled = false;
  int32_t pc_row = -1;     // row of the PC marker; -1 when hidden
  int32_t cursor_row = 0;  // the row the keyboard is on
  bool listing_loaded = false;

  // After a listing has been read: the scroll range for its length (the first line is kept
  // within the new bounds), then the breakpoint marks.
  void set_listing(MachineCodeBreakpointList& list);
  // Rows that show listing lines.
  int32_t visible_rows() const;
  // Line number shown in row i, or 0 past the listing's end.
  int32_t line_at_row(int32_t row) const;
  // The texts of the rows that show listing lines, read now; nothing when the listing's file was
  // written to since it was read, which a window then reads again rather than show its rows.
  std::optional<std::vector<std::string>> shown_lines() const;
  // full = 1 redraws; any other value also keeps the PC line within rows 2 .. rows - 3 while
  // a run is active and the PC is held in focus. Returns true when the first line moved.
  bool drawlines(int32_t full, int32_t pc, bool run_active, bool hold_pc_in_focus);
  // The first line drawlines moves to when it keeps the PC line in view: three lines above it.
  int32_t first_line_for_pc(int32_t pc) const { return std::clamp(listing.line_of_address(pc) - 3, 1, upper_bound); }
  void set_first_line(int32_t line);
  // delta < 0 is towards the user: three lines down.
  void wheel(int32_t delta) { set_first_line(first_line + (delta < 0 ? 3 : -3)); }
  // A click on breakpoint row k: that entry's line becomes the ninth row.
  void focus_breakpoint(int32_t row, const MachineCodeBreakpointList& list);
  // A click on listing row i; true when it set or cleared a breakpoint.
  bool toggle_row(int32_t row, MachineCodeBreakpointList& list);
  // The keyboard's row moved by step rows (Up -1, Down 1, the page keys a page): where it would
  // leave the rows the listing scrolls under it, as far as the listing goes.
  void move_cursor(int32_t step);
  // Delete on breakpoint row k: every entry of that address leaves the list and its line loses
  // its mark. False on a row past the last entry.
  bool remove_breakpoint(int32_t row, MachineCodeBreakpointList& list);

 private:
  void find_pc_row(int32_t pc);
};

// The ten rows of the breakpoint list, from top_entry (brought into range first).
struct BreakpointRows {
  int32_t numbers[10];
  std::string addresses[10];  // four hex digits, or "" past the last entry
  std::string total;          // "total: " and the count
};
BreakpointRows draw_breakpoint_list(MachineCodeBreakpointList& list);
// The breakpoint row the keyboard goes to from a row by step (Up -1, Down 1): the ten rows
// scroll over the list at their ends, and no row past the last entry is reached.
int32_t step_breakpoint_row(MachineCodeBreakpointList& list, int32_t row, int32_t step);

}  // namespace corvanta
