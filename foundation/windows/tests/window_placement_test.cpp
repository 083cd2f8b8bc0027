#include "foundation/windows/window_placement.h"

#include <gtest/gtest.h>

#include <QSet>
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
QList<QRect> first_start(const QRect& area) {
  const std::pair<window_number, QSize> windows[] = {
      {2, {420, 330}},  {20, {410, 300}}, {5, {430, 360}},  {8, {722, 447}},  {17, {407, 438}}, {16, {980, 700}},
      {9, {720, 520}},  {13, {560, 300}}, {27, {640, 560}}, {7, {620, 480}},  {23, {560, 700}}, {22, {520, 560}},
      {25, {520, 560}}, {21, {500, 300}}, {26, {620, 520}}, {39, {560, 460}}, {63, {640, 480}}, {65, {800, 600}},
      {68, {800, 600}}, {67, {650, 500}}, {0, {368, 240}},  {0, {560, 560}}};
  const QRect main_frame = first_frame(1, {706, 531}, area, {});
  QList<QRect> frames{main_frame};
  for (const auto& [n, size] : windows) {
    QList<QPoint> corners;
    for (const QRect& frame : frames) corners << frame.topLeft();
    frames << first_frame(n, size, area, corners, main_frame);
  }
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

// The Assembler's design place is below the main window; where the screen is too short for that,
// it opens beside the main window rather than over it.
TEST_P(FirstStart, TheAssemblerOpensClearOfTheMainWindow) {
  const QList<QRect> frames = first_start(GetParam());
  const QRect assembler = frames[5];
  EXPECT_FALSE(assembler.intersects(frames[0])) << assembler.x() << "," << assembler.y();
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstStart,
                         testing::Values(full_hd, QRect(0, 0, 1600, 1000), QRect(0, 0, 1366, 768), hd,
                                         QRect(1920, 0, 1600, 1000)),
                         [](const testing::TestParamInfo<QRect>& info) {
                           return "at_" + std::to_string(info.param.x()) + "_" + std::to_string(info.param.width()) +
                                  "x" + std::to_string(info.param.height());
                         });

TEST(FirstFrame, AWindowThatFitsItsDesignPlaceKeepsItOverTheMainWindow) {
  // External Modules is designed to stand over the main window; with room for it there it does.
  const QRect main_frame = first_frame(1, {706, 531}, full_hd, {});
  EXPECT_EQ(first_frame(21, {500, 300}, full_hd, {}, main_frame).topLeft(), QPoint(300, 300));
  // With no room beside the main window either, the pushed place stays on the screen.
  const QRect tiny(0, 0, 800, 600);
  EXPECT_TRUE(tiny.contains(first_frame(17, {407, 438}, tiny, {}, first_frame(1, {706, 531}, tiny, {}))));
}

TEST(FirstFrame, DesignPlacesAndTheHelpViewerInTheBottomRightCorner) {
  EXPECT_EQ(first_frame(1, {420, 560}, full_hd, {}).topLeft(), QPoint(133, 82));
  const QRect help = first_frame(67, {650, 500}, full_hd, {});
  EXPECT_EQ(help.right(), full_hd.right() - 16);
  EXPECT_EQ(help.bottom(), full_hd.bottom() - 40);
  // A design place on a second screen counts from that screen's corner.
  const QRect right_screen(1920, 0, 1280, 720);
  EXPECT_EQ(first_frame(2, {420, 330}, right_screen, {}).topLeft(), right_screen.topLeft() + *design_offset(2));
}

TEST(FirstFrame, TakenPlacesCascade) {
  const QRect first = first_frame(0, {300, 200}, full_hd, {});
  const QRect second = first_frame(0, {300, 200}, full_hd, {first.topLeft()});
  EXPECT_EQ(second.topLeft() - first.topLeft(), QPoint(28, 28));
  // A window whose design place an open window holds cascades too.
  const QRect editor = first_frame(2, {420, 330}, full_hd, {});
  EXPECT_NE(first_frame(2, {420, 330}, full_hd, {editor.topLeft()}).topLeft(), editor.topLeft());
}

}  // namespace
}  // namespace corvanta
