#include "measured_pieces.h"

#include <cstdint>

namespace corvanta {
namespace {

// A piece is cut where the two bytes before the place hash to a multiple of kCutSpread, once it is
// kShortestPiece bytes long: some 20 bytes on average.
constexpr size_t kShortestPiece = 8;
constexpr uint32_t kCutSpread = 12;

bool is_ascii(char c) { return static_cast<unsigned char>(c) < 0x80; }

uint32_t fnv1a(std::string_view bytes) {
  uint32_t hash = 2166136261u;
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

bool chosen_place(char before_last, char last) {
  const uint32_t pair = static_cast<unsigned char>(before_last) << 8 | static_cast<unsigned char>(last);
  return ((pair * 2654435761u) >> 16) % kCutSpread == 0;
}

// Where the piece that begins at `start` ends: at the first place its bytes choose, else at the
// last place it may be cut within the kept length, else at the first place after it.
size_t piece_end(std::string_view run, size_t start) {
  size_t last_place = 0;
  for (size_t at = start + 1; at < run.size(); ++at) {
    if (!is_ascii(run[at - 1]) || !is_ascii(run[at])) continue;
    if (at - start > kLongestKeptPiece) return last_place != 0 ? last_place : at;
    if (at - start >= kShortestPiece && chosen_place(run[at - 2], run[at - 1])) return at;
    last_place = at;
  }
  return run.size() - start > kLongestKeptPiece && last_place != 0 ? last_place : run.size();
}

}  // namespace

std::vector<MeasuredPiece> measured_pieces(std::string_view run) {
  if (run.size() <= kLongestKeptPiece) return {{run.size(), 0}};
  std::vector<MeasuredPiece> pieces;
  int before = -1;
  for (size_t start = 0; start < run.size();) {
    const size_t end = piece_end(run, start);
    // The first or the second look-alike by the piece's bytes; the third only where that is the
    // one of the piece before it: a change reaches the pieces after it only while each of them
    // has the look-alike of the one in front.
    int look_alike = static_cast<int>((fnv1a(run.substr(start, end - start)) >> 16) & 1);
    if (look_alike == before) look_alike = 2;
    pieces.push_back({end - start, look_alike});
    before = look_alike;
    start = end;
  }
  return pieces;
}

}  // namespace corvanta
