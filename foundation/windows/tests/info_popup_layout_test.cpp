// Where an info popup goes: its width, below or over its owner, docked in its corner, scaled.
#include "foundation/windows/info_popup_layout.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

TEST(PopupWidth, AddsTwoThousandWhenTheOwnerIsWideEnough) {
  // w = 300 + text width at s = 1.
  EXPECT_EQ(popup_width(6000, 4200, 1.0), 5500);  // w 4500: 6500 would not fit
  EXPECT_EQ(popup_width(6000, 2700, 1.0), 5000);  // w 3000: 5000 fits exactly
  EXPECT_EQ(popup_width(6000, 3701, 1.0), 5001);  // w 4001: 6001 would not fit
}

PopupLayoutInput owner_at(int32_t top, int32_t mode) {
  return {{1000, top, 6000, 4000}, 5880, 2700, 195, 11520, 1.0, mode};
}

TEST(InfoPopupLayout, CentresBelowTheOwner) {
  const PopupLayout layout = info_popup_layout(owner_at(1000, 1));
  EXPECT_EQ(layout.popup, (TwipsRect{1500, 5000, 5000, 375}));
  EXPECT_EQ(layout.text, (TwipsRect{60, 60, 4880, 255}));
  EXPECT_EQ(layout.background, 0x404040u);
}

TEST(InfoPopupLayout, MovesUpOverTheOwnerNearTheScreenBottom) {
  // The owner ends at 11000; 11000 + 375 passes 95 % of 11520.
  const PopupLayout layout = info_popup_layout(owner_at(7000, 1));
  EXPECT_EQ(layout.popup.top, 11000 - 375);
}

TEST(InfoPopupLayout, DocksInTheOwnersBottomRightCorner) {
  const PopupLayout layout = info_popup_layout(owner_at(1000, 2));
  // Border (6000 - 5880) / 2 = 60; height 255 + 60.
  EXPECT_EQ(layout.popup, (TwipsRect{1000 + 6000 - 5000 - 60, 5000 - 60 - 315, 5000, 315}));
  EXPECT_EQ(layout.text, (TwipsRect{30, 30, 4940, 255}));
  EXPECT_EQ(layout.background, 0xC0C0C0u);
}

TEST(InfoPopupLayout, DockedPopupIgnoresTheScreenEdge) {
  EXPECT_EQ(info_popup_layout(owner_at(7000, 2)).popup.top, 11000 - 60 - 315);
}

TEST(InfoPopupLayout, ScalesMarginsWithTheDialogFactor) {
  PopupLayoutInput in = owner_at(1000, 1);
  in.s = 1.5;
  const PopupLayout layout = info_popup_layout(in);
  EXPECT_EQ(layout.text.left, 90);
  EXPECT_EQ(layout.text.height, 285);
  EXPECT_EQ(layout.popup.height, 285 + 180);
  EXPECT_EQ(layout.popup.width, 3150 + 2000);
}

}  // namespace
}  // namespace corvanta
