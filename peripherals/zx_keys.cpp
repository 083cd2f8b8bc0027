/*
 * Holds the fixed tables of the on-screen Spectrum keyboard and the rules that turn a key into a
 * character code, a style or a place in the window. A key is known by its index in
 * zx_key_captions, and the rows, the PC key mapping and the styles all rely on that order. Codes
 * are looked up by the caption as shown, so a letter's case decides what it types. The functions
 * at the memory end read and write the ROM's system variables directly.
 */
#include "zx_keys.h"

namespace corvanta {

// The order is fixed by index numbers used elsewhere: 0-25 are the letters, 26-35 the digits 1 to
// 9 and 0, 36 and 37 SPACE and ENTER, and 70 onwards the named keys. Moving an entry means
// changing zx_key_rows, zx_key_index_for_keycode and zx_key_style with it.
const std::array<const char*, zx_key_count> zx_key_captions = {
    "Q",     "W",      "E",     "R",    "T",  "Y",    "U",    "I",    "O",  "P",      "A",         "S",
    "D",     "F",      "G",     "H",    "J",  "K",    "L",    "Z",    "X",  "C",      "V",         "B",
    "N",     "M",      "1",     "2",    "3",  "4",    "5",    "6",    "7",  "8",      "9",         "0",
    "SPACE", "ENTER",  "~",     "!",    "@",  "#",    "$",    "%",    "^",  "&",      "*",         "(",
    ")",     ",",      "<",     ".",    ">",  "/",    "?",    ";",    ":",  "'",      "\"",        "[",
    "{",     "]",      "}",     "-",    "_",  "=",    "+",    "\\",   "|",  "\u00A3", "CAPS LOCK", "DELETE",
    "BREAK", "TOKENS", "RIGHT", "LEFT", "UP", "DOWN", "EDIT", "TRUE", "INV"};

// Each of the 81 indices stands in exactly one row; a key left out would get no place from the
// window's layout.
const std::vector<std::vector<int>>& zx_key_rows() {
  static const std::vector<std::vector<int>> rows = {{38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 64, 66, 68, 73},
                                                     {69, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 63, 65, 67, 71, 72},
                                                     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 59, 60, 61, 62, 75, 74},
                                                     {10, 11, 12, 13, 14, 15, 16, 17, 18, 55, 56, 57, 58, 76},
                                                     {78, 19, 20, 21, 22, 23, 24, 25, 49, 50, 51, 52, 53, 54, 77},
                                                     {70, 36, 37},
                                                     {79, 80}};
  return rows;
}

// A token's code is its position plus A5h, so the order of the texts is the coding: RND at 0 is
// A5h, INKEY$ at 1 is A6h and COPY at 90 is A5h + 5Ah = FFh.
const std::array<ZxToken, zx_token_count>& zx_tokens() {
  static const std::array<const char*, zx_token_count> texts = {
      "RND",   "INKEY$", "PI",     "FN",     "POINT",     "SCREEN$", "ATTR",    "AT",       "TAB",   "VAL$",
      "CODE",  "VAL",    "LEN",    "SIN",    "COS",       "TAN",     "ASN",     "ACS",      "ATN",   "LN",
      "EXP",   "INT",    "SQR",    "SGN",    "ABS",       "PEEK",    "IN",      "USR",      "STR$",  "CHR$",
      "NOT",   "BIN",    "OR",     "AND",    "<=",        ">=",      "<>",      "LINE",     "THEN",  "TO",
      "STEP",  "DEF FN", "CAT",    "FORMAT", "MOVE",      "ERASE",   "OPEN #",  "CLOSE #",  "MERGE", "VERIFY",
      "BEEP",  "CIRCLE", "INK",    "PAPER",  "FLASH",     "BRIGHT",  "INVERSE", "OVER",     "OUT",   "LPRINT",
      "LLIST", "STOP",   "READ",   "DATA",   "RESTORE",   "NEW",     "BORDER",  "CONTINUE", "DIM",   "REM",
      "FOR",   "GO TO",  "GO SUB", "INPUT",  "LOAD",      "LIST",    "LET",     "PAUSE",    "NEXT",  "POKE",
      "PRINT", "PLOT",   "RUN",    "SAVE",   "RANDOMIZE", "IF",      "CLS",     "DRAW",     "CLEAR", "RETURN",
      "COPY"};
  static const std::array<ZxToken, zx_token_count> tokens = [] {
    std::array<ZxToken, zx_token_count> out{};
    for (size_t i = 0; i < texts.size(); ++i) out[i] = {texts[i], static_cast<uint8_t>(0xA5 + i)};
    return out;
  }();
  return tokens;
}

// The rows are written as texts and turned into indices once, on the first call. A text must match
// its spelling in zx_tokens exactly, blanks included, since one without a match is dropped
// silently.
const std::vector<std::vector<int>>& zx_token_rows() {
  static const std::vector<std::vector<std::string_view>> texts = {
      {"<=", ">=", "<>", "ABS", "ACS", "AND", "ASN", "AT", "ATN", "ATTR"},
      {"BEEP", "BIN", "BORDER", "BRIGHT", "CAT", "CHR$", "CIRCLE", "CLEAR", "CLOSE #"},
      {"CLS", "CODE", "CONTINUE", "COPY", "COS", "DATA", "DEF FN", "DIM", "DRAW"},
      {"ERASE", "EXP", "FLASH", "FN", "FOR", "FORMAT", "GO SUB", "GO TO", "IF", "IN"},
      {"INK", "INKEY$", "INPUT", "INT", "INVERSE", "LEN", "LET", "LINE", "LIST", "LLIST"},
      {"LN", "LOAD", "LPRINT", "MERGE", "MOVE", "NEW", "NEXT", "NOT", "OPEN #", "OR"},
      {"OUT", "OVER", "PAPER", "PAUSE", "PEEK", "PI", "PLOT", "POINT", "POKE", "PRINT"},
      {"RANDOMIZE", "READ", "REM", "RESTORE", "RETURN", "RND", "RUN", "SAVE"},
      {"SCREEN$", "SGN", "SIN", "SQR", "STEP", "STOP", "STR$", "TAB", "TAN"},
      {"THEN", "TO", "USR", "VAL", "VAL$", "VERIFY"}};
  static const std::vector<std::vector<int>> rows = [] {
    std::vector<std::vector<int>> out;
    const auto& tokens = zx_tokens();
    for (const auto& row : texts) {
      out.emplace_back();
      for (std::string_view text : row)
        for (int i = 0; i < zx_token_count; ++i)
          if (tokens[i].text == text) out.back().push_back(i);
    }
    return out;
  }();
  return rows;
}

// Named keys are looked up first; any other caption types its first byte, so "a" gives 61h and "A"
// 41h. The pound sign has to be in the named list: in UTF-8 it is two bytes, and its first byte is
// not its Spectrum code 60h.
int32_t zx_key_code(std::string_view shown_caption) {
  static const std::array<std::pair<std::string_view, int32_t>, 14> named = {{{"TRUE", 4},
                                                                              {"INV", 5},
                                                                              {"CAPS LOCK", 6},
                                                                              {"EDIT", 7},
                                                                              {"LEFT", 8},
                                                                              {"RIGHT", 9},
                                                                              {"DOWN", 10},
                                                                              {"UP", 11},
                                                                              {"DELETE", 12},
                                                                              {"ENTER", 13},
                                                                              {"SPACE", 32},
                                                                              {"\u00A3", 0x60},
                                                                              {"TOKENS", -1},
                                                                              {"BREAK", -1}}};
  for (const auto& [caption, code] : named)
    if (caption == shown_caption) return code;
  return shown_caption.empty() ? -1 : static_cast<uint8_t>(shown_caption.front());
}

int32_t zx_caps_shifted_code(std::string_view shown_caption) {
  // Only one-byte captions can be digits or letters; named keys and the two-byte pound sign keep
  // their usual code.
  if (shown_caption.size() != 1) return zx_key_code(shown_caption);
  const char c = shown_caption.front();
  // 0, 1, 2 ... 9
  constexpr std::array<int32_t, 10> above_digits = {12, 7, 6, 4, 5, 8, 10, 11, 9, 15};
  if (c >= '0' && c <= '9') return above_digits[static_cast<size_t>(c - '0')];
  // With caps lock on the caption is already a capital, which falls through and gives its own
  // code, so CAPS SHIFT yields a capital in either state.
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  return zx_key_code(shown_caption);
}

std::string zx_key_shown_caption(int i, int caps_state) {
  std::string caption = zx_key_captions[i];
  // Only the letters change: with caps lock off "Q" becomes "q", while digits, signs and named
  // keys ignore caps_state.
  if (i < zx_letter_keys && caps_state == 0) caption[0] = static_cast<char>(caption[0] - 'A' + 'a');
  return caption;
}

void zx_type_code(ZxMemory& memory, uint8_t code) {
  memory[0x5C08] = code;
  // OR leaves the other FLAGS bits as the ROM set them.
  memory[0x5C3B] |= 0x20;
}

int zx_caps_state(const ZxMemory& memory) { return memory[0x5C6A] >> 3 & 1; }

// The cases map Shift to CAPS LOCK (70), Ctrl to TOKENS (73), Escape to BREAK (72) and Backspace
// to DELETE (71).
int zx_key_index_for_keycode(int keycode) {
  switch (keycode) {
    case 32: return 36;
    case 13: return 37;
    case 8: return 71;
    case 16: return 70;
    case 27: return 72;
    case 37: return 75;
    case 39: return 74;
    case 38: return 76;
    case 40: return 77;
    case 17: return 73;
    default: break;
  }
  const bool letter = keycode >= 'A' && keycode <= 'Z';
  const bool digit = keycode >= '0' && keycode <= '9';
  if (!letter && !digit) return -1;
  // The first 36 captions are the single letters and digits, and their characters equal the key
  // codes: '5' is found at index 30.
  for (int i = 0; i < 36; ++i)
    if (zx_key_captions[i][0] == keycode) return i;
  return 0;
}

ZxKeyStyle zx_key_style(int i) {
  const std::string_view caption = zx_key_captions[i];
  if (caption == "TOKENS") return ZxKeyStyle::tokens;
  if (caption == "EDIT" || caption == "CAPS LOCK" || caption == "DELETE") return ZxKeyStyle::edit;
  // TOKENS, EDIT, CAPS LOCK and DELETE also lie at 70 or above, so they must be tested by caption
  // first. BREAK, the arrows, TRUE and INV are what remains.
  if (i >= 70) return ZxKeyStyle::control;
  return ZxKeyStyle::character;
}

}  // namespace corvanta
