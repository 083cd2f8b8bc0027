// The ZX Spectrum ROM Interface's keys: 81 keys under the screen and the 91 keyword tokens.
// Holding a key names it in `zx_key` for the keyboard matrix; clicking one types its code
// straight into the ROM's LAST-K (5C08h) with bit 5 of FLAGS (5C3Bh) set, as the ROM's own
// interrupt routine would after decoding a key.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "zx_screen.h"

namespace corvanta {

inline constexpr int zx_key_count = 81;
inline constexpr int zx_token_count = 91;
inline constexpr int zx_letter_keys = 26;  // keys 0..25 follow the caps-lock state

// Captions as created (letters upper case), UTF-8.
extern const std::array<const char*, zx_key_count> zx_key_captions;
// The keys' rows on the window, top first, as key indices.
const std::vector<std::vector<int>>& zx_key_rows();

struct ZxToken {
  const char* text;
  uint8_t code;
};
// The tokens from "RND" (A5h) to "COPY" (FFh).
const std::array<ZxToken, zx_token_count>& zx_tokens();
// The token panel's rows, sorted by text, as indices into zx_tokens().
const std::vector<std::vector<int>>& zx_token_rows();

// The code a click types for a key as it is shown; -1 for "TOKENS" and "BREAK".
int32_t zx_key_code(std::string_view shown_caption);
// The caption of key i under the caps-lock state (1 = upper case).
std::string zx_key_shown_caption(int i, int caps_state);
// LAST-K = code, FLAGS bit 5 set; straight into memory, no bus.
void zx_type_code(ZxMemory& memory, uint8_t code);
// Bit 3 of the ROM's FLAGS2 (5C6Ah): 1 = caps lock on.
int zx_caps_state(const ZxMemory& memory);

// The code a key types while CAPS SHIFT is held with it, as the machine's own keyboard decodes
// them: a digit gives the command above it (EDIT, CAPS LOCK, TRUE VIDEO, INV VIDEO, the four
// arrows, GRAPHICS, DELETE), a letter its capital; any other key its own code.
int32_t zx_caps_shifted_code(std::string_view shown_caption);

// The PC key (a virtual-key code: letters and digits as their upper-case character, 8
// Backspace, 13 Enter, 16 Shift, 17 Ctrl, 27 Escape, 32 Space, 37-40 arrows) that stands for a
// key; -1 for keys that do nothing.
int zx_key_index_for_keycode(int keycode);

// The style of a key: character keys (and SPACE, ENTER) and the three groups of named keys.
enum class ZxKeyStyle { character, control, edit, tokens };
ZxKeyStyle zx_key_style(int i);

}  // namespace corvanta
