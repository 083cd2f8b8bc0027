// Where windows go on the screens, as plain logic over rectangles: every window lies wholly on
// one screen; a window opened for the first time covers as few open windows as it can: its
// design place when that is free, else the free spot nearest to it, else the spot (beside an
// open window or on a cascade) that leaves the most of them in use. Callers pass frames (title
// bar and borders included) and the screens' available areas (less the panels the window
// manager keeps); whatever checks the stored numbers runs before these functions.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

#include "window_table.h"

namespace corvanta {

// The frame moved, and where it is larger shrunk, so that it lies wholly within one area: the
// area it overlaps most, or, when it overlaps none, the nearest. With no areas it stays.
QRect fit_on_screen(const QRect& frame, const QList<QRect>& areas);

// A window's design place: its frame's offset from the area's top-left corner in design pixels;
// a negative coordinate counts from the right or bottom edge instead. None for windows that
// cascade.
std::optional<QPoint> design_offset(ToolWindow n);

// The first frame of a window that has no stored place, on the area; n is none for a window
// outside the table, which cascades. open_frames are the frames
// of the windows already open, main_frame the main window's among them (empty when it is not
// up). The window goes to the free spot nearest its design place (or the cascade's start); where
// no spot is free, to the one that hides the fewest title and menu bars (the main window's
// first, then those of the other open windows, then its own under them), then covers the fewest
// windows and the least of them; never with its corner on an open window's.
QRect first_frame(std::optional<ToolWindow> n, const QSize& frame_size, const QRect& area,
                  const QList<QRect>& open_frames, const QRect& main_frame = {});

}  // namespace corvanta
