// The arithmetic of window scaling, apart from the widgets: twips and pixels, the font boost
// of windows with a menu bar and the limit that keeps a scaled window within 90 % of the screen.
// Qt already lays windows out in device-independent pixels for the screen's resolution, so a
// design pixel is always 15 twips here and the factors are the user's percentages alone.
#pragma once

#include <cstdint>

namespace corvanta {

constexpr int twips_per_pixel = 15;

int32_t pixels_to_twips(int pixels);
int twips_to_pixels(double twips);

// Frame kinds: 0 a window with a menu bar, 1 a normal caption, 2 a small caption.
enum ScaleMode { menu_window = 0, caption_window = 1, tool_window = 2 };

// Design font size after scaling: ((s - 1) * k + s) * size, k = 0.1 for windows with a menu bar.
double scaled_font_size(double s, int mode, int32_t design_points);

// The factor a window of the given design size may have on a screen of the given size (all in
// twips): the height limit first, then the width limit; the smaller factor wins.
double screen_limited_scale(double s, int32_t design_width, int32_t design_height, int32_t screen_width,
                            int32_t screen_height);

// The factor of a user percentage ("Scale 1" = 150 gives 1.5).
float percent_to_scale(int32_t percent);

}  // namespace corvanta
