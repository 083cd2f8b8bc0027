// Text must stay readable on whatever background a theme or a user chose: the contrast ratio
// of two colours by their relative luminance (1 to 21), and a colour moved just far enough
// towards black or white to reach a wanted ratio, alone or against two colours at once.
// Colours are 0xRRGGBB.
#pragma once

#include <cstdint>
#include <span>

namespace corvanta {

// The ratio below which normal-sized text counts as hard to read.
inline constexpr double readable_contrast = 4.5;

double contrast_ratio(uint32_t a, uint32_t b);

// The colour itself when it reads against `against` at `minimum` or more; otherwise the colour
// moved towards white or black, whichever reads better against `against`, just far enough.
uint32_t readable_on(uint32_t colour, uint32_t against, double minimum = readable_contrast);

// The colour itself when it reads against every one of `against` at `minimum` or more (the
// shades of a gradient, say); otherwise the colour moved the least distance towards black or
// white that does, or where none does, the move that comes nearest.
uint32_t readable_on_all(uint32_t colour, std::span<const uint32_t> against, double minimum = readable_contrast);

// The two rings of an outline between the colours around it and the colours inside it (a face
// and the shades it is drawn in, say): the outer ring stands `minimum` from every colour around,
// the inner one from every colour inside. One colour serves both when the colour, moved the
// least distance towards black or white, reaches `minimum` against all of them; where none does
// (a dark face on a light window, say), each ring is the colour moved just far enough for its
// own side. Each side lists its colours by how much of the outline's length they take, the
// most first: where no move reaches `minimum` against every colour of a side, the last of them
// are let go one by one until one does.
struct OutlineColours {
  uint32_t outer = 0, inner = 0;
  bool operator==(const OutlineColours&) const = default;
};
OutlineColours outline_between(uint32_t colour, std::span<const uint32_t> around, std::span<const uint32_t> inside,
                               double minimum);

}  // namespace corvanta
