// The margins of the editor control and the marker numbers of its marks column, shared by the
// files that implement EditorControl (editor_control.cpp, editor_control_marks.cpp and
// editor_control_events.cpp). Not for use outside them.
#pragma once

namespace corvanta {

enum EditorMarker : int {
  kBookmark = 0,
  kBreakpoint = 1,
  kError = 2,
  kPcMark = 3,
  kNextMark = 4,
  kBreakMark = 5,
  kSeparator = 6
};
constexpr int kLineNumberMargin = 0;
constexpr int kMarksMargin = 1;
constexpr int kMarksMarginWidth = 16;

}  // namespace corvanta
