// Text must stay readable on whatever background a theme or a user chose: the contrast ratio
// of two colours by their relative luminance (1 to 21), and a colour moved just far enough
// towards black or white to reach a wanted ratio. Colours are 0xRRGGBB.
#pragma once

#include <cstdint>

namespace corvanta {

// The ratio below which normal-sized text counts as hard to read.
inline constexpr double readable_contrast = 4.5;

double contrast_ratio(uint32_t a, uint32_t b);

// The colour itself when it reads against `against` at `minimum` or more; otherwise the colour
// moved towards white or black, whichever reads better against `against`, just far enough.
uint32_t readable_on(uint32_t colour, uint32_t against, double minimum = readable_contrast);

}  // namespace corvanta
