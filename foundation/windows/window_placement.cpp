#include "window_placement.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <utility>

namespace corvanta {

namespace {

// The squared distance between a rectangle and a point outside it (0 inside).
long long distance_squared(const QRect& area, const QPoint& point) {
  const long long dx = std::max({area.left() - point.x(), 0, point.x() - area.right()});
  const long long dy = std::max({area.top() - point.y(), 0, point.y() - area.bottom()});
  return dx * dx + dy * dy;
}

long long overlap(const QRect& a, const QRect& b) {
  const QRect both = a.intersected(b);
  return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

// One coordinate of the frame: shrunk to the room, then pushed inside it.
std::pair<int, int> fit_span(int start, int length, int room_start, int room_length) {
  length = std::min(length, room_length);
  start = std::clamp(start, room_start, room_start + room_length - length);
  return {start, length};
}

// Design places, in design pixels from the area's top-left corner (a negative coordinate from
// the right or bottom edge). The main window stands at its stored default; the views used beside
// a run stand in two columns to its right, the source editors below it, the disassembly tools and
// viewers over the views' column, the help viewer in the bottom right corner. The windows not
// listed cascade.
struct DesignPlace {
  ToolWindow n;
  QPoint offset;
};
constexpr std::array<DesignPlace, 23> design_places = {{
    {ToolWindow::main_window, {133, 82}},  // "Window1 Left" 2000, "Top" 1230 twips
    {ToolWindow::memory_editor, {860, 82}},
    {ToolWindow::memory_editor_2, {888, 110}},
    {ToolWindow::memory_editor_3, {916, 138}},
    {ToolWindow::io_ports_editor, {860, 372}},
    {ToolWindow::breakpoints_manager, {860, 662}},
    {ToolWindow::peripheral_devices, {1410, 82}},
    {ToolWindow::watch_variables, {1410, 480}},
    {ToolWindow::memory_mapped_terminal, {1430, 110}},
    {ToolWindow::port_terminal, {1450, 140}},
    {ToolWindow::video_memory_screen, {1470, 170}},
    {ToolWindow::zx_spectrum, {1390, 60}},
    {ToolWindow::assembler, {133, 630}},
    {ToolWindow::basic_compiler, {160, 600}},
    {ToolWindow::quick_assembler_editor, {200, 650}},
    {ToolWindow::quick_basic_editor, {240, 680}},
    {ToolWindow::disassembler, {880, 60}},
    {ToolWindow::interactive_assembler, {900, 90}},
    {ToolWindow::ieee754_tool, {940, 400}},
    {ToolWindow::simulation_log_viewer, {960, 560}},
    {ToolWindow::viewer, {990, 590}},  // the viewer of the simulation log file
    {ToolWindow::external_modules, {300, 300}},
    {ToolWindow::help_viewer, {-16, -40}},
}};

// Where the cascade starts, and its step: enough to show each window's title bar.
constexpr QPoint cascade_origin(200, 123);  // the tool windows' default place, 3000 and 1850 twips
constexpr int cascade_step = 28;
constexpr int cascade_column = 140;
constexpr int cascade_tries = 100;
// The title bar and menu bar of a window: what a window opened over it should leave in sight.
constexpr int top_strip = 56;

bool taken(const QPoint& corner, const QList<QRect>& open_frames) {
  return std::any_of(open_frames.begin(), open_frames.end(), [&](const QRect& other) {
    return std::abs(other.x() - corner.x()) < cascade_step / 2 && std::abs(other.y() - corner.y()) < cascade_step / 2;
  });
}

QRect top_strip_of(const QRect& frame) {
  return QRect(frame.topLeft(), QSize(frame.width(), std::min(frame.height(), top_strip)));
}

// How much a frame and the open windows would hide of each other: the title and menu bars of the
// main window (either way, as it comes forward at every program load), those of the others that
// the new window covers, its own bar under a window that may come forward later, how many
// windows it covers and how many pixels of them. Less is better, in that order: the bars of the
// windows already open stay in sight before the new one's own.
using Hidden = std::tuple<int, int, int, int, long long>;

Hidden covered(const QRect& frame, const QList<QRect>& open_frames, const QRect& main_frame) {
  int main_bars = 0, bars = 0, own_bar = 0, windows = 0;
  long long pixels = 0;
  for (const QRect& other : open_frames) {
    const long long shared = overlap(frame, other);
    if (shared == 0) continue;
    ++windows;
    pixels += shared;
    const bool covers_its_bar = frame.intersects(top_strip_of(other));
    const bool hides_own_bar = other.intersects(top_strip_of(frame));
    if (other == main_frame) main_bars += covers_its_bar || hides_own_bar;
    else {
      bars += covers_its_bar;
      own_bar += hides_own_bar;
    }
  }
  return {main_bars, bars, own_bar, windows, pixels};
}

long long corner_distance(const QPoint& a, const QPoint& b) {
  const long long dx = a.x() - b.x(), dy = a.y() - b.y();
  return dx * dx + dy * dy;
}

// The spots worth trying, wholly on the area. A free frame slid left and up until it meets an
// edge stands against the area's edge or an open window's, so the edges on each side find every
// free place there is (the wanted frame's own coordinates add the slides along one axis); spots
// just below an open window's bars and the cascade's steps add places that leave title bars in
// sight where no free place is left.
QList<QRect> spots(const QRect& wanted, const QRect& area, const QList<QRect>& open_frames) {
  const QSize size = wanted.size();
  QList<int> lefts{wanted.left(), area.left(), area.right() + 1 - size.width()};
  QList<int> tops{wanted.top(), area.top(), area.bottom() + 1 - size.height()};
  for (const QRect& other : open_frames) {
    lefts << other.right() + 1 << other.left() - size.width();
    // Just below an open window's bars: over its body, with its title and menu in sight.
    tops << other.bottom() + 1 << other.top() - size.height() << other.top() + top_strip;
  }
  QList<QRect> found;
  for (const int top : tops)
    for (const int left : lefts)
      if (area.contains(QRect(QPoint(left, top), size))) found << QRect(QPoint(left, top), size);
  const int rows = std::max(1, (area.height() - cascade_origin.y() - size.height()) / cascade_step + 1);
  for (int k = 0; k < cascade_tries; ++k) {
    const QPoint step((k % rows) * cascade_step + (k / rows) * cascade_column, (k % rows) * cascade_step);
    found << fit_on_screen(QRect(area.topLeft() + cascade_origin + step, size), {area});
  }
  return found;
}

}  // namespace

QRect fit_on_screen(const QRect& frame, const QList<QRect>& areas) {
  if (areas.isEmpty()) return frame;
  const QRect* best = &areas.front();
  long long best_overlap = -1;
  long long best_distance = 0;
  for (const QRect& area : areas) {
    const long long shared = overlap(frame, area);
    const long long distance = distance_squared(area, frame.center());
    if (shared > best_overlap || (shared == best_overlap && shared == 0 && distance < best_distance)) {
      best = &area;
      best_overlap = shared;
      best_distance = distance;
    }
  }
  const auto [left, width] = fit_span(frame.left(), frame.width(), best->left(), best->width());
  const auto [top, height] = fit_span(frame.top(), frame.height(), best->top(), best->height());
  return QRect(left, top, width, height);
}

std::optional<QPoint> design_offset(ToolWindow n) {
  for (const DesignPlace& place : design_places)
    if (place.n == n) return place.offset;
  return std::nullopt;
}

QRect first_frame(std::optional<ToolWindow> n, const QSize& frame_size, const QRect& area,
                  const QList<QRect>& open_frames, const QRect& main_frame) {
  QRect wanted(area.topLeft() + cascade_origin, frame_size);
  if (const auto offset = n ? design_offset(*n) : std::nullopt) {
    const int left = offset->x() >= 0 ? area.left() + offset->x() : area.right() + 1 + offset->x() - frame_size.width();
    const int top = offset->y() >= 0 ? area.top() + offset->y() : area.bottom() + 1 + offset->y() - frame_size.height();
    wanted = QRect(QPoint(left, top), frame_size);
  }
  wanted = fit_on_screen(wanted, {area});
  // The spot that hides least, the nearest to the wanted place of equals; never on an open
  // window's corner, where the two title bars would be one.
  QRect best = wanted;
  std::optional<std::pair<Hidden, long long>> best_score;
  for (const QRect& spot : spots(wanted, area, open_frames)) {
    if (taken(spot.topLeft(), open_frames)) continue;
    const std::pair<Hidden, long long> score{covered(spot, open_frames, main_frame),
                                             corner_distance(spot.topLeft(), wanted.topLeft())};
    if (!best_score || score < *best_score) {
      best = spot;
      best_score = score;
    }
  }
  return best;
}

}  // namespace corvanta
