// Where the info popup goes and how large it is, in twips: centred below its owner window, or
// docked inside the owner's bottom-right corner. Plain arithmetic, apart from the widgets.
#pragma once

#include <cstdint>

namespace corvanta {

struct TwipsRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const TwipsRect&) const = default;
};

struct PopupLayoutInput {
  TwipsRect owner;            // the owner's outer rectangle
  int32_t owner_inner_width;  // without its borders
  int32_t text_width;         // the message's size in the popup's font
  int32_t text_height;
  int32_t screen_height;
  double s;              // scale_3
  int32_t display_mode;  // 2 docked, anything else centred
};

struct PopupLayout {
  TwipsRect popup;
  TwipsRect text;       // Text1 inside the popup
  uint32_t background;  // RGB
  bool operator==(const PopupLayout&) const = default;
};

// The popup's width: w + 2000 when the owner is at least that wide, else w + 1000, where
// w = round(300 s + text width).
int32_t popup_width(int32_t owner_width, int32_t text_width, double s);

PopupLayout info_popup_layout(const PopupLayoutInput& in);

}  // namespace corvanta
