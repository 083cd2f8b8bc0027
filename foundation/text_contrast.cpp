#include "text_contrast.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace corvanta {

namespace {

constexpr uint32_t white = 0xFFFFFF;
constexpr uint32_t black = 0x000000;

int channel_of(uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

double linear(int value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(uint32_t rgb) {
  return 0.2126 * linear(channel_of(rgb, 16)) + 0.7152 * linear(channel_of(rgb, 8)) +
         0.0722 * linear(channel_of(rgb, 0));
}

uint32_t blend(uint32_t from, uint32_t to, double t) {
  uint32_t mixed = 0;
  for (int shift : {16, 8, 0}) {
    const int a = channel_of(from, shift), b = channel_of(to, shift);
    mixed |= static_cast<uint32_t>(std::lround(a + (b - a) * t)) << shift;
  }
  return mixed;
}

}  // namespace

double contrast_ratio(uint32_t a, uint32_t b) {
  const double la = luminance(a & white), lb = luminance(b & white);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Pure black or pure white reads at 4.58 or more against any colour, so the walk always ends
// readable for the usual minimum.
uint32_t readable_on(uint32_t colour, uint32_t against, double minimum) {
  colour &= white;
  const uint32_t target = contrast_ratio(white, against) >= contrast_ratio(black, against) ? white : black;
  for (int step = 0; step <= 20; ++step) {
    const uint32_t candidate = blend(colour, target, step / 20.0);
    if (contrast_ratio(candidate, against) >= minimum) return candidate;
  }
  return target;
}

namespace {

// The least contrast the colour has against any of the others.
double least_contrast(uint32_t colour, std::span<const uint32_t> others) {
  double least = 21.0;
  for (uint32_t other : others) least = std::min(least, contrast_ratio(colour, other));
  return least;
}

// The colour moved the least distance towards black or white that reaches `minimum` against
// every one of `against`; failing that, the move that comes nearest.
uint32_t moved_to_read_on_all(uint32_t colour, std::span<const uint32_t> against, double minimum, bool& reached) {
  uint32_t best = colour;
  for (int step = 0; step <= 20; ++step) {
    for (uint32_t target : {black, white}) {
      const uint32_t candidate = blend(colour, target, step / 20.0);
      if (least_contrast(candidate, against) >= minimum) {
        reached = true;
        return candidate;
      }
      if (least_contrast(candidate, against) > least_contrast(best, against)) best = candidate;
    }
  }
  reached = false;
  return best;
}

// The colours of one side the colour can stand out from at once: all of them, or the first so
// many that a move reaches `minimum` against each.
std::span<const uint32_t> reachable(uint32_t colour, std::span<const uint32_t> side, double minimum) {
  for (size_t first = side.size(); first > 1; --first) {
    bool reached = false;
    moved_to_read_on_all(colour, side.first(first), minimum, reached);
    if (reached) return side.first(first);
  }
  return side.first(std::min<size_t>(side.size(), 1));
}

}  // namespace

uint32_t readable_on_all(uint32_t colour, std::span<const uint32_t> against, double minimum) {
  bool reached = false;
  return moved_to_read_on_all(colour & white, against, minimum, reached);
}

OutlineColours outline_between(uint32_t colour, std::span<const uint32_t> around, std::span<const uint32_t> inside,
                               double minimum) {
  colour &= white;
  around = reachable(colour, around, minimum);
  inside = reachable(colour, inside, minimum);
  std::vector<uint32_t> every(inside.begin(), inside.end());
  every.insert(every.end(), around.begin(), around.end());
  bool reached = false;
  const uint32_t both = moved_to_read_on_all(colour, every, minimum, reached);
  if (reached) return {both, both};
  return {moved_to_read_on_all(colour, around, minimum, reached),
          moved_to_read_on_all(colour, inside, minimum, reached)};
}

}  // namespace corvanta
