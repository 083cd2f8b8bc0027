// Where windows go on the screens, as plain logic over rectangles: every window lies wholly on
// one screen; a window opened for the first time takes its design place, and a window without
// one (or whose place an open window already holds) the next free step of a cascade. Callers
// pass frames (title bar and borders included) and the screens' available areas; whatever
// checks the stored numbers runs before these functions.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

#include "window_manager.h"

namespace corvanta {

// The frame moved, and where it is larger shrunk, so that it lies wholly within one area: the
// area it overlaps most, or, when it overlaps none, the nearest. With no areas it stays.
QRect fit_on_screen(const QRect& frame, const QList<QRect>& areas);

// A window's design place: its frame's offset from the area's top-left corner in design pixels;
// a negative coordinate counts from the right or bottom edge instead. None for windows that
// cascade.
std::optional<QPoint> design_offset(window_number n);

// The first frame of a window that has no stored place, fitted on the area. open_corners are the
// frames' top-left corners of the windows already open; main_frame is the main window's frame
// (empty when it is not up), which a window pushed off its design place by the screen's edge
// keeps clear of where the area has room beside it.
QRect first_frame(window_number n, const QSize& frame_size, const QRect& area, const QList<QPoint>& open_corners,
                  const QRect& main_frame = {});

}  // namespace corvanta
