// Where windows go on the screens, as plain logic: on one area, the first start, and free places.
#include "foundation/windows/window_placement.h"

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <cctype>
#include <string>

namespace corvanta {
namespace {

const QRect full_hd(0, 0, 1920, 1080);
const QRect hd(0, 0, 1280, 720);

struct FitCase {
  const char* what;
  QRect frame;
  QList<QRect> areas;
  QRect fitted;
};

class FitOnScreen : public testing::TestWithParam<FitCase> {};

TEST_P(FitOnScreen, LiesWhollyOnOneArea) {
  const FitCase& c = GetParam();
  EXPECT_EQ(fit_on_screen(c.frame, c.areas), c.fitted) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FitOnScreen,
    testing::Values(
        FitCase{"inside stays", QRect(100, 100, 400, 300), {full_hd}, QRect(100, 100, 400, 300)},
        FitCase{"below the bottom moves up", QRect(600, 900, 560, 560), {full_hd}, QRect(600, 520, 560, 560)},
        FitCase{"title bar above the top moves down", QRect(50, -20, 300, 200), {hd}, QRect(50, 0, 300, 200)},
        FitCase{"taller than the area shrinks", QRect(10, 10, 400, 900), {hd}, QRect(10, 0, 400, 720)},
        FitCase{"far off every screen comes to the nearest",
                QRect(9000, 200, 300, 200),
                {full_hd, QRect(1920, 0, 1280, 720)},
                QRect(2900, 200, 300, 200)},
        FitCase{"across two screens goes to the one it covers most",
                QRect(1800, 100, 400, 300),
                {full_hd, QRect(1920, 0, 1280, 720)},
                QRect(1920, 100, 400, 300)},
        FitCase{"a screen left of the primary counts",
                QRect(-1500, -50, 300, 200),
                {full_hd, QRect(-1280, 0, 1280, 720)},
                QRect(-1280, 0, 300, 200)},
        FitCase{"a hand-edited 1e308 twips, 143 million pixels each way",
                QRect(143165576, -143165576, 143165576, 143165576),
                {full_hd},
                full_hd},
        FitCase{"no screens: unchanged", QRect(-5, -5, 10, 10), {}, QRect(-5, -5, 10, 10)}));

// The frames of a first start: the main window, then the tool windows opened one after another,
// with sizes like the real ones (frames included).
const QSize main_size(706, 531);
QList<QRect> first_start(const QRect& area) {
  const std::pair<std::optional<ToolWindow>, QSize> windows[] = {{ToolWindow::memory_editor, {420, 330}},
                                                                 {ToolWindow::io_ports_editor, {410, 300}},
                                                                 {ToolWindow::peripheral_devices, {430, 360}},
                                                                 {ToolWindow::breakpoints_manager, {722, 447}},
                                                                 {ToolWindow::assembler, {407, 438}},
                                                                 {ToolWindow::basic_compiler, {980, 700}},
                                                                 {ToolWindow::disassembler, {720, 520}},
                                                                 {ToolWindow::ieee754_tool, {560, 300}},
                                                                 {ToolWindow::interactive_assembler, {640, 560}},
                                                                 {ToolWindow::video_memory_screen, {620, 480}},
                                                                 {ToolWindow::zx_spectrum, {560, 700}},
                                                                 {ToolWindow::memory_mapped_terminal, {520, 560}},
                                                                 {ToolWindow::port_terminal, {520, 560}},
                                                                 {ToolWindow::external_modules, {500, 300}},
                                                                 {ToolWindow::simulation_log_viewer, {620, 520}},
                                                                 {ToolWindow::watch_variables, {560, 460}},
                                                                 {ToolWindow::viewer, {640, 480}},
                                                                 {ToolWindow::quick_basic_editor, {800, 600}},
                                                                 {ToolWindow::quick_assembler_editor, {800, 600}},
                                                                 {ToolWindow::help_viewer, {650, 500}},
                                                                 {std::nullopt, {368, 240}},
                                                                 {std::nullopt, {560, 560}}};
  QList<QRect> frames{first_frame(ToolWindow::main_window, main_size, area, {})};
  for (const auto& [n, size] : windows) frames << first_frame(n, size, area, frames, frames.front());
  return frames;
}

class FirstStart : public testing::TestWithParam<QRect> {};

TEST_P(FirstStart, EveryWindowOnTheScreenAndNoTwoAtOnePlace) {
  const QRect area = GetParam();
  const QList<QRect> frames = first_start(area);
  QSet<std::pair<int, int>> corners;
  for (const QRect& frame : frames) {
    EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    corners.insert({frame.x(), frame.y()});
  }
  EXPECT_EQ(corners.size(), frames.size()) << "windows piled up";
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstStart,
                         testing::Values(full_hd, QRect(0, 0, 1600, 1000), QRect(0, 0, 1366, 768), hd,
                                         QRect(1920, 0, 1600, 1000)),
                         [](const testing::TestParamInfo<QRect>& info) {
                           return "at_" + std::to_string(info.param.x()) + "_" + std::to_string(info.param.width()) +
                                  "x" + std::to_string(info.param.height());
                         });

// A window opened for the first time among the windows already open: it lies on the screen, on
// no open window's corner, covers at most `most_covered` of them, and hides at most `most_bars`
// title and menu bars (the top 56 pixels): theirs under it or its own under them, as a window
// that comes forward later would. The main window's bars it covers only where every spot does.
// The sets are the ones the walkthroughs open, at the sizes the windows have there (frames
// included), and crowded ones.
struct OpenWindow {
  ToolWindow n;
  QSize size;
};
const OpenWindow main_window{ToolWindow::main_window, main_size};
const OpenWindow assembler{ToolWindow::assembler, {407, 438}};
const OpenWindow basic{ToolWindow::basic_compiler, {669, 505}};
const OpenWindow ports{ToolWindow::io_ports_editor, {384, 265}};
const OpenWindow terminal{ToolWindow::port_terminal, {450, 550}};
const OpenWindow watch{ToolWindow::watch_variables, {375, 465}};
const OpenWindow breakpoints{ToolWindow::breakpoints_manager, {722, 447}};
const OpenWindow help{ToolWindow::help_viewer, {762, 545}};

struct OpenCase {
  const char* what;
  QRect area;
  QList<OpenWindow> open;  // opened in this order from a first start
  OpenWindow next;
  int most_covered;
  int most_bars = 0;
  bool main_bars_in_sight = true;
};

class OpenAmong : public testing::TestWithParam<OpenCase> {};

TEST_P(OpenAmong, CoversTheFewestOpenWindows) {
  const OpenCase& c = GetParam();
  QList<QRect> frames;
  for (const OpenWindow& window : c.open) frames << first_frame(window.n, window.size, c.area, frames, frames.value(0));
  const QRect placed = first_frame(c.next.n, c.next.size, c.area, frames, frames.value(0));
  EXPECT_TRUE(c.area.contains(placed)) << c.what;
  const auto bar = [](const QRect& frame) { return QRect(frame.topLeft(), QSize(frame.width(), 56)); };
  int covered = 0, bars = 0;
  for (const QRect& frame : frames) {
    EXPECT_NE(placed.topLeft(), frame.topLeft()) << c.what;
    if (placed.intersects(frame)) ++covered;
    if (placed.intersects(bar(frame)) || frame.intersects(bar(placed))) ++bars;
  }
  EXPECT_LE(covered, c.most_covered) << c.what << ": at " << placed.x() << "," << placed.y();
  EXPECT_LE(bars, c.most_bars) << c.what << ": at " << placed.x() << "," << placed.y();
  if (c.main_bars_in_sight) {
    EXPECT_FALSE(placed.intersects(bar(frames.value(0)))) << c.what << ": at " << placed.x() << "," << placed.y();
  }
}

const QRect wide(0, 0, 1600, 1000);

INSTANTIATE_TEST_SUITE_P(
    Sets, OpenAmong,
    testing::Values(
        OpenCase{"the assembler beside the main window", wide, {main_window}, assembler, 0},
        OpenCase{"the I/O Ports Editor off the assembler", wide, {main_window, assembler}, ports, 0},
        OpenCase{"the I/O Ports Editor off the assembler, full HD", full_hd, {main_window, assembler}, ports, 0},
        OpenCase{"the terminal beside the BASIC window", wide, {main_window, basic}, terminal, 1, 1},
        OpenCase{"the terminal off the BASIC window, full HD", full_hd, {main_window, basic}, terminal, 0},
        OpenCase{"Watch Variables clear of the main window's bars", wide, {main_window, basic, terminal}, watch, 2, 1},
        OpenCase{"Watch Variables off the BASIC window and the terminal, full HD",
                 full_hd,
                 {main_window, basic, terminal},
                 watch,
                 0},
        OpenCase{"both walkthroughs' windows, full HD",
                 full_hd,
                 {main_window, assembler, ports, basic, terminal},
                 watch,
                 2,
                 1},
        OpenCase{"the breakpoints off the assembler", full_hd, {main_window, assembler}, breakpoints, 0},
        OpenCase{"the help viewer in the free corner", full_hd, {main_window, basic}, help, 0},
        OpenCase{"a small screen: one window covered", hd, {main_window, basic}, terminal, 1, 2, false},
        OpenCase{"a full screen", hd, {main_window, basic, assembler, terminal, ports}, watch, 5, 3, false}),
    [](const testing::TestParamInfo<OpenCase>& info) {
      std::string name;
      for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

// The README's walkthroughs open the Assembler, the I/O Ports Editor, the BASIC Compiler, the
// terminal and Watch Variables in that order: where some spot on the screen (tried every 4
// pixels) leaves the title and menu bars of the windows opened before in sight, the main
// window's included, the new window's first place does too.
class WalkthroughOrder : public testing::TestWithParam<QRect> {};

TEST_P(WalkthroughOrder, NoWindowCoversTheBarsOfOneOpenedBeforeWhereAFreePlaceExists) {
  const QRect area = GetParam();
  const auto bar = [](const QRect& frame) { return QRect(frame.topLeft(), QSize(frame.width(), 56)); };
  QList<QRect> frames{first_frame(ToolWindow::main_window, main_size, area, {})};
  const auto covers_a_bar = [&](const QRect& frame) {
    return std::any_of(frames.begin(), frames.end(),
                       [&](const QRect& earlier) { return frame.intersects(bar(earlier)); });
  };
  for (const OpenWindow& next : {assembler, ports, basic, terminal, watch}) {
    bool free_place = false;
    for (int y = area.top(); !free_place && y + next.size.height() <= area.bottom() + 1; y += 4)
      for (int x = area.left(); !free_place && x + next.size.width() <= area.right() + 1; x += 4)
        free_place = !covers_a_bar(QRect(QPoint(x, y), next.size)) &&
                     !frames.front().intersects(bar(QRect(QPoint(x, y), next.size)));
    const QRect placed = first_frame(next.n, next.size, area, frames, frames.front());
    if (free_place) {
      EXPECT_FALSE(covers_a_bar(placed)) << "window " << window_number_of(next.n) << " at " << placed.x() << ","
                                         << placed.y();
    }
    frames << placed;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, WalkthroughOrder, testing::Values(full_hd, wide),
                         [](const testing::TestParamInfo<QRect>& info) {
                           return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

TEST(FirstFrame, AFreeDesignPlaceIsKept) {
  EXPECT_EQ(first_frame(ToolWindow::main_window, {420, 560}, full_hd, {}).topLeft(), QPoint(133, 82));
  EXPECT_EQ(first_frame(ToolWindow::external_modules, {500, 300}, full_hd, {}).topLeft(), QPoint(300, 300));
  const QRect help = first_frame(ToolWindow::help_viewer, {650, 500}, full_hd, {});
  EXPECT_EQ(help.right(), full_hd.right() - 16);
  EXPECT_EQ(help.bottom(), full_hd.bottom() - 40);
  // A design place on a second screen counts from that screen's corner.
  const QRect right_screen(1920, 0, 1280, 720);
  EXPECT_EQ(first_frame(ToolWindow::memory_editor, {420, 330}, right_screen, {}).topLeft(),
            right_screen.topLeft() + *design_offset(ToolWindow::memory_editor));
}

// A window whose design place an open window covers goes to the nearest free spot: External
// Modules, designed over the main window, opens just below it.
TEST(FirstFrame, ACoveredDesignPlaceGivesWayToTheNearestFreeSpot) {
  const QRect main_frame = first_frame(ToolWindow::main_window, main_size, full_hd, {});
  const QRect modules = first_frame(ToolWindow::external_modules, {500, 300}, full_hd, {main_frame});
  EXPECT_FALSE(modules.intersects(main_frame));
  EXPECT_EQ(modules.topLeft(), QPoint(300, main_frame.bottom() + 1));
}

// Where every spot covers an open window, the cascade steps on from where the last window stands.
TEST(FirstFrame, WithNoFreeSpotTheCascadeStepsOn) {
  const QList<QRect> screen_filled{full_hd};
  const QRect first = first_frame(std::nullopt, {300, 200}, full_hd, screen_filled);
  EXPECT_EQ(first.topLeft(), QPoint(200, 123));
  const QRect second = first_frame(std::nullopt, {300, 200}, full_hd, {full_hd, first});
  EXPECT_FALSE(second.intersects(first));
  EXPECT_TRUE(full_hd.contains(second));
}

}  // namespace
}  // namespace corvanta
