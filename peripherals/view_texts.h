// The texts the peripheral windows show, built whole from the machine's cells: the text a
// program sends device 5 and the terminals, the input queue, the one-shot boxes, the I/O ports table, the memory
// editors' table and the video screen. Characters are Windows-1252, so the texts are UTF-16.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvanta {

using Memory64K = std::array<uint8_t, 0x10000>;

// Output text (device 5's, a terminal's) from index `from` on as its box shows it: CR LF, a
// lone CR and a lone LF each end a line (a CR LF split by `from` counts once).
std::u16string screen_text(const std::string& text, size_t from);

// Runs of typed text in double quotes, each hex byte as two digits (with_h: and an "H"), each
// decimal byte in decimal, joined by commas.
std::u16string queue_text(std::string_view queue, std::string_view kinds, bool with_h = false);
// The same for the newest `shown` bytes only, which a box that shows the end of the queue and at
// most `shown` - 1 characters shows as it would show the whole rendering: a pasted million
// bytes cost a repaint no more than a screenful.
std::u16string queue_tail_text(std::string_view queue, std::string_view kinds, bool with_h, size_t shown);

// "One-shot\r\nIN value:\r\n3CH", or "Set\r\none-shot\r\nIN value" for none (-1).
std::string oneshot_text(int32_t oneshot);

// 16 rows "00h:  " + sixteen "XX " each, CR LF between rows.
std::string ports_table_text(const std::array<uint8_t, 256>& ports);

// 16 rows from first_address: "0100: " + sixteen "XX ", then with show_ascii a blank and the
// sixteen characters (a middle dot below 20h). CR LF between rows.
std::u16string memory_table_text(const Memory64K& memory, int32_t first_address, bool show_ascii);

// The video area: one row per line, "4000: " then a character per byte; addresses past FFFFh
// wrap to 0000h.
std::u16string video_text(const Memory64K& memory, int32_t start, int32_t cols, int32_t rows);
// The address of the cell (row, col) of the area, wrapped to 16 bits.
int32_t video_cell_address(int32_t start, int32_t cols, int32_t row, int32_t col);
// Whether the address lies within the (wrapped) area.
bool in_video_area(int32_t address, int32_t start, int32_t cols, int32_t rows);

}  // namespace corvanta
