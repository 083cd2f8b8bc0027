/*
 * Folds letter case by finding each code point in a sorted table of runs and adding that run's
 * offset. fold_letter_case walks UTF-8 text a character at a time, passes each whole one through
 * folded_letter and encodes the answer again. folded_letter settles ASCII capitals itself and
 * searches the table for the rest.
 */
#include "letter_case_fold.h"

#include <algorithm>
#include <iterator>

#include "windows_1252_table.h"

namespace corvanta {
namespace {

// Letters beyond ASCII by runs: from `first` to `last`, every `stride`-th code point folds to
// itself plus `delta` (stride 2: capital and small letters take turns). Unicode 14's simple
// case folding of Latin-1 Supplement to Latin Extended-B, Greek and Coptic, Cyrillic and its
// Supplement and Latin Extended Additional, in code point order.
struct FoldRun {
  char32_t first;
  char32_t last;
  // Signed, since some letters fold downwards: 0x0178 with -121 gives 0x00FF.
  int32_t delta;
  char32_t stride;
};

// Runs must stay in ascending order and never overlap, because the search looks at a single run
// for each character. Neighbouring runs may share a target: 0x01C4 plus 2 and 0x01C5 plus 1 both
// give 0x01C6.
constexpr FoldRun kFoldRuns[] = {
    {0x00B5, 0x00B5, 775, 1},   {0x00C0, 0x00D6, 32, 1},    {0x00D8, 0x00DE, 32, 1},    {0x0100, 0x012E, 1, 2},
    {0x0132, 0x0136, 1, 2},     {0x0139, 0x0147, 1, 2},     {0x014A, 0x0176, 1, 2},     {0x0178, 0x0178, -121, 1},
    {0x0179, 0x017D, 1, 2},     {0x017F, 0x017F, -268, 1},  {0x0181, 0x0181, 210, 1},   {0x0182, 0x0184, 1, 2},
    {0x0186, 0x0186, 206, 1},   {0x0187, 0x0187, 1, 1},     {0x0189, 0x018A, 205, 1},   {0x018B, 0x018B, 1, 1},
    {0x018E, 0x018E, 79, 1},    {0x018F, 0x018F, 202, 1},   {0x0190, 0x0190, 203, 1},   {0x0191, 0x0191, 1, 1},
    {0x0193, 0x0193, 205, 1},   {0x0194, 0x0194, 207, 1},   {0x0196, 0x0196, 211, 1},   {0x0197, 0x0197, 209, 1},
    {0x0198, 0x0198, 1, 1},     {0x019C, 0x019C, 211, 1},   {0x019D, 0x019D, 213, 1},   {0x019F, 0x019F, 214, 1},
    {0x01A0, 0x01A4, 1, 2},     {0x01A6, 0x01A6, 218, 1},   {0x01A7, 0x01A7, 1, 1},     {0x01A9, 0x01A9, 218, 1},
    {0x01AC, 0x01AC, 1, 1},     {0x01AE, 0x01AE, 218, 1},   {0x01AF, 0x01AF, 1, 1},     {0x01B1, 0x01B2, 217, 1},
    {0x01B3, 0x01B5, 1, 2},     {0x01B7, 0x01B7, 219, 1},   {0x01B8, 0x01B8, 1, 1},     {0x01BC, 0x01BC, 1, 1},
    {0x01C4, 0x01C4, 2, 1},     {0x01C5, 0x01C5, 1, 1},     {0x01C7, 0x01C7, 2, 1},     {0x01C8, 0x01C8, 1, 1},
    {0x01CA, 0x01CA, 2, 1},     {0x01CB, 0x01DB, 1, 2},     {0x01DE, 0x01EE, 1, 2},     {0x01F1, 0x01F1, 2, 1},
    {0x01F2, 0x01F4, 1, 2},     {0x01F6, 0x01F6, -97, 1},   {0x01F7, 0x01F7, -56, 1},   {0x01F8, 0x021E, 1, 2},
    {0x0220, 0x0220, -130, 1},  {0x0222, 0x0232, 1, 2},     {0x023A, 0x023A, 10795, 1}, {0x023B, 0x023B, 1, 1},
    {0x023D, 0x023D, -163, 1},  {0x023E, 0x023E, 10792, 1}, {0x0241, 0x0241, 1, 1},     {0x0243, 0x0243, -195, 1},
    {0x0244, 0x0244, 69, 1},    {0x0245, 0x0245, 71, 1},    {0x0246, 0x024E, 1, 2},     {0x0370, 0x0372, 1, 2},
    {0x0376, 0x0376, 1, 1},     {0x037F, 0x037F, 116, 1},   {0x0386, 0x0386, 38, 1},    {0x0388, 0x038A, 37, 1},
    {0x038C, 0x038C, 64, 1},    {0x038E, 0x038F, 63, 1},    {0x0391, 0x03A1, 32, 1},    {0x03A3, 0x03AB, 32, 1},
    {0x03C2, 0x03C2, 1, 1},     {0x03CF, 0x03CF, 8, 1},     {0x03D0, 0x03D0, -30, 1},   {0x03D1, 0x03D1, -25, 1},
    {0x03D5, 0x03D5, -15, 1},   {0x03D6, 0x03D6, -22, 1},   {0x03D8, 0x03EE, 1, 2},     {0x03F0, 0x03F0, -54, 1},
    {0x03F1, 0x03F1, -48, 1},   {0x03F4, 0x03F4, -60, 1},   {0x03F5, 0x03F5, -64, 1},   {0x03F7, 0x03F7, 1, 1},
    {0x03F9, 0x03F9, -7, 1},    {0x03FA, 0x03FA, 1, 1},     {0x03FD, 0x03FF, -130, 1},  {0x0400, 0x040F, 80, 1},
    {0x0410, 0x042F, 32, 1},    {0x0460, 0x0480, 1, 2},     {0x048A, 0x04BE, 1, 2},     {0x04C0, 0x04C0, 15, 1},
    {0x04C1, 0x04CD, 1, 2},     {0x04D0, 0x052E, 1, 2},     {0x1E00, 0x1E94, 1, 2},     {0x1E9B, 0x1E9B, -58, 1},
    {0x1E9E, 0x1E9E, -7615, 1}, {0x1EA0, 0x1EFE, 1, 2},
};

}  // namespace

char32_t folded_letter(char32_t character) {
  if (character >= 'A' && character <= 'Z') return character + ('a' - 'A');
  // Finds the first run that starts after the character, so only the run before it can hold the
  // character.
  const auto run = std::upper_bound(std::begin(kFoldRuns), std::end(kFoldRuns), character,
                                    [](char32_t c, const FoldRun& r) { return c < r.first; });
  // Below 0x00B5 there is no earlier run to step back to; small ASCII letters and digits leave
  // here unchanged.
  if (run == std::begin(kFoldRuns)) return character;
  const FoldRun& r = *std::prev(run);
  // The run found may end before the character: 0x00D7 falls in the gap after 0x00D6 and stays.
  // With stride 2, 0x0100 folds to 0x0101, while 0x0101 is at offset 1 and stays.
  if (character > r.last || (character - r.first) % r.stride != 0) return character;
  return static_cast<char32_t>(static_cast<int32_t>(character) + r.delta);
}

std::string fold_letter_case(std::string_view text) {
  std::string folded;
  // Only a first estimate, as folding can change the encoded length: 0x023A takes two bytes, its
  // folded 0x2C65 three.
  folded.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const Utf8Char character = utf8_char_at(text, at);
    // Bytes that form no whole character are copied raw, so names that differ in them still differ
    // once folded.
    if (character.whole) append_utf8(folded, folded_letter(character.code));
    else folded += text.substr(at, character.length);
    at += character.length;
  }
  return folded;
}

}  // namespace corvanta
