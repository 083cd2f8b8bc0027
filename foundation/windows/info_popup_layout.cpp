/*
 * Turns the owner's rectangle, the text's size and the scale into the rectangles of the popup and
 * of the text inside it.
 */
#include "info_popup_layout.h"

#include "foundation/checked_number.h"

namespace corvanta {

// With s = 1 and a text 2000 wide, w is 2300: an owner 10000 wide gives 4300, one 4000 wide gives
// 3300.
int32_t popup_width(int32_t owner_width, int32_t text_width, double s) {
  const int32_t w = round_half_even(300 * s + text_width);
  return owner_width >= w + 2000 ? w + 2000 : w + 1000;
}

PopupLayout info_popup_layout(const PopupLayoutInput& in) {
  const double s = in.s;
  const int32_t h = round_half_even(60 * s + in.text_height);
  const int32_t width = popup_width(in.owner.width, in.text_width, s);
  const int32_t owner_bottom = in.owner.top + in.owner.height;
  PopupLayout out;
  if (in.display_mode == 2) {
    // Half the difference of outer and inner width is one side's border, used for the bottom edge
    // too: 10000 and 9800 give 100.
    const int32_t border = round_half_even((in.owner.width - in.owner_inner_width) / 2.0);
    const int32_t margin = round_half_even(30 * s);
    out.background = 0xC0C0C0;
    out.popup.height = h + round_half_even(60 * s);
    out.popup.top = owner_bottom - border - out.popup.height;
    out.popup.width = width;
    out.popup.left = in.owner.left + in.owner.width - width - border;
    out.text = {margin, margin, width - round_half_even(60 * s), h};
    return out;
  }
  const int32_t margin = round_half_even(60 * s);
  out.background = 0x404040;
  out.popup.height = h + round_half_even(120 * s);
  // May still change below: an owner's bottom at 6000 and a popup 380 high reach 6380, past 95% of
  // a screen 6500 high (6175), so the top becomes 5620.
  out.popup.top = owner_bottom;
  out.popup.width = width;
  out.popup.left = round_half_even(in.owner.left + in.owner.width / 2.0 - width / 2.0);
  out.text = {margin, margin, width - round_half_even(120 * s), h};
  // Near the bottom of the screen the popup moves up over the owner's bottom edge.
  if (out.popup.top + out.popup.height > 0.95 * in.screen_height) out.popup.top = owner_bottom - out.popup.height;
  return out;
}

}  // namespace corvanta
