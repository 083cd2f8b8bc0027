// The pieces a long run of one colour is handed to the editor in. The editor lays a line out
// whole whenever the line changes, measuring every run of one style in it, and keeps the widths
// of short pieces only (under 30 bytes): a comment of 64 KB was measured afresh on every key
// typed into its line, 50 ms a key. Cut into pieces under 30 bytes at places its own bytes choose,
// a line finds the widths of every piece a key left alone already measured: the places after an
// edit are those before it, once past a piece or two. The editor tells pieces apart by their
// style: neighbours take different look-alikes of the run's style, each piece by its own bytes,
// so that a piece typed in front of others leaves their look-alikes, and the widths kept under
// them, as they were. The fewer the pieces, the quicker a line is laid out again.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace corvanta {

// The longest piece whose widths the editor keeps.
inline constexpr size_t kLongestKeptPiece = 29;
// How many look-alikes a style has, the style itself the first.
inline constexpr int kLookAlikes = 3;

struct MeasuredPiece {
  size_t length;
  int look_alike;  // 0 .. kLookAlikes - 1, never that of the piece before it
  bool operator==(const MeasuredPiece&) const = default;
};

// The pieces of a run, in order; a run up to kLongestKeptPiece bytes is one piece, the style
// itself. A run is cut only between two ASCII characters: never inside a character, nor before a
// mark that combines with the character in front of it. A piece with no such place in its first
// kLongestKeptPiece bytes runs on to the first one.
std::vector<MeasuredPiece> measured_pieces(std::string_view run);

}  // namespace corvanta
