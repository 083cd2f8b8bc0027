/*
 * Turns raw machine bytes into the text blocks the peripheral windows display, each built whole in
 * one call. The functions keep no state: callers pass in the memory, ports or queue and get a new
 * string back. Characters go through the Windows-1252 conversion, while addresses and hex digits
 * are plain ASCII. The video functions share video_cell_address, so the text and the cell
 * addresses follow the same wrap at FFFFh.
 */
#include "view_texts.h"

#include <algorithm>

#include "foundation/number_texts.h"
#include "shown_and_typed_chars.h"

namespace corvanta {

namespace {

// Widens byte by byte, which is right only for ASCII; the hex and decimal texts passed here are.
void append_ascii(std::u16string& out, const std::string& text) { out.append(text.begin(), text.end()); }

}  // namespace

// Consecutive typed bytes (kind 0) share one pair of quotes, and bytes past the end of kinds count
// as typed. With with_h, the bytes 41h 42h 3Ch 0Ah of kinds 0, 0, 1, 2 give "AB",3CH,10.
std::u16string queue_text(std::string_view queue, std::string_view kinds, bool with_h) {
  std::u16string out;
  size_t i = 0;
  while (i < queue.size()) {
    if (!out.empty()) out += u',';
    const char kind = i < kinds.size() ? kinds[i] : 0;
    const auto byte = static_cast<uint8_t>(queue[i]);
    if (kind == 1) {
      append_ascii(out, with_h ? hex2h(byte) : hex2(byte));
      ++i;
    } else if (kind == 2) {
      append_ascii(out, std::to_string(byte));
      ++i;
    } else {
      out += u'"';
      while (i < queue.size() && (i >= kinds.size() || kinds[i] == 0))
        out += windows_1252_char(static_cast<uint8_t>(queue[i++]));
      out += u'"';
    }
  }
  return out;
}

std::u16string queue_tail_text(std::string_view queue, std::string_view kinds, bool with_h, size_t shown) {
  // Every byte gives at least one character, so only the first character can differ from the
  // whole rendering (a run cut in two opens a quote of its own), and that one is out of view.
  const size_t from = queue.size() > shown ? queue.size() - shown : 0;
  // Both views start at the same index, so each byte keeps its kind. The min is needed because
  // substr throws when its start lies past the end, and kinds may be shorter than the queue.
  return queue_text(queue.substr(from), kinds.substr(std::min(from, kinds.size())), with_h);
}

std::string oneshot_text(int32_t oneshot) {
  if (oneshot == -1) return "Set\r\none-shot\r\nIN value";
  return "One-shot\r\nIN value:\r\n" + hex2(static_cast<uint32_t>(oneshot)) + "H";
}

std::string ports_table_text(const std::array<uint8_t, 256>& ports) {
  std::string out;
  // A row is 6 characters of label, 48 of cells and 2 of line end: 56.
  out.reserve(16 * 56);
  for (int row = 0; row < 16; ++row) {
    if (row > 0) out += "\r\n";
    out += hex2(row * 16) + "h:  ";
    for (int col = 0; col < 16; ++col) out += hex2(ports[row * 16 + col]) + ' ';
  }
  return out;
}

std::u16string memory_table_text(const Memory64K& memory, int32_t first_address, bool show_ascii) {
  static constexpr char16_t digits[] = u"0123456789ABCDEF";
  std::u16string out;
  out.reserve(16 * 72);
  for (int row = 0; row < 16; ++row) {
    // Each row start and each cell wraps separately, so a table from FFF8h shows 0000h in the
    // ninth cell of its first row and labels the next row 0008.
    const int32_t base = (first_address + row * 16) & 0xFFFF;
    if (row > 0) out += u"\r\n";
    append_ascii(out, hex4(base));
    out += u": ";
    for (int col = 0; col < 16; ++col) {
      const uint8_t byte = memory[(base + col) & 0xFFFF];
      out += digits[byte >> 4];
      out += digits[byte & 15];
      out += u' ';
    }
    if (!show_ascii) continue;
    out += u' ';
    for (int col = 0; col < 16; ++col) out += shown_char(memory[(base + col) & 0xFFFF]);
  }
  return out;
}

int32_t video_cell_address(int32_t start, int32_t cols, int32_t row, int32_t col) {
  return (start + row * cols + col) & 0xFFFF;
}

bool in_video_area(int32_t address, int32_t start, int32_t cols, int32_t rows) {
  // A negative address would otherwise be masked into a real one and could seem to hit the area.
  if (address < 0) return false;
  // The masked difference is the offset from start even across FFFFh. With start FF00h and 32 x 24
  // = 768 cells, address 0010h has offset 0110h = 272 and is inside; 0200h has offset 768 and is
  // outside.
  return ((address - start) & 0xFFFF) < cols * rows;
}

std::u16string video_text(const Memory64K& memory, int32_t start, int32_t cols, int32_t rows) {
  std::u16string out;
  out.reserve(static_cast<size_t>(rows) * (cols + 8));
  for (int row = 0; row < rows; ++row) {
    if (row > 0) out += u"\r\n";
    append_ascii(out, hex4(video_cell_address(start, cols, row, 0)));
    out += u": ";
    for (int col = 0; col < cols; ++col) out += shown_char(memory[video_cell_address(start, cols, row, col)]);
  }
  return out;
}

std::u16string screen_text(const std::string& text, size_t from) {
  std::u16string out;
  out.reserve(text.size() - std::min(from, text.size()));
  for (size_t i = from; i < text.size(); ++i) {
    const auto byte = static_cast<uint8_t>(text[i]);
    // Looks back at the whole text, not just the part from `from`, so an LF whose CR was shown
    // earlier adds no second line end.
    if (byte == '\n' && i > 0 && text[i - 1] == '\r') continue;
    out += byte == '\r' ? u'\n' : windows_1252_char(byte);
  }
  return out;
}

}  // namespace corvanta
