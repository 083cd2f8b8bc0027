/*
 * Maps the case of UTF-8 text one code point at a time, without consulting any locale. Two
 * mappings share one walk over the text: a fold across many scripts, looked up by binary search in
 * a constant table of runs, and a change to capitals for the Windows-1252 letters, done by
 * arithmetic and a short switch. The walk decodes a character, passes it to the mapping it was
 * given as a function pointer and encodes the result. Nothing is kept between calls.
 */
#include "letter_case_fold.h"

#include <algorithm>
#include <iterator>

#include "windows_1252_table.h"

namespace corvanta {
namespace {

// Letters beyond ASCII by runs: from `first` to `last`, every `stride`-th code point folds to
// itself plus `delta` (stride 2: capital and small letters take turns). Unicode 14's simple
// case folding (its common and simple mappings, one character for one) of every script, in
// code point order; ASCII letters are folded before the table is searched, and are not in it.
struct FoldRun {
  // The search key: the table is ordered by this field.
  char32_t first;
  // Inclusive, so a run of one letter has it equal to the first.
  char32_t last;
  // Signed, because many folds go down: 0x0178 with -121 gives 0xFF.
  int32_t delta;
  // Used as a divisor in the lookup, so it must never be 0, even for a run of one letter.
  char32_t stride;
};

// Runs must stay sorted and must not overlap, since the lookup examines a single run. Neighbours
// may fold to one letter: 0x01C4 plus 2 and 0x01C5 plus 1 both give 0x01C6. A fold is not always a
// small letter: 0xAB70 goes to the capital 0x13A0. A letter in a gap, such as 0x0130, stays as it
// is.
constexpr FoldRun kFoldRuns[] = {
    {0x00B5, 0x00B5, 775, 1},    {0x00C0, 0x00D6, 32, 1},     {0x00D8, 0x00DE, 32, 1},     {0x0100, 0x012E, 1, 2},
    {0x0132, 0x0136, 1, 2},      {0x0139, 0x0147, 1, 2},      {0x014A, 0x0176, 1, 2},      {0x0178, 0x0178, -121, 1},
    {0x0179, 0x017D, 1, 2},      {0x017F, 0x017F, -268, 1},   {0x0181, 0x0181, 210, 1},    {0x0182, 0x0184, 1, 2},
    {0x0186, 0x0186, 206, 1},    {0x0187, 0x0187, 1, 1},      {0x0189, 0x018A, 205, 1},    {0x018B, 0x018B, 1, 1},
    {0x018E, 0x018E, 79, 1},     {0x018F, 0x018F, 202, 1},    {0x0190, 0x0190, 203, 1},    {0x0191, 0x0191, 1, 1},
    {0x0193, 0x0193, 205, 1},    {0x0194, 0x0194, 207, 1},    {0x0196, 0x0196, 211, 1},    {0x0197, 0x0197, 209, 1},
    {0x0198, 0x0198, 1, 1},      {0x019C, 0x019C, 211, 1},    {0x019D, 0x019D, 213, 1},    {0x019F, 0x019F, 214, 1},
    {0x01A0, 0x01A4, 1, 2},      {0x01A6, 0x01A6, 218, 1},    {0x01A7, 0x01A7, 1, 1},      {0x01A9, 0x01A9, 218, 1},
    {0x01AC, 0x01AC, 1, 1},      {0x01AE, 0x01AE, 218, 1},    {0x01AF, 0x01AF, 1, 1},      {0x01B1, 0x01B2, 217, 1},
    {0x01B3, 0x01B5, 1, 2},      {0x01B7, 0x01B7, 219, 1},    {0x01B8, 0x01B8, 1, 1},      {0x01BC, 0x01BC, 1, 1},
    {0x01C4, 0x01C4, 2, 1},      {0x01C5, 0x01C5, 1, 1},      {0x01C7, 0x01C7, 2, 1},      {0x01C8, 0x01C8, 1, 1},
    {0x01CA, 0x01CA, 2, 1},      {0x01CB, 0x01DB, 1, 2},      {0x01DE, 0x01EE, 1, 2},      {0x01F1, 0x01F1, 2, 1},
    {0x01F2, 0x01F4, 1, 2},      {0x01F6, 0x01F6, -97, 1},    {0x01F7, 0x01F7, -56, 1},    {0x01F8, 0x021E, 1, 2},
    {0x0220, 0x0220, -130, 1},   {0x0222, 0x0232, 1, 2},      {0x023A, 0x023A, 10795, 1},  {0x023B, 0x023B, 1, 1},
    {0x023D, 0x023D, -163, 1},   {0x023E, 0x023E, 10792, 1},  {0x0241, 0x0241, 1, 1},      {0x0243, 0x0243, -195, 1},
    {0x0244, 0x0244, 69, 1},     {0x0245, 0x0245, 71, 1},     {0x0246, 0x024E, 1, 2},      {0x0345, 0x0345, 116, 1},
    {0x0370, 0x0372, 1, 2},      {0x0376, 0x0376, 1, 1},      {0x037F, 0x037F, 116, 1},    {0x0386, 0x0386, 38, 1},
    {0x0388, 0x038A, 37, 1},     {0x038C, 0x038C, 64, 1},     {0x038E, 0x038F, 63, 1},     {0x0391, 0x03A1, 32, 1},
    {0x03A3, 0x03AB, 32, 1},     {0x03C2, 0x03C2, 1, 1},      {0x03CF, 0x03CF, 8, 1},      {0x03D0, 0x03D0, -30, 1},
    {0x03D1, 0x03D1, -25, 1},    {0x03D5, 0x03D5, -15, 1},    {0x03D6, 0x03D6, -22, 1},    {0x03D8, 0x03EE, 1, 2},
    {0x03F0, 0x03F0, -54, 1},    {0x03F1, 0x03F1, -48, 1},    {0x03F4, 0x03F4, -60, 1},    {0x03F5, 0x03F5, -64, 1},
    {0x03F7, 0x03F7, 1, 1},      {0x03F9, 0x03F9, -7, 1},     {0x03FA, 0x03FA, 1, 1},      {0x03FD, 0x03FF, -130, 1},
    {0x0400, 0x040F, 80, 1},     {0x0410, 0x042F, 32, 1},     {0x0460, 0x0480, 1, 2},      {0x048A, 0x04BE, 1, 2},
    {0x04C0, 0x04C0, 15, 1},     {0x04C1, 0x04CD, 1, 2},      {0x04D0, 0x052E, 1, 2},      {0x0531, 0x0556, 48, 1},
    {0x10A0, 0x10C5, 7264, 1},   {0x10C7, 0x10C7, 7264, 1},   {0x10CD, 0x10CD, 7264, 1},   {0x13F8, 0x13FD, -8, 1},
    {0x1C80, 0x1C80, -6222, 1},  {0x1C81, 0x1C81, -6221, 1},  {0x1C82, 0x1C82, -6212, 1},  {0x1C83, 0x1C84, -6210, 1},
    {0x1C85, 0x1C85, -6211, 1},  {0x1C86, 0x1C86, -6204, 1},  {0x1C87, 0x1C87, -6180, 1},  {0x1C88, 0x1C88, 35267, 1},
    {0x1C90, 0x1CBA, -3008, 1},  {0x1CBD, 0x1CBF, -3008, 1},  {0x1E00, 0x1E94, 1, 2},      {0x1E9B, 0x1E9B, -58, 1},
    {0x1E9E, 0x1E9E, -7615, 1},  {0x1EA0, 0x1EFE, 1, 2},      {0x1F08, 0x1F0F, -8, 1},     {0x1F18, 0x1F1D, -8, 1},
    {0x1F28, 0x1F2F, -8, 1},     {0x1F38, 0x1F3F, -8, 1},     {0x1F48, 0x1F4D, -8, 1},     {0x1F59, 0x1F5F, -8, 2},
    {0x1F68, 0x1F6F, -8, 1},     {0x1F88, 0x1F8F, -8, 1},     {0x1F98, 0x1F9F, -8, 1},     {0x1FA8, 0x1FAF, -8, 1},
    {0x1FB8, 0x1FB9, -8, 1},     {0x1FBA, 0x1FBB, -74, 1},    {0x1FBC, 0x1FBC, -9, 1},     {0x1FBE, 0x1FBE, -7173, 1},
    {0x1FC8, 0x1FCB, -86, 1},    {0x1FCC, 0x1FCC, -9, 1},     {0x1FD8, 0x1FD9, -8, 1},     {0x1FDA, 0x1FDB, -100, 1},
    {0x1FE8, 0x1FE9, -8, 1},     {0x1FEA, 0x1FEB, -112, 1},   {0x1FEC, 0x1FEC, -7, 1},     {0x1FF8, 0x1FF9, -128, 1},
    {0x1FFA, 0x1FFB, -126, 1},   {0x1FFC, 0x1FFC, -9, 1},     {0x2126, 0x2126, -7517, 1},  {0x212A, 0x212A, -8383, 1},
    {0x212B, 0x212B, -8262, 1},  {0x2132, 0x2132, 28, 1},     {0x2160, 0x216F, 16, 1},     {0x2183, 0x2183, 1, 1},
    {0x24B6, 0x24CF, 26, 1},     {0x2C00, 0x2C2F, 48, 1},     {0x2C60, 0x2C60, 1, 1},      {0x2C62, 0x2C62, -10743, 1},
    {0x2C63, 0x2C63, -3814, 1},  {0x2C64, 0x2C64, -10727, 1}, {0x2C67, 0x2C6B, 1, 2},      {0x2C6D, 0x2C6D, -10780, 1},
    {0x2C6E, 0x2C6E, -10749, 1}, {0x2C6F, 0x2C6F, -10783, 1}, {0x2C70, 0x2C70, -10782, 1}, {0x2C72, 0x2C72, 1, 1},
    {0x2C75, 0x2C75, 1, 1},      {0x2C7E, 0x2C7F, -10815, 1}, {0x2C80, 0x2CE2, 1, 2},      {0x2CEB, 0x2CED, 1, 2},
    {0x2CF2, 0x2CF2, 1, 1},      {0xA640, 0xA66C, 1, 2},      {0xA680, 0xA69A, 1, 2},      {0xA722, 0xA72E, 1, 2},
    {0xA732, 0xA76E, 1, 2},      {0xA779, 0xA77B, 1, 2},      {0xA77D, 0xA77D, -35332, 1}, {0xA77E, 0xA786, 1, 2},
    {0xA78B, 0xA78B, 1, 1},      {0xA78D, 0xA78D, -42280, 1}, {0xA790, 0xA792, 1, 2},      {0xA796, 0xA7A8, 1, 2},
    {0xA7AA, 0xA7AA, -42308, 1}, {0xA7AB, 0xA7AB, -42319, 1}, {0xA7AC, 0xA7AC, -42315, 1}, {0xA7AD, 0xA7AD, -42305, 1},
    {0xA7AE, 0xA7AE, -42308, 1}, {0xA7B0, 0xA7B0, -42258, 1}, {0xA7B1, 0xA7B1, -42282, 1}, {0xA7B2, 0xA7B2, -42261, 1},
    {0xA7B3, 0xA7B3, 928, 1},    {0xA7B4, 0xA7C2, 1, 2},      {0xA7C4, 0xA7C4, -48, 1},    {0xA7C5, 0xA7C5, -42307, 1},
    {0xA7C6, 0xA7C6, -35384, 1}, {0xA7C7, 0xA7C9, 1, 2},      {0xA7D0, 0xA7D0, 1, 1},      {0xA7D6, 0xA7D8, 1, 2},
    {0xA7F5, 0xA7F5, 1, 1},      {0xAB70, 0xABBF, -38864, 1}, {0xFF21, 0xFF3A, 32, 1},     {0x10400, 0x10427, 40, 1},
    {0x104B0, 0x104D3, 40, 1},   {0x10570, 0x1057A, 39, 1},   {0x1057C, 0x1058A, 39, 1},   {0x1058C, 0x10592, 39, 1},
    {0x10594, 0x10595, 39, 1},   {0x10C80, 0x10CB2, 64, 1},   {0x118A0, 0x118BF, 32, 1},   {0x16E40, 0x16E5F, 32, 1},
    {0x1E900, 0x1E921, 34, 1},
};

// The capital of a small letter of the code page, or the character itself.
char32_t code_page_capital(char32_t character) {
  if (character >= 'a' && character <= 'z') return character - ('a' - 'A');
  // For example 0xE9 becomes 0xC9. 0xF7 is the division sign, and taking 0x20 from it would give
  // the multiplication sign. The range stops before 0xFF, which would otherwise land on 0xDF, the
  // sharp s.
  if (character >= 0xE0 && character <= 0xFE && character != 0xF7) return character - 0x20;
  // These capitals do not lie 0x20 below their small letters. The values are Unicode code points,
  // not code page bytes: œ is 0x153 here but 0x9C in Windows-1252.
  switch (character) {
    case 0xFF: return 0x178;   // ÿ, Ÿ
    case 0x153: return 0x152;  // œ, Œ
    case 0x161: return 0x160;  // š, Š
    case 0x17E: return 0x17D;  // ž, Ž
    // The sharp s (0xDF) and the micro sign (0xB5) end here too, as the code page has no capital
    // for them.
    default: return character;
  }
}

// The text with every whole character mapped; a byte that is no part of one stays.
std::string with_each_character(std::string_view text, char32_t (*map)(char32_t)) {
  std::string mapped;
  // A first estimate, not a bound: a fold can lengthen the text, as 0x023A takes two bytes and its
  // fold 0x2C65 three.
  mapped.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const Utf8Char character = utf8_char_at(text, at);
    if (character.whole) append_utf8(mapped, map(character.code));
    else mapped += text.substr(at, character.length);
    // The loop header has no step of its own, so the walk ends only if the length is at least 1 at
    // every position, broken bytes included.
    at += character.length;
  }
  return mapped;
}

}  // namespace

// Meant for comparing: K, k and the Kelvin sign 0x212A all give k.
char32_t folded_letter(char32_t character) {
  if (character >= 'A' && character <= 'Z') return character + ('a' - 'A');
  // Finds the first run that starts after the character, so the run before it is the one
  // candidate. For 0x0101 this stops at 0x0132, and the candidate is 0x0100 to 0x012E.
  const auto run = std::upper_bound(std::begin(kFoldRuns), std::end(kFoldRuns), character,
                                    [](char32_t c, const FoldRun& r) { return c < r.first; });
  // Characters below 0xB5 have no run before them, and stepping back would leave the array.
  if (run == std::begin(kFoldRuns)) return character;
  const FoldRun& r = *std::prev(run);
  // The subtraction cannot wrap, as the candidate starts at or before the character. With stride
  // 2, 0x0101 is at an odd distance from 0x0100, so it is already the small letter and stays.
  if (character > r.last || (character - r.first) % r.stride != 0) return character;
  // Added as signed numbers so that a negative delta works; code points in the table are far below
  // the limit of int32_t.
  return static_cast<char32_t>(static_cast<int32_t>(character) + r.delta);
}

// The result may differ from the text in byte length (the three-byte Kelvin sign becomes a
// one-byte k), so offsets into one do not fit the other.
std::string fold_letter_case(std::string_view text) { return with_each_character(text, folded_letter); }

// Takes UTF-8, not code page bytes. Letters outside the code page, Greek or Cyrillic for instance,
// keep their case, unlike in fold_letter_case.
std::string code_page_capitals(std::string_view text) { return with_each_character(text, code_page_capital); }

}  // namespace corvanta
