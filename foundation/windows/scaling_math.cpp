#include "scaling_math.h"

#include <cmath>

#include "foundation/checked_number.h"

namespace corvanta {

int32_t pixels_to_twips(int pixels) { return pixels * twips_per_pixel; }

int twips_to_pixels(double twips) { return round_half_even(twips / twips_per_pixel); }

double scaled_font_size(double s, int mode, int32_t design_points) {
  const double k = mode == menu_window ? 0.1 : 0.0;
  return ((s - 1.0) * k + s) * design_points;
}

double screen_limited_scale(double s, int32_t design_width, int32_t design_height, int32_t screen_width,
                            int32_t screen_height) {
  const double h90 = round_half_even(screen_height * 0.9);
  const double w90 = round_half_even(screen_width * 0.9);
  // A design size of 0 or less is never stored by the scaling itself; such a window keeps s.
  if (design_height > 0 && h90 / design_height < s) s = h90 / design_height;
  if (design_width > 0 && w90 / design_width < s) s = w90 / design_width;
  return s;
}

float percent_to_scale(int32_t percent) { return static_cast<float>(percent) / 100.0f; }

}  // namespace corvanta
